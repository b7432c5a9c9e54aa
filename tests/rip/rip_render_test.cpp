#include "rip/rip_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_helpers.h"
#include "rip/rip_fixture.h"
#include "rip/rip_font.h"
#include "rip/rip_menu.h"
#include "rip/rip_page.h"

namespace talvor {
namespace {

using test::ripLines;

RipPicture lastScreen(const std::string& lines) {
  const RipRendering r = renderRipPages(ripLines(lines));
  EXPECT_FALSE(r.pages.empty());
  return r.pages.back();
}

// Colour of every pixel in rectangle (x0,y0)-(x1,y1), or -1 if they differ.
int colourOf(const RipPicture& p, int x0, int y0, int x1, int y1) {
  const int c = p.at(x0, y0);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (p.at(x, y) != c) return -1;
  return c;
}

TEST(RipRender, BarFillsItsCornersInclusiveAndClipsToTheViewport) {
  // |B (10,10)-(109,59) in colour 9; the viewport (100,50)-(299,149) moves and clips a second bar.
  const RipPicture p = lastScreen("!|*|S0109|B0A0A311N|v2S1E8B45|S010E|B0000HR9P\n");
  EXPECT_EQ(colourOf(p, 10, 10, 99, 59), 9);
  EXPECT_EQ(p.at(9, 10), 0);
  EXPECT_EQ(p.at(10, 9), 0);
  EXPECT_EQ(colourOf(p, 100, 60, 299, 149), 14);  // the viewport's whole area
  EXPECT_EQ(colourOf(p, 100, 50, 109, 59), 14);   // over the first bar
  EXPECT_EQ(p.at(300, 100), 0);
  EXPECT_EQ(p.at(200, 150), 0);
}

TEST(RipRender, BevelledPlainButtonFaceBevelAndCorners) {
  // 100 x 12 at (400,10), bevel 2: bright 15 / dark 8 / surface 7 / corner 7.
  const RipPicture p = lastScreen("!|*|1B2S0C0201EQ02000F0F08070000040700002S|1UB40A00000000<><>\n");
  EXPECT_EQ(colourOf(p, 400, 10, 499, 21), 7);  // the face
  EXPECT_EQ(colourOf(p, 399, 8, 500, 8), 15);   // outer top row, between its corners
  EXPECT_EQ(p.at(398, 8), 7);
  EXPECT_EQ(p.at(399, 9), 7);  // the diagonal of the corner
  EXPECT_EQ(colourOf(p, 398, 9, 398, 22), 15);
  EXPECT_EQ(colourOf(p, 501, 9, 501, 22), 8);   // right edge
  EXPECT_EQ(colourOf(p, 399, 23, 500, 23), 8);  // bottom edge
  EXPECT_EQ(p.at(501, 23), 7);
  EXPECT_EQ(p.at(397, 8), 0);
  EXPECT_EQ(p.at(502, 15), 0);
}

TEST(RipRender, LabelCentredWithDropShadowAndHotKey) {
  // "Next Page" (72 pixels) in the 100 x 12 face at (400,10): x 414, rows 12-18.
  const RipPicture p = lastScreen("!|*|1B2S0C0201EQ02000F0F08070006040700002S|1UB40A00002600<>Next Page<>Y^M\n");
  const auto& n = glyph8x8('N');
  const auto& e = glyph8x8('e');
  for (int r = 0; r < 8; ++r)
    for (int b = 0; b < 8; ++b) {
      // N is the hot key: colour 4. Its shadow is white one pixel down-right.
      if ((n[static_cast<std::size_t>(r)] >> (7 - b)) & 1) {
        EXPECT_EQ(p.at(414 + b, 12 + r), 4) << r << "," << b;
      }
      if ((e[static_cast<std::size_t>(r)] >> (7 - b)) & 1) {
        EXPECT_EQ(p.at(422 + b, 12 + r), 0) << r << "," << b;
      }
    }
  EXPECT_EQ(p.at(414 + 7, 12 + 1), 15);  // shadow of N's top-right stroke pixel at (6,0)
  EXPECT_EQ(p.at(413, 15), 7);
}

TEST(RipRender, PagesEndAtEachResetThatFollowsDrawing) {
  std::vector<std::string> doors;
  for (int i = 1; i <= 100; ++i)
    doors.push_back(padTo("D", 9) + padTo("Door " + std::to_string(i), 22) + " " + std::to_string(i));
  StringSink sink;
  writeMenuPages(sink, *kindInfo(1), {2, 3}, "BBS", doors, nullptr);
  writeClosingLine(sink);
  const RipRendering all = renderRipPages(sink.bytes());
  ASSERT_EQ(all.pages.size(), 3u);
  EXPECT_TRUE(all.undrawn.empty());
  // Page 3 holds doors 97-100: the fifth position is an empty button.
  const auto page3 = renderRipPage(sink.bytes(), 3);
  ASSERT_TRUE(page3.has_value());
  EXPECT_EQ(page3->pixels, all.pages[2].pixels);
  EXPECT_FALSE(renderRipPage(sink.bytes(), 4).has_value());
  EXPECT_FALSE(renderRipPage(sink.bytes(), 0).has_value());
  // Menu scheme 2 is green (bright 10, surface 2); item scheme 3 has cyan faces.
  for (const RipPicture& p : all.pages) {
    EXPECT_EQ(p.at(1, 0), 7);     // the panel's top-left corner
    EXPECT_EQ(p.at(5, 1), 10);    // its top bevel
    EXPECT_EQ(p.at(6, 5), 2);     // its face
    EXPECT_EQ(p.at(14, 32), 3);   // position 1's face, top-left
    EXPECT_EQ(p.at(13, 31), 7);   // and its corner
    EXPECT_EQ(p.at(213, 43), 3);  // its face, bottom-right
    EXPECT_EQ(p.at(214, 44), 7);
  }
  // The lines each page ends on: the closing lines' reset, not the first one.
  EXPECT_LT(all.pages[0].endLine, all.pages[1].endLine);
  // No "Next Page" on the last page: the panel's face shows there.
  EXPECT_EQ(all.pages[0].at(450, 11), 7);
  EXPECT_EQ(all.pages[2].at(450, 11), 2);
}

TEST(RipRender, TextWindowPaintsWholeCellsAndScrolls) {
  // A one-row text window at row 2 (y 16-23), cells 0-3, with wrap.
  const RipRendering screens = renderRipPages(ripLines("!|*|S010E|B0000HR9B|w0002030210\n") + "\x1b[31mabcdE");
  ASSERT_EQ(screens.pages.size(), 1u);
  const RipPicture& p = screens.pages[0];
  // "abcd" filled the row, "E" wrapped and scrolled the row: it alone remains at cell 0.
  const auto& glyph = glyph8x8('E');
  for (int r = 0; r < 8; ++r)
    for (int b = 0; b < 8; ++b)
      EXPECT_EQ(p.at(b, 16 + r), ((glyph[static_cast<std::size_t>(r)] >> (7 - b)) & 1) ? 4 : 0) << r << "," << b;
  EXPECT_EQ(colourOf(p, 8, 16, 31, 23), 0);     // the rest of the row: cleared by the scroll
  EXPECT_EQ(colourOf(p, 32, 16, 639, 23), 14);  // outside the window: untouched
  EXPECT_EQ(colourOf(p, 0, 24, 31, 31), 14);
}

// ANSI numbers of any length: a move past the window's edge stops at the
// edge, a colour number too big for any colour changes nothing, and neither
// overflows.
TEST(RipRender, AnsiNumbersOfAnyLengthStopAtTheWindowEdge) {
  const RipRendering r =
      renderRipPages(ripLines("!|*\n") + "\x1b[2H\x1b[2147483647B\x1b[99999999999999999999C\x1b[9999999999;31mX" +
                     "\x1b[1;1H\x1b[2147483647A\x1b[99999999999D\x1b[32;99999999999999mY");
  ASSERT_EQ(r.pages.size(), 1u);
  const RipPicture& p = r.pages[0];
  const auto& x = glyph8x8('X');
  const auto& y = glyph8x8('Y');
  for (int row = 0; row < 8; ++row)
    for (int b = 0; b < 8; ++b) {
      // X in red at the bottom right cell (79, 42); Y in green at the top left.
      EXPECT_EQ(p.at(632 + b, 336 + row), ((x[static_cast<std::size_t>(row)] >> (7 - b)) & 1) ? 4 : 0);
      EXPECT_EQ(p.at(b, row), ((y[static_cast<std::size_t>(row)] >> (7 - b)) & 1) ? 2 : 0);
    }
}

// Text that scrolls a window over and over ends as it would had each
// byte been drawn: the same screen and the same pages, whether the lines
// pushed out unseen are drawn or skipped (an escape that does nothing, the
// cursor saved, every few bytes makes the text be drawn byte by byte).
TEST(RipRender, LongTextScrollsTheWindowAsByteByByte) {
  const auto broken = [](const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 7) out += text.substr(i, 7) + "\x1b[s";
    return out;
  };
  std::string letters;
  for (int i = 0; i < 9000; ++i) letters += static_cast<char>('A' + i % 26);
  struct Text {
    std::string colours, bytes;
  };
  const Text texts[] = {
      {"", letters},
      {"\x1b[44;33m", letters.substr(0, 4321)},
      // Letters pushed out, only blanks seen: drawn all the same.
      {"\x1b[37m", letters.substr(0, 5000) + std::string(3500, ' ')},
      // Black on black: nothing drawn, no page.
      {"\x1b[30m", letters},
  };
  // The whole screen, then a window of 5 x 3 cells, the cursor mid-row.
  const std::string windows[] = {"", "!|w0A0A0E0C10\r\n\x1b[2C"};
  const std::string tail = "\r\n!|*|S0102|B00000505\r\n";
  for (const std::string& window : windows)
    for (const Text& text : texts) {
      const std::string head = "!|*\r\n" + window + text.colours;
      const RipRendering fast = renderRipPages(head + text.bytes + tail);
      const RipRendering slow = renderRipPages(head + broken(text.bytes) + tail);
      ASSERT_EQ(fast.pages.size(), slow.pages.size()) << window << text.colours;
      for (std::size_t n = 0; n < fast.pages.size(); ++n)
        EXPECT_TRUE(fast.pages[n].pixels == slow.pages[n].pixels) << window << text.colours << " page " << n;
    }
  EXPECT_EQ(renderRipPages("!|*\r\n" + texts[2].colours + texts[2].bytes + tail).pages.size(), 2u);
  EXPECT_EQ(renderRipPages("!|*\r\n" + texts[3].colours + texts[3].bytes + tail).pages.size(), 1u);
}

TEST(RipRender, PaletteChangesRecolourTheScreenAndResetRestoresIt) {
  const RipRendering r = renderRipPages(ripLines("!|S0104|B00000A0A|a041R\n!|*|S0104|B00000A0A\n"));
  ASSERT_EQ(r.pages.size(), 2u);
  EXPECT_EQ(r.pages[0].rgbAt(0, 0), 0xFFFFFFu);  // colour 4 shown as master colour 63
  EXPECT_EQ(r.pages[1].rgbAt(0, 0), 0xAA0000u);
  EXPECT_EQ(egaMasterRgb(20), 0xAA5500u);
  EXPECT_EQ(egaMasterRgb(56), 0x555555u);
}

TEST(RipRender, CommandsItCannotDrawAreNamedOnceWithTheirCount) {
  const RipRendering r =
      renderRipPages(ripLines("!|*|Gz|C0A0A05|Y01000100|@0000Hi\n!|Gz|@0A0AHo|1I000000001face\n!|Y01010100|@0A0AUp\n"));
  ASSERT_EQ(r.undrawn.size(), 3u);
  EXPECT_EQ(r.undrawn[0].command, "G");
  EXPECT_EQ(r.undrawn[0].count, 2u);
  EXPECT_EQ(r.undrawn[0].firstLine, 1u);
  EXPECT_FALSE(r.undrawn[0].approximate);
  EXPECT_EQ(r.undrawn[1].command, "@");  // drawn, in other letters
  EXPECT_EQ(r.undrawn[1].count, 3u);
  EXPECT_TRUE(r.undrawn[1].approximate);
  EXPECT_EQ(r.undrawn[2].command, "1I");
  EXPECT_EQ(r.undrawn[2].reason, "icon face.ICN (icon files are not at hand)");
  EXPECT_EQ(r.undrawn[2].firstLine, 2u);
}

}  // namespace
}  // namespace talvor

