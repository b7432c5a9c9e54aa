/*
 * Checks the helpers that read and write numbers as text and cut list entries into fixed columns,
 * mostly through tables of input and expected result. numberText and numericValue are also run one
 * after the other, since a number written by the first has to read back as the same value.
 */
#include "shell/state/text_helpers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace talvor {
namespace {

// Blanks, tabs and line ends between digits are skipped, so "  12 34" is 1234. Reading stops at
// the first character that does not fit: 1.2.3 gives 1.2, and 1e3 gives 1 because exponents are
// not read.
TEST(NumericValue, ReadsTheNumberAtTheStart) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},          {"abc", 0},       {"7", 7},          {" 7", 7},      {"1abc", 1},
      {"  12 34", 1234}, {"1\t2\n3", 123}, {"-5", -5},        {"+5", 5},      {"2.5", 2.5},
      {".5", 0.5},      {"3.", 3},        {"&H1F", 31},      {"&hff", 255},  {"&O17", 15},
      {"& H10", 16},    {"&HZ", 0},       {"&", 0},          {"- 4", -4},    {"30 apples", 30},
      {"1.2.3", 1.2},   {"--1", 0},       {"007", 7},        {"1e3", 1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, BlankThenDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{0, " 0"}, {7, " 7"}, {65535, " 65535"}, {2.5, " 2.5"}, {0.5, " .5"}, {-3, "-3"}, {1e9, " 1000000000"}};
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, FifteenDigitsAndNeverAnExponent) {
  // An exponent would read back as the digits before the "e" (" 1e+15" as 1).
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {999999999999999.9, " 1000000000000000"}, {1e15, " 1000000000000000"}, {1e20, " 100000000000000000000"},
      {123456789012345.6, " 123456789012346"},  {0.00001, " .00001"},       {-0.000012, "-.000012"},
      {1.5e-7, " .00000015"},                    {0.1, " .1"},               {99999.5, " 99999.5"},
  };
  // The largest number: its 15 digits rounded up would not fit a double.
  EXPECT_EQ(numberText(-1.7976931348623157e308).substr(0, 17), "-1797693134862315");
  // One leading blank and 309 digits.
  EXPECT_EQ(numberText(1.7976931348623157e308).size(), 310u);
  for (const auto& c : cases) {
    EXPECT_EQ(numberText(c.value), c.text) << c.value;
    // Fifteen digits are kept, so the tolerance grows with the number: 123456789012345.6 reads
    // back 0.4 higher, within the 1.2 allowed.
    EXPECT_NEAR(numericValue(numberText(c.value)), c.value, std::fabs(c.value) * 1e-14) << c.value;
  }
}

TEST(TextHelpers, TrailingBlanksAndColumns) {
  EXPECT_EQ(trimTrailingBlanks("  a b  "), "  a b");
  EXPECT_EQ(trimTrailingBlanks("a\t "), "a\t");
  EXPECT_EQ(trimTrailingBlanks("   "), "");
  // A zero byte is neither a blank nor the end of the text.
  EXPECT_EQ(std::string(1, '\0') + "x", trimTrailingBlanks(std::string(1, '\0') + "x  "));

  EXPECT_EQ(normalizedNumberText("9"), " 9");
  EXPECT_EQ(normalizedNumberText("   12  "), " 12");
  EXPECT_EQ(normalizedNumberText("   "), "");
  EXPECT_EQ(normalizedNumberText(""), "");

  EXPECT_EQ(padTo("abc", 5), "abc  ");
  EXPECT_EQ(padTo("abcdef", 3), "abc");
  // Columns count from 1: DOOR and five blanks fill 1 to 9.
  EXPECT_EQ(fromColumn("DOOR     Desc", 10), "Desc");
  EXPECT_EQ(fromColumn("DOOR", 10), "");
  EXPECT_EQ(fromColumn("123456789", 10), "");
  EXPECT_EQ(upperAscii("abz\x82{"), "ABZ\x82{");
}

}  // namespace
}  // namespace talvor
