#include "rip/cell_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "rip/cell_checks.h"
#include "rip/rip_fixture.h"
#include "support/table.h"

namespace talvor {
namespace {

using test::expectColours;
using test::textAt;

using test::ripLines;

RipPicture screenOf(const std::string& lines) {
  const std::optional<RipPicture> p = renderRipPage(ripLines(lines), 1);
  EXPECT_TRUE(p.has_value());
  return p.value_or(RipPicture{std::vector<std::uint8_t>(kRipWidth * kRipHeight, 0), {}, 0, {}});
}

TEST(CellPicture, BarsGiveExactlyTheHalvesTheyCoverMost) {
  // Solid bars (|S01cc then |B x0 y0 x1 y1):
  //  colour 9 over (16,14)-(31,27): cells 2 and 3 of row 1, both halves;
  //  colour 4 over (40,7)-(47,13): the lower half of cell 5 of row 0;
  //  colour 2 over (64,28)-(71,31): 4 of the 7 rows of the upper half of cell 8 of row 2;
  //  colour 14 over (72,28)-(79,30): 3 of 7 rows of cell 9 of row 2, so black stays;
  //  colour 1 over (0,42)-(7,55): cell 0 of row 3, with palette entry 1 set to red (master 4).
  const RipPicture screen =
      screenOf("!|*|S0109|B0G0E0V0R|S0104|B14071B0D|S0102|B1S0S1Z0V|S010E|B200S270U|S0101|B0016071J|a0104\n");
  CellPicture expected;  // black blocks
  expected.at(1, 2) = expected.at(1, 3) = {kUpperHalfBlock, 9, 9};
  expected.at(0, 5) = {kUpperHalfBlock, 0, 4};
  expected.at(2, 8) = {kUpperHalfBlock, 2, 0};
  expected.at(3, 0) = {kUpperHalfBlock, 4, 4};
  const CellPicture cells = cellPicture(screen);
  for (int row = 0; row < kCellRows; ++row)
    for (int col = 0; col < kCellColumns; ++col) {
      const Cell& got = cells.at(row, col);
      const Cell& want = expected.at(row, col);
      EXPECT_EQ(got, want) << "row " << row << " column " << col << ": " << int(got.ch) << " " << int(got.fg) << "/"
                           << int(got.bg);
    }
}

TEST(CellPicture, PaletteIndicesShowAsTheNearestPcColour) {
  std::array<std::uint8_t, 16> palette = defaultRipPalette();
  palette[1] = 4;   // red, the default of index 4
  palette[2] = 63;  // white
  palette[3] = 6;   // dark yellow, no default has it: nearest is brown (master 20)
  const auto colours = pcColoursOf(palette);
  EXPECT_EQ(colours[0], 0);
  EXPECT_EQ(colours[1], 4);
  EXPECT_EQ(colours[2], 15);
  EXPECT_EQ(colours[3], 6);
  EXPECT_EQ(colours[15], 15);
}

// A plain 40 x 12 style, white labels on a blue face; "Fits" (32 pixels) at
// (160,56) and "TooLong" (56 pixels) at (80,28).
const char* const kTwoButtons =
    "!|*|1B140C020074000F000F080100000F07000000|1U4G1K00000000<>Fits<>F^M|1U280S00000000<>TooLong<>T^M\n";

TEST(CellPicture, LabelsAreWrittenInTheCellsUnderTheirGlyphs) {
  const CellPicture cells = cellPicture(screenOf(kTwoButtons));
  // "Fits" at x 164, y 58: glyph middles at x 168, 176 ... in columns 21-24, row 4 (y 56-69).
  EXPECT_EQ(textAt(cells, 4, 21, 24), "Fits");
  expectColours(cells, 4, 21, 24, 15, 1);
  EXPECT_EQ(cells.at(4, 20).ch, kUpperHalfBlock);
  EXPECT_EQ(cells.at(4, 25).ch, kUpperHalfBlock);
  // "TooLong" starts 8 pixels left of its face (x 72): columns 9-15 of row 2.
  EXPECT_EQ(textAt(cells, 2, 9, 15), "TooLong");
  expectColours(cells, 2, 9, 15, 15, 1);
}

TEST(CellPicture, ALabelWiderThanItsFaceIsMarkedAndNamed) {
  const RipPicture screen = screenOf(kTwoButtons);
  const std::vector<FitProblem> problems = fitProblems(screen, "");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].message, "Label wider than its button (56 > 40 pixels): TooLong");
  // The face (80-119: columns 10-14) and the label (columns 9-15), row 2.
  EXPECT_EQ(problems[0].cells, (CellRect{2, 9, 2, 15}));
  EXPECT_EQ(problems[0].line, 1u);

  CellPicture cells = cellPicture(screen);
  const CellPicture before = cells;
  markProblems(cells, problems);
  EXPECT_EQ(textAt(cells, 2, 9, 15), "TooLong");
  expectColours(cells, 2, 9, 15, kWarningFg, kWarningBg);
  EXPECT_EQ(cells.at(2, 8), before.at(2, 8));
  EXPECT_EQ(cells.at(2, 16), before.at(2, 16));
  EXPECT_EQ(textAt(cells, 4, 21, 24), "Fits");
  expectColours(cells, 4, 21, 24, 15, 1);

  // The same label as the page's title is named as the title.
  EXPECT_EQ(fitProblems(screen, "TooLong").at(0).message, "Title does not fit its box (56 > 40 pixels): TooLong");
}

TEST(CellPicture, FaceCellsAreThoseWhoseMiddleItCovers) {
  const test::Case<RipRect, CellRect> cases[] = {
      {{80, 28, 119, 39}, {2, 10, 2, 14}},
      {{14, 32, 213, 43}, {2, 2, 2, 26}},        // a three-column item button, first row
      {{14, 92, 213, 103}, {6, 2, 6, 26}},       // no cell middle (y 91, 105) on it: the row of its own middle
      {{3, 3, 5, 5}, {0, 0, 0, 0}},              // too small either way
      {{4, 3, 635, 277}, {0, 0, 19, 78}},        // the menu panel: column 79's middle (636) is off it
      {{630, 340, 700, 400}, {24, 79, 24, 79}},  // clipped at the screen's edges
  };
  test::expectTable(cases, [](const RipRect& face) { return faceCells(face); });
  EXPECT_TRUE(faceCells({700, 400, 720, 410}).empty());
}

}  // namespace
}  // namespace talvor
