/*
 * Compares generated RIPscrip menu pages byte for byte with stored fixtures, then checks the
 * pieces those pages are built from. A test fills a PageContent, page() runs it through writePage
 * into a string, and the result is held against the fixture with or without its Next Page line.
 * The style, grid and base-36 tests pin the digits of single lines, and the colour test ties
 * pageColours to those same style lines.
 */
#include "rip/rip_page.h"

#include <gtest/gtest.h>
#include <vector>

#include "rip/rip_fixture.h"
#include "rip/rip_text.h"
#include "support/fixture_file.h"
#include "support/table.h"

namespace talvor {
namespace {

using test::readFixture;

// Entry 0 stands for position 1, and positions run across a row before going down. In three
// columns entry 46 is position 47: column 46 % 3 = 1, row 46 / 3 = 15, the middle button of the
// bottom row.
std::vector<std::string> emptyPositions(PageLayout layout) {
  return std::vector<std::string>(static_cast<std::size_t>(positionsPerPage(layout)), "<><>");
}

std::string page(const PageContent& content) {
  StringSink sink;
  writePage(sink, content);
  return sink.bytes();
}

// The expected page with its "Next Page" line taken out.
std::string withoutNextPage(std::string bytes) {
  const std::string line = "!|1UB40A00002600<>Next Page<>Y^M\r\n";
  const auto at = bytes.find(line);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) bytes.erase(at, line.size());
  return bytes;
}

// Counts CR LF pairs, so a lone LF or a last line without its pair adds nothing. Stepping by 2
// moves past the pair just found.
int lineCount(const std::string& bytes) {
  int n = 0;
  for (std::size_t p = 0; (p = bytes.find("\r\n", p)) != std::string::npos; p += 2) ++n;
  return n;
}

// "Sample BBS Doors Menu 1-2": three doors, Normal colours, Next Page.
TEST(RipPage, ThreeColumnPageWithAndWithoutNextPage) {
  const std::string threeColumnPage = readFixture("page-doors-3col-next.rip");
  auto positions = emptyPositions(PageLayout::ThreeColumn);
  positions[0] = "<>Card Games<>N^M7^M";
  positions[1] = "<>Chess<>N^M12^M";
  positions[46] = "<>Last One<>N^M99^M";
  PageContent content;
  content.layout = PageLayout::ThreeColumn;
  content.title = "Sample BBS Doors Menu 1-2";
  content.nextPage = true;
  content.positions = positions;
  EXPECT_RIP_EQ(page(content), threeColumnPage);
  EXPECT_EQ(lineCount(threeColumnPage), 66);

  content.nextPage = false;
  EXPECT_RIP_EQ(page(content), withoutNextPage(threeColumnPage));
  EXPECT_EQ(lineCount(page(content)), 65);
}

// Menu scheme Green, item scheme Magenta; the panel and the title style on
// two lines.
TEST(RipPage, TwoColumnPageWritesThePanelAndTitleStyleOnTwoLines) {
  const std::string twoColumnLastPage = readFixture("page-dirs-2col-green-magenta-last.rip");
  auto positions = emptyPositions(PageLayout::TwoColumn);
  positions[0] = "<>General Uploads<>N^M1^M";
  positions[31] = "<>Last Dir<>N^M40^M";
  PageContent content;
  content.layout = PageLayout::TwoColumn;
  content.menuScheme = 2;
  content.itemScheme = 5;
  content.title = "Sample BBS File Directories 3-3";
  content.positions = positions;
  EXPECT_RIP_EQ(page(content), twoColumnLastPage);
  // 32 positions plus 18 other lines, without Next Page. The other two layouts have 17 others (65
  // - 48 and 33 - 16), because there the panel and the title style share a line.
  EXPECT_EQ(lineCount(twoColumnLastPage), 50);

  content.nextPage = true;
  const std::string withNext = page(content);
  EXPECT_EQ(lineCount(withNext), 51);
  EXPECT_RIP_EQ(withoutNextPage(withNext), twoColumnLastPage);
  // Eleventh line in this layout.
  const std::string eleventh = "!|1B2S0C0201EQ02000F0F08070006040700002S\r\n!|1UB40A00002600<>Next Page<>Y^M\r\n";
  // Taking the line out would succeed wherever it stood. This search pins its place, directly
  // after the navigation style whose width 2S is 2 * 36 + 28 = 100.
  EXPECT_NE(withNext.find(eleventh), std::string::npos);
}

// Menu scheme Brown, item scheme Gray.
TEST(RipPage, OneColumnPageWithAndWithoutNextPage) {
  const std::string oneColumnPage = readFixture("page-bulletins-1col-brown-gray-next.rip");
  auto positions = emptyPositions(PageLayout::OneColumn);
  positions[0] = "<>News<>N^M1^M";
  positions[1] = "<>Rules<>N^M2^M";
  positions[15] = "<>Sixteen<>N^M16^M";
  PageContent content;
  content.layout = PageLayout::OneColumn;
  content.menuScheme = 6;
  content.itemScheme = 7;
  content.title = "My Board Bulletins Menu 1-2";
  content.nextPage = true;
  content.positions = positions;
  EXPECT_RIP_EQ(page(content), oneColumnPage);
  EXPECT_EQ(lineCount(oneColumnPage), 34);
  content.nextPage = false;
  EXPECT_RIP_EQ(page(content), withoutNextPage(oneColumnPage));
  EXPECT_EQ(lineCount(page(content)), 33);
}

// Gives only 2 of the 48 entries and leaves the layout unset, so it also holds the default to
// three columns. The whole page is compared, so the other 46 buttons must still be written.
TEST(RipPage, MissingPositionsAreEmptyButtons) {
  const std::vector<std::string> two = {"<>Card Games<>N^M7^M", "<>Chess<>N^M12^M"};
  PageContent content;
  content.title = "Sample BBS Doors Menu 1-2";
  content.nextPage = true;
  content.positions = two;
  std::string expected = readFixture("page-doors-3col-next.rip");
  const std::string last = "!|1U637500000000<>Last One<>N^M99^M";
  // Only position 47, at column 63 and row 75, differs from the fixture. If its line were absent,
  // find would give npos and replace would throw.
  expected.replace(expected.find(last), last.size(), "!|1U637500000000<><>");
  EXPECT_RIP_EQ(page(content), expected);
}

// The title sits between two separators of a 1U line, so its own <> gets a space, and its bar and
// backslash each get a backslash. An unescaped bar would begin a new command and cut the title
// short.
TEST(RipPage, TitleIsWrittenSafeForRipscrip) {
  const auto positions = emptyPositions(PageLayout::OneColumn);
  PageContent content;
  content.layout = PageLayout::OneColumn;
  content.title = "Bob's <>|Place\\ Bulletins Menu 1-1";
  content.positions = positions;
  EXPECT_NE(page(content).find("\r\n!|1U0K08AK0N0000<>Bob's < >\\|Place\\\\ Bulletins Menu 1-1<>\r\n"),
            std::string::npos);
}

TEST(RipPage, ClosingLine) {
  StringSink sink;
  writeClosingLine(sink);
  EXPECT_EQ(sink.bytes(), "!|1K|1K|*|#|#|#\r\n");
}

// Schemes 1 to 6 write bright as 8 + scheme and surface as the scheme itself: Green, 2, gives 0A
// and 02. Normal, 0, uses 0F and 07 instead.
TEST(RipStyles, MenuPanelStyleByMenuScheme) {
  const char* const expected[] = {
      "!|1B00000200LC030F000F080700000F07000000",  // Normal: bright 15, surface 7
      "!|1B00000200LC030F0009080100000F07000000",  // Blue
      "!|1B00000200LC030F000A080200000F07000000",  // Green
      "!|1B00000200LC030F000B080300000F07000000",  // Cyan
      "!|1B00000200LC030F000C080400000F07000000",  // Red
      "!|1B00000200LC030F000D080500000F07000000",  // Magenta
      "!|1B00000200LC030F000E080600000F07000000",  // Brown
  };
  for (int scheme = 0; scheme < 7; ++scheme) EXPECT_EQ(menuPanelStyle(scheme), expected[scheme]) << scheme;
  // Panel styles end at 6, so 7, although valid as an item scheme, falls back to Normal just as a
  // negative number does.
  EXPECT_EQ(menuPanelStyle(7), expected[0]);
  EXPECT_EQ(menuPanelStyle(-1), expected[0]);
}

// The first field and the last six digits both carry the button width: 5K = 200, 8F = 303, GY =
// 610. The label colour of schemes 1 to 7 is 0F for odd and 0E for even ones; scheme 0 has its own
// in each layout, 0E, 0B or 0A.
TEST(RipStyles, ItemButtonStyleByLayoutAndItemScheme) {
  // The styles of item schemes 0 to 7.
  const test::Case<PageLayout, std::vector<std::string>> table[] = {
      {PageLayout::ThreeColumn,
       {"!|1B5K0C0201EU010E000F08000004040700005K", "!|1B5K0C0201EU010F000F08010004040700005K",
        "!|1B5K0C0201EU010E000F08020004040700005K", "!|1B5K0C0201EU010F000F08030004040700005K",
        "!|1B5K0C0201EU010E000F08040004040700005K", "!|1B5K0C0201EU010F000F08050004040700005K",
        "!|1B5K0C0201EU010E000F08060004040700005K", "!|1B5K0C0201EU010F000F08070004040700005K"}},
      {PageLayout::TwoColumn,
       {"!|1B8F0C0201EU010B000F08000004040700008F", "!|1B8F0C0201EU010F000F08010004040700008F",
        "!|1B8F0C0201EU010E000F08020004040700008F", "!|1B8F0C0201EU010F000F08030004040700008F",
        "!|1B8F0C0201EU010E000F08040004040700008F", "!|1B8F0C0201EU010F000F08050004040700008F",
        "!|1B8F0C0201EU010E000F08060004040700008F", "!|1B8F0C0201EU010F000F08070004040700008F"}},
      {PageLayout::OneColumn,
       {"!|1BGY0C0201EU010A000F0800000404070000GY", "!|1BGY0C0201EU010F000F0801000404070000GY",
        "!|1BGY0C0201EU010E000F0802000404070000GY", "!|1BGY0C0201EU010F000F0803000404070000GY",
        "!|1BGY0C0201EU010E000F0804000404070000GY", "!|1BGY0C0201EU010F000F0805000404070000GY",
        "!|1BGY0C0201EU010E000F0806000404070000GY", "!|1BGY0C0201EU010F000F0807000404070000GY"}},
  };
  test::expectTable(table, [](PageLayout layout) {
    std::vector<std::string> lines;
    for (int scheme = 0; scheme < 8; ++scheme) lines.push_back(itemButtonStyle(layout, scheme));
    return lines;
  });
  EXPECT_EQ(itemButtonStyle(PageLayout::TwoColumn, 8), table[1].expected[0]);
}

// ButtonStyle is filled by position, so these rows depend on the order of its fields. Flags take
// four digits: 33056 = 25 * 1296 + 18 * 36 + 8, written 0PI8.
TEST(RipStyles, ConstantStylesDecodeToTheirFields) {
  // Title style: flags "0PI8", bevel 2, label 9, drop-shadow 0, bright 15,
  // dark 8, surface 7, underline 15, corner 7.
  ButtonStyle title{0, 0, 2, 33056, 2, 9, 0, 15, 8, 7, 0, 0, 15, 7, 0};
  EXPECT_EQ(buttonStyleLine(title), "!|1B0000020PI80209000F080700000F07000000");
  ButtonStyle navigation{100, 12, 2, 1826, 2, 0, 15, 15, 8, 7, 0, 6, 4, 7, 100};
  EXPECT_EQ(buttonStyleLine(navigation), "!|1B2S0C0201EQ02000F0F08070006040700002S");
  ButtonStyle inner{0, 0, 2, 33056, 2, 0, 15, 15, 8, 7, 0, 0, 4, 7, 0};
  EXPECT_EQ(buttonStyleLine(inner), "!|1B0000020PI802000F0F080700000407000000");
}

TEST(RipGrid, EveryPositionOfEveryLayout) {
  // Rows are 15 pixels apart: 0W is 32, 1B is 47, and the sixteenth is 32 + 15 * 15 = 257, written
  // 75.
  const char* const threeColumnY[16] = {"0W", "1B", "1Q", "25", "2K", "2Z", "3E", "3T",
                                        "48", "4N", "52", "5H", "5W", "6B", "6Q", "75"};
  // The two-column and one-column layouts begin one pixel higher, at 0V = 31, and keep the 15
  // pixel step.
  const char* const narrowY[16] = {"0V", "1A", "1P", "24", "2J", "2Y", "3D", "3S",
                                   "47", "4M", "51", "5G", "5V", "6A", "6P", "74"};
  struct Grid {
    PageLayout layout;
    std::vector<const char*> x;
    const char* const* y;
  };
  const Grid grids[] = {
      {PageLayout::ThreeColumn, {"0E", "63", "BS"}, threeColumnY},
      {PageLayout::TwoColumn, {"0E", "8X"}, narrowY},
      {PageLayout::OneColumn, {"0E"}, narrowY},
  };
  for (const Grid& g : grids) {
    const int columns = static_cast<int>(g.x.size());
    ASSERT_EQ(positionsPerPage(g.layout), columns * 16);
    for (int k = 1; k <= columns * 16; ++k) {
      // Positions count from 1, hence the k - 1. For k = 6 in three columns, 5 % 3 = 2 picks BS
      // and 5 / 3 = 1 picks 1B.
      const std::string expected =
          std::string("!|1U") + g.x[static_cast<std::size_t>((k - 1) % columns)] + g.y[(k - 1) / columns] + "00000000";
      EXPECT_EQ(positionTemplate(g.layout, k), expected) << "layout " << static_cast<int>(g.layout) << " k " << k;
    }
  }
}

// Ties the pixel corner to the digits of the same position's template: 424 = 11 * 36 + 28 is BS,
// and 47 = 36 + 11 is 1B. Moving a button in only one of the two functions fails here.
TEST(RipGrid, CornersInPixels) {
  using Corner = std::tuple<unsigned, unsigned, std::string>;  // x, y, the position's template
  const test::Case<std::tuple<PageLayout, int>, Corner> table[] = {
      {{PageLayout::ThreeColumn, 1}, {14, 32, "!|1U0E0W00000000"}},
      {{PageLayout::ThreeColumn, 2}, {219, 32, "!|1U630W00000000"}},
      {{PageLayout::ThreeColumn, 6}, {424, 47, "!|1UBS1B00000000"}},
      {{PageLayout::ThreeColumn, 48}, {424, 257, "!|1UBS7500000000"}},
      {{PageLayout::TwoColumn, 1}, {14, 31, "!|1U0E0V00000000"}},
      {{PageLayout::TwoColumn, 4}, {321, 46, "!|1U8X1A00000000"}},
      {{PageLayout::TwoColumn, 32}, {321, 256, "!|1U8X7400000000"}},
      {{PageLayout::OneColumn, 2}, {14, 46, "!|1U0E1A00000000"}},
      {{PageLayout::OneColumn, 16}, {14, 256, "!|1U0E7400000000"}},
  };
  test::expectTable(table, [](PageLayout layout, int k) {
    const Point p = positionCorner(layout, k);
    return Corner{p.x, p.y, positionTemplate(layout, k)};
  });
}

// Values are padded with leading zeros to the asked width, as the fields of a RIP line are found
// by their offset alone.
TEST(MegaNum, BaseThirtySixDigits) {
  // The value and the number of digits; the digits written.
  const test::Case<std::tuple<unsigned, std::size_t>, const char*> table[] = {
      {{0, 2}, "00"},      {{14, 2}, "0E"},     {{219, 2}, "63"},     {{424, 2}, "BS"},     {{636, 2}, "HO"},
      {{278, 2}, "7Q"},    {{1295, 2}, "ZZ"},   {{35, 1}, "Z"},       {{768, 4}, "00LC"},   {{33056, 4}, "0PI8"},
      {{1830, 4}, "01EU"}, {{1826, 4}, "01EQ"}, {{100, 6}, "00002S"}, {{610, 6}, "0000GY"},
  };
  test::expectTable(table, [](unsigned value, std::size_t digits) { return megaNum(value, digits); });
  // Two digits end at 35 * 36 + 35 = 1295. A larger value throws, since losing or adding a digit
  // would garble the line's fields.
  EXPECT_THROW(megaNum(1296, 2), std::out_of_range);
}

// The colours the text menus take are the ones the style lines write: the
// fields of "!|1B" read back digit by digit.
unsigned styleField(const std::string& line, std::size_t offset) {
  const auto digit = [](char c) { return static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10); };
  const std::size_t at = 4 + offset;  // after "!|1B"
  return digit(line.at(at)) * 36 + digit(line.at(at + 1));
}
// Offsets count digits, not fields: the three fields before the flags take 6 digits, the flags 4
// and the bevel 2, so the label starts at 12.
constexpr std::size_t kLabelField = 12, kBrightField = 16, kSurfaceField = 20;

