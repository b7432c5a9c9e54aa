#pragma once
// List entries and converted files laid out as the readers make them and the
// program writes them, for the fixtures of every floor's tests.
#include <string>
#include <vector>

#include "base/text_helpers.h"

namespace talvor::test {

// A door entry: the name in 9 columns, the description in 22, the number.
inline std::string door(const std::string& name, const std::string& description, int number) {
  return padTo(name, 9) + padTo(description, 22) + " " + std::to_string(number);
}

// The lines, each ended with CR LF, as the program's files hold them.
inline std::string dosLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace talvor::test