namespace talvor {
namespace {

// Pixels of colour c in rectangle (x0,y0)-(x1,y1).
int countOf(const RipPicture& p, int c, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += p.at(x, y) == c ? 1 : 0;
  return n;
}

TEST(RipRender, NothingAfterCtrlZIsRead) {
  // Art carries its SAUCE record after the DOS end of file; text and
  // commands there would otherwise be drawn in the text window.
  const std::string art = ripLines("!|*|c0F|C2S2S1O|#\n");
  const RipRendering plain = renderRipPages(art);
  const RipRendering withSauce = renderRipPages(art + "\x1aSAUCE00Welcome screen    |S0104|B0000HR9B\r\n");
  ASSERT_EQ(withSauce.pages.size(), 1u);
  EXPECT_EQ(withSauce.pages[0].pixels, plain.pages[0].pixels);
  EXPECT_TRUE(withSauce.undrawn.empty());
}

TEST(RipRender, AFillStopsAtACircleItsBorder) {
  // A fill inside a circle of the border colour stays inside it, also when
  // its pattern leaves pixels in colour 0 and its own colour is the border's.
  const RipPicture p = lastScreen("!|*|c0F|C8C6Y28|S090F|F8C6Y0F\n");
  EXPECT_GT(countOf(p, 15, 230, 200, 370, 300), 3000);
  EXPECT_EQ(countOf(p, 15, 0, 0, 639, 130), 0);  // above the circle's top (y 188)
  EXPECT_EQ(countOf(p, 15, 0, 0, 210, 349), 0);  // left of its leftmost pixel (x 220)
}

// The smallest rectangle holding every pixel of colour c.
RipRect extentOf(const RipPicture& p, int c) {
  RipRect r{kRipWidth, kRipHeight, -1, -1};
  for (int y = 0; y < kRipHeight; ++y)
    for (int x = 0; x < kRipWidth; ++x)
      if (p.at(x, y) == c) r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x), std::max(r.y1, y)};
  return r;
}

