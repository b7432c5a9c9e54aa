#pragma once
// Comparing a RIP file with its expected bytes (tests/fixtures, read with
// support/fixture_file.h), showing the first line that differs.
#include <string>
#include <string_view>

namespace talvor::test {

// Hand-written RIP text: "\n" ends a line (CR LF), <ESC> and <FF> stand for
// those bytes; a first "\n" is dropped, so raw strings can start on a new line.
inline std::string ripLines(std::string_view text) {
  if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, 5) == "<ESC>") {
      out += '\x1b';
      i += 5;
    } else if (text.substr(i, 4) == "<FF>") {
      out += '\f';
      i += 4;
    } else if (text[i] == '\n') {
      out += "\r\n";
      ++i;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The lines of a RIP file, for readable failure output.
inline std::string firstDifference(const std::string& actual, const std::string& expected) {
  std::size_t line = 1, start = 0, i = 0;
  for (; i < actual.size() && i < expected.size() && actual[i] == expected[i]; ++i)
    if (actual[i] == '\n') {
      ++line;
      start = i + 1;
    }
  if (i == actual.size() && i == expected.size()) return "identical";
  auto lineAt = [start](const std::string& s) {
    const auto end = s.find("\r\n", start);
    return s.substr(start, end == std::string::npos ? std::string::npos : end - start);
  };
  return "line " + std::to_string(line) + ":\n  actual   [" + lineAt(actual) + "]\n  expected [" + lineAt(expected) +
         "]\n  sizes " + std::to_string(actual.size()) + " / " + std::to_string(expected.size());
}

}  // namespace talvor::test

#define EXPECT_RIP_EQ(actual, expected)                               \
  do {                                                                \
    const std::string a_ = (actual), e_ = (expected);                 \
    EXPECT_TRUE(a_ == e_) << ::talvor::test::firstDifference(a_, e_); \
  } while (0)