// Runs all 3 * 7 * 8 = 168 combinations. The layout matters because the label of item scheme 0
// changes with it.
TEST(PageColours, AreTheColoursOfTheStyleLines) {
  for (PageLayout layout : {PageLayout::ThreeColumn, PageLayout::TwoColumn, PageLayout::OneColumn})
    for (int menu = 0; menu <= 6; ++menu)
      for (int item = 0; item <= 7; ++item) {
        const PageColours c = pageColours(layout, menu, item);
        EXPECT_EQ(c.panelBright, styleField(menuPanelStyle(menu), kBrightField)) << menu;
        EXPECT_EQ(c.panelSurface, styleField(menuPanelStyle(menu), kSurfaceField)) << menu;
        EXPECT_EQ(c.itemLabel, styleField(itemButtonStyle(layout, item), kLabelField)) << item;
        EXPECT_EQ(c.itemSurface, styleField(itemButtonStyle(layout, item), kSurfaceField)) << item;
        // The title style is the same for every scheme, so label 9 and surface 7 are expected
        // throughout.
        const std::string titleStyle = "!|1B0000020PI80209000F080700000F07000000";
        EXPECT_EQ(c.titleLabel, styleField(titleStyle, kLabelField));
        EXPECT_EQ(c.titleSurface, styleField(titleStyle, kSurfaceField));
      }
  // Out of range counts as Normal, as for the style lines.
  EXPECT_EQ(pageColours(PageLayout::TwoColumn, 9, -1).panelSurface, 7u);
  // Item scheme -1 falls back to 0, whose two-column label is 0B = 11.
  EXPECT_EQ(pageColours(PageLayout::TwoColumn, 9, -1).itemLabel, 11u);
}

}  // namespace
}  // namespace talvor