TEST(RipRender, CurvesReachAsFarAsInTheTerminals) {
  // Round (200,150). Thick curves are thick lines between corners rounded
  // down, so they reach a pixel farther left and down than right and up;
  // thin ones are symmetric, a circle of radius 1 four pixels round.
  struct Row {
    const char* rip;
    RipRect extent;
  };
  const std::vector<Row> rows = {
      {"!|*|c0A|=00000003|C5K461E\n", {149, 111, 250, 189}},        // radius 50 (38 high), thick
      {"!|*|c0A|C5K461E\n", {150, 112, 250, 188}},                  // the same, thin
      {"!|*|c0A|=00000003|O5K4600A01E14\n", {149, 109, 250, 191}},  // oval 50 x 40, thick
      {"!|*|c0A|C5K4601\n", {199, 149, 201, 151}},                  // radius 1
  };
  for (const Row& row : rows) {
    const RipRect e = extentOf(lastScreen(row.rip), 10);
    EXPECT_EQ(std::vector<int>({e.x0, e.y0, e.x1, e.y1}),
              std::vector<int>({row.extent.x0, row.extent.y0, row.extent.x1, row.extent.y1}))
        << row.rip;
  }
}

TEST(RipRender, AnArcThatEndsWhereItStartsIsEmptyButZeroTo360IsWhole) {
  // Round (200,150), radius 50: 90 to 450 degrees draws nothing in the
  // terminals, 0 to 0 nothing either, 0 to 360 the whole circle.
  EXPECT_EQ(countOf(lastScreen("!|*|c0A|A5K462ICI1E\n"), 10, 0, 0, 639, 349), 0);
  EXPECT_EQ(countOf(lastScreen("!|*|c0A|A5K4600001E\n"), 10, 0, 0, 639, 349), 0);
  EXPECT_EQ(lastScreen("!|*|c0A|A5K4600A01E\n").pixels, lastScreen("!|*|c0A|C5K461E\n").pixels);
}

