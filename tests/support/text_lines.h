#pragma once
// The lines of a text, and every occurrence of a string in a text replaced:
// for the tests that read documents and run the commands written in them.
#include <sstream>
#include <string>
#include <vector>

namespace talvor::test {

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline void replaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace talvor::test
