#include "base/text_helpers.h"

#include <gtest/gtest.h>
#include <cmath>

#include "support/table.h"

namespace talvor {
namespace {

// Reading stops at the first character that cannot continue the number, and blanks, tabs and line
// feeds within it are skipped: "  12 34" gives 1234. There is no exponent, so "1e3" gives 1, and
// text without a number gives 0.
TEST(NumericValue, ReadsTheNumberAtTheStart) {
  const test::Case<const char*, double> cases[] = {
      {"", 0},          {"abc", 0},        {"7", 7},       {" 7", 7},     {"1abc", 1}, {"  12 34", 1234},
      {"1\t2\n3", 123}, {"-5", -5},        {"+5", 5},      {"2.5", 2.5},  {".5", 0.5}, {"3.", 3},
      {"&H1F", 31},     {"&hff", 255},     {"&O17", 15},   {"& H10", 16}, {"&HZ", 0},  {"&", 0},
      {"- 4", -4},      {"30 apples", 30}, {"1.2.3", 1.2}, {"--1", 0},    {"007", 7},  {"1e3", 1},
  };
  test::expectTable(cases, [](const char* text) { return numericValue(text); });
}

// The place before the digits holds the sign: a blank for zero and up, "-" below. A fraction has
// no zero before its point.
TEST(NumberText, BlankThenDigits) {
  const test::Case<double, const char*> cases[] = {{0, " 0"},    {7, " 7"},  {65535, " 65535"},   {2.5, " 2.5"},
                                                   {0.5, " .5"}, {-3, "-3"}, {1e9, " 1000000000"}};
  test::expectTable(cases, [](double value) { return numberText(value); });
}

TEST(NumberText, WholeNumbersUpToTheLimit) {
  EXPECT_EQ(numberText(999999999999999), " 999999999999999");
  EXPECT_EQ(numberText(1e15), " 1000000000000000");  // never an exponent
  // Negative zero must not show its sign.
  EXPECT_EQ(numberText(-0.0), " 0");
  EXPECT_EQ(numberText(-65535), "-65535");
}

// Every line end (CR LF, LF, CR) at every place of lines up to 20 bytes
// long, so that ends inside and after the eight-byte steps are all met.
TEST(DosLines, LineEndsAtEveryPlace) {
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    std::string text;
    std::vector<std::string> expected;
    // Growing lengths move the ends through all eight places of a step: with a one-byte end they
    // fall at offsets 0, 2, 5, 9, 14 and so on.
    for (std::size_t length = 0; length <= 20; ++length) {
      std::string line;
      for (std::size_t i = 0; i < length; ++i) line += static_cast<char>('a' + i % 26);
      text += line + end;
      expected.push_back(line);
    }
    text += "last without an end";
    expected.push_back("last without an end");
    std::vector<std::string> lines;
    for (std::string_view l : splitTextLines(text)) lines.emplace_back(l);
    EXPECT_EQ(lines, expected) << (end == "\r" ? "CR" : end == "\n" ? "LF" : "CR LF");
  }
  // LF CR is two line ends; bytes next to CR and LF (12, 11, 14, 141) are text.
  std::vector<std::string> lines;
  // 0x8d and 0x8a are CR and LF with the top bit set, which a test of eight bytes at once could
  // confuse with them. The CR LF at the end adds no empty line.
  for (std::string_view l : splitTextLines("abcdefgh\n\rijkl\x0c\x0b\x0e\x8d\x8amnopqrstu\r\n")) lines.emplace_back(l);
  EXPECT_EQ(lines, (std::vector<std::string>{"abcdefgh", "", "ijkl\x0c\x0b\x0e\x8d\x8amnopqrstu"}));
}

TEST(NumberText, FifteenDigitsAndNeverAnExponent) {
  // An exponent would read back as the digits before the "e" (" 1e+15" as 1).
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {999999999999999.9, " 1000000000000000"},
      {1e15, " 1000000000000000"},
      {1e20, " 100000000000000000000"},
      {123456789012345.6, " 123456789012346"},
      {0.00001, " .00001"},
      {-0.000012, "-.000012"},
      {1.5e-7, " .00000015"},
      {0.1, " .1"},
      {99999.5, " 99999.5"},
  };
  // The largest number: its 15 digits rounded up would not fit a double.
  EXPECT_EQ(numberText(-1.7976931348623157e308).substr(0, 17), "-1797693134862315");
  // One blank and 309 digits.
  EXPECT_EQ(numberText(1.7976931348623157e308).size(), 310u);
  for (const auto& c : cases) {
    EXPECT_EQ(numberText(c.value), c.text) << c.value;
    // Rounding to 15 digits is off by at most 5 parts in 1e15, so 1e-14 leaves room for the
    // reading.
    EXPECT_NEAR(numericValue(numberText(c.value)), c.value, std::fabs(c.value) * 1e-14) << c.value;
  }
}

TEST(TextHelpers, TrailingBlanksAndColumns) {
  EXPECT_EQ(trimTrailingBlanks("  a b  "), "  a b");
  EXPECT_EQ(trimTrailingBlanks("a\t "), "a\t");
  EXPECT_EQ(trimTrailingBlanks("   "), "");
  EXPECT_EQ(std::string(1, '\0') + "x", trimTrailingBlanks(std::string(1, '\0') + "x  "));

  EXPECT_EQ(normalizedNumberText("9"), " 9");
  EXPECT_EQ(normalizedNumberText("   12  "), " 12");
  EXPECT_EQ(normalizedNumberText("   "), "");
  EXPECT_EQ(normalizedNumberText(""), "");

  EXPECT_EQ(padTo("abc", 5), "abc  ");
  EXPECT_EQ(padTo("abcdef", 3), "abc");
  EXPECT_EQ(fromColumn("DOOR     Desc", 10), "Desc");
  EXPECT_EQ(fromColumn("DOOR", 10), "");
  EXPECT_EQ(fromColumn("123456789", 10), "");
  EXPECT_EQ(upperAscii("abz\x82{"), "ABZ\x82{");
  // The bytes next to the letters ('@', '[', '`', '{') and the PC
  // character set's letters stay as they are.
  EXPECT_EQ(lowerAscii("AZ@[`{\x80\x90"
                       "ALL"),
            "az@[`{\x80\x90"
            "all");
}

}  // namespace
}  // namespace talvor
