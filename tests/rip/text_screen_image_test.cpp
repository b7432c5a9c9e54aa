// Text screens as pixels: the VGA's 8x16 glyphs in the 16 PC colours.
#include "rip/text_screen_image.h"

#include <gtest/gtest.h>

#include "rip/png_reader.h"
#include "rip/vga_font.h"

namespace talvor {
namespace {

TEST(VgaFont, TheRomGlyphs) {
  // As in the IBM VGA's ROM: rows 2-11 hold a capital, the line character
  // fills row 7, the full block every row, byte 0 is blank.
  const Font8x16& font = vgaFont8x16();
  EXPECT_EQ(font['A'], (Glyph8x16{0, 0, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0, 0, 0, 0}));
  EXPECT_EQ(font[0xC4], (Glyph8x16{0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}));
  Glyph8x16 full;
  full.fill(0xFF);
  EXPECT_EQ(font[0xDB], full);
  EXPECT_EQ(font[0], Glyph8x16{});
  EXPECT_EQ(font[' '], Glyph8x16{});
}

TEST(TextScreenImage, EachCellIsItsGlyphInItsColours) {
  CellPicture cells;
  for (int r = 0; r < kCellRows; ++r)
    for (int c = 0; c < kCellColumns; ++c) cells.at(r, c) = {' ', 7, 0};
  cells.at(0, 0) = {'A', 14, 1};
  cells.at(24, 79) = {0xC4, 15, 4};
  cells.at(12, 40) = {0xDB, 6, 2};
  const std::vector<std::uint8_t> pixels = textScreenPixels(cells);
  ASSERT_EQ(pixels.size(), 640u * 400u);
  const auto at = [&pixels](int x, int y) { return pixels[static_cast<std::size_t>(y * 640 + x)]; };
  const Glyph8x16& a = vgaFont8x16()['A'];
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(at(x, y), ((a[y] >> (7 - x)) & 1) ? 14 : 1) << x << "," << y;
  EXPECT_EQ(at(79 * 8, 24 * 16 + 7), 15);
  EXPECT_EQ(at(79 * 8 + 7, 24 * 16 + 6), 4);
  EXPECT_EQ(at(40 * 8 + 3, 12 * 16 + 15), 6);
  EXPECT_EQ(at(8, 0), 0);  // a blank cell: its background

  const auto png = test::decodePng(textScreenPng(cells, 2));
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width, 1280);
  EXPECT_EQ(png->height, 800);
  EXPECT_EQ(png->at(2 * (40 * 8) + 1, 2 * (12 * 16) + 1), 0xAA5500u);  // brown, not dark yellow
  EXPECT_EQ(png->at(0, 0), 0x0000AAu);
  EXPECT_EQ(png->at(2 * 79 * 8, 2 * (24 * 16 + 7)), 0xFFFFFFu);
  EXPECT_EQ(pcColourRgb()[8], 0x555555u);
}

}  // namespace
}  // namespace talvor
