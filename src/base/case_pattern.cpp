#include "base/case_pattern.h"

#include "base/text_helpers.h"

namespace talvor {

std::string inCasePatternOf(std::string_view existing, std::string_view name) {
  bool lower = false;
  bool upper = false;
  for (const char c : existing) {
    lower = lower || (c >= 'a' && c <= 'z');
    upper = upper || (c >= 'A' && c <= 'Z');
  }
  if (lower && !upper) return lowerAscii(name);
  if (upper && !lower) return upperAscii(name);
  return std::string(name);
}

}  // namespace talvor
