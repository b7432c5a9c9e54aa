/*
 * Checks how a scheme is looked up from a number or a name up to a highest allowed one, and what
 * the menu and item scheme tables give inside and outside their range.
 */
#include "rip/schemes.h"

#include <gtest/gtest.h>

#include "support/table.h"

namespace talvor {
namespace {

TEST(Schemes, ANumberOrANameInAnyCase) {
  // Text, highest scheme allowed; the scheme found, or -1 for none.
  const test::Case<std::tuple<std::string, int>, int> rows[] = {
      {{"0", 6}, 0},   {{"6", 6}, 6},      {{"7", 6}, -1},    {{"7", 7}, 7},       {{"Red", 6}, 4},
      {{"rED", 6}, 4}, {{"gray", 7}, 7},   {{"Gray", 6}, -1}, {{"", 7}, -1},       {{"Re", 7}, -1},
      {{"-1", 7}, -1}, {{"Normal", 7}, 0}, {{"04", 7}, -1},   {{"Brown ", 7}, -1},
  };
  test::expectTable(rows, [](const std::string& text, int highest) {
    int scheme = -1;
    // A refused text becomes -1, so one column of the table can hold both outcomes.
    return schemeByName(text, highest, scheme) ? scheme : -1;
  });
}

TEST(Schemes, NamesCaptionsAndColoursOutOfRangeCountAsNormal) {
  EXPECT_EQ(schemeNameList(6, " or "), "Normal, Blue, Green, Cyan, Red, Magenta or Brown");
  EXPECT_EQ(schemeName(8), "");
  EXPECT_EQ(menuScheme(7).name, "Normal");
  EXPECT_EQ(itemScheme(-1).name, "Normal");
  EXPECT_EQ(menuScheme(4).caption, "Red Menu (&4)");
  EXPECT_EQ(itemScheme(7).caption, "Gray Scheme (&7)");
  // Each scheme's menu entry carries its own number as its access key.
  for (int n = 0; n <= kHighestItemScheme; ++n) {
    EXPECT_NE(itemScheme(n).caption.find("(&" + std::to_string(n) + ")"), std::string_view::npos) << n;
    // Item schemes go one further than menu schemes: menuScheme(7) would give Normal, whose
    // caption carries 0, and the check would fail.
    if (n <= kHighestMenuScheme) {
      EXPECT_NE(menuScheme(n).caption.find("(&" + std::to_string(n) + ")"), std::string_view::npos) << n;
    }
  }
}

}  // namespace
}  // namespace talvor