TEST(RipRender, PieSliceWithTheLargerStartAngleIsTheSliceBetweenTheAngles) {
  // 200 to 80 degrees round (300,200), radii 100 x 60: as RIPterm draws it,
  // the slice covers 80-200 degrees (the left, 180) and not the right (0).
  const RipPicture p = lastScreen("!|*|S010C|c0F|i8C5K5K282S1O\n");
  EXPECT_EQ(colourOf(p, 210, 195, 250, 205), 12);
  EXPECT_EQ(colourOf(p, 350, 195, 390, 205), 0);
  EXPECT_EQ(p.at(200, 200), 15);  // the outline where 180 degrees meets the ellipse
}

TEST(RipRender, StrokeFontTextIsDrawnAtItsSizeAndDirection) {
  // "HHH" in font 1 at sizes 1 and 4 from (100,100); then upwards from (300,300).
  const RipPicture small = lastScreen("!|*|c0E|Y01000100|@2S2SHHH\n");
  const RipPicture large = lastScreen("!|*|c0E|Y01000400|@2S2SHHH\n");
  const RipPicture up = lastScreen("!|*|c0E|Y01010400|@8C8CHHH\n");
  const int smallInk = countOf(small, 14, 0, 0, 639, 349), largeInk = countOf(large, 14, 0, 0, 639, 349);
  EXPECT_GT(smallInk, 20);
  EXPECT_GT(largeInk, smallInk);
  EXPECT_EQ(countOf(small, 14, 0, 0, 639, 99), 0);  // all below the top-left corner
  EXPECT_EQ(countOf(small, 14, 0, 0, 99, 349), 0);
  EXPECT_EQ(countOf(up, 14, 0, 301, 639, 349), 0);  // upwards from (300,300), to its right
  EXPECT_EQ(countOf(up, 14, 0, 0, 299, 349), 0);
  EXPECT_GT(countOf(up, 14, 300, 0, 639, 300), 20);
}

TEST(RipRender, IconButtonsDrawTheirFrameAndNameTheirIcon) {
  // An icon button with a bevel of 2 round the face x1,y1 give: the bevel is
  // drawn, the face (the icon's place) is left as it was.
  const RipRendering r =
      renderRipPages(ripLines("!|*|S0103|B0000HR9B|1B00000000HS020F000F080700000F07000000|1U2S2S3C3C0000HOME<><>\n"));
  const RipPicture& p = r.pages.back();
  EXPECT_EQ(colourOf(p, 100, 100, 119, 119), 3);
  EXPECT_EQ(colourOf(p, 99, 98, 120, 98), 15);  // the bevel's top
  ASSERT_EQ(r.undrawn.size(), 1u);
  EXPECT_EQ(r.undrawn[0].reason, "its icon HOME.ICN (icon files are not at hand); the frame is drawn");
}

}  // namespace
}  // namespace talvor
