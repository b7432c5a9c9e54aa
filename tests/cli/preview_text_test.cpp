// talvor preview of the text menus and other display files without RIP
// commands, and preview --font for RIP files.
#include <gtest/gtest.h>

#include <sstream>

#include "base/text_helpers.h"
#include "cli/cli_rip_tools.h"
#include "rip/display_file.h"
#include "rip/png_reader.h"
#include "rip/png_writer.h"
#include "rip/rip_menu.h"
#include "rip/rip_render.h"
#include "rip/text_menu.h"
#include "rip/text_screen_image.h"
#include "rip/vga_font.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

// What one run left: the exit code and the text of each stream.
struct ToolRun {
  int status;
  std::string out, err;
};

// Calls the command within the test process, with new streams for each call. The working directory
// is not changed, so the tests pass full paths from dir.file().
ToolRun preview(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = runPreviewCommand(args, out, err);
  return {status, out.str(), err.str()};
}

// Entries as in a converted file but without line ends, numbered from 101: doors(49) runs from 101
// to 149.
std::vector<std::string> doors(int count) {
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i)
    entries.push_back(padTo("DOOR", 9) + padTo("Door Game " + std::to_string(i), 22) + " " + std::to_string(100 + i));
  return entries;
}

// The pages of a display file as PNG files, drawn in the test.
std::vector<std::string> expectedPngs(const std::string& bytes) {
  // drawDisplayFile hands over one page at a time, and returning true asks for the next. Scale 1
  // is what preview uses when --scale is not given.
  std::vector<std::string> pngs;
  drawDisplayFile(bytes, [&pngs](TextScreenPage&& page) {
    pngs.push_back(textScreenPng(page.cells, 1));
    return true;
  });
  return pngs;
}

// 49 doors are enough to need a second page, which lets --all, --page and a page past the end be
// tried on one menu.
TEST(PreviewText, TheTextMenusAreDrawnAsTextScreens) {
  test::TempDir dir;
  StringSink ansi, plain;
  // The first sink gets the ANSI menu and the second the plain one. In {4, 3} the 3 is the item
  // scheme Cyan, on which the pixel check below relies.
  writeTextMenus({&ansi, &plain}, *kindInfo(kDoors), {4, 3}, "Owl BBS", doors(49), {});
  dir.write("DoorsG", ansi.bytes());
  dir.write("Doors", plain.bytes());
  // With --all the page number goes before the extension: g.png becomes g-1.png and g-2.png.
  ToolRun r = preview({dir.file("DoorsG"), "--all", "-o", dir.file("g.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> pngs = expectedPngs(ansi.bytes());
  // ASSERT, because the next lines index both pages.
  ASSERT_EQ(pngs.size(), 2u);
  EXPECT_EQ(dir.read("g-1.png"), pngs[0]);
  EXPECT_EQ(dir.read("g-2.png"), pngs[1]);
  EXPECT_FALSE(dir.exists("g-3.png"));
  // Door 101 at the top left of the grid (text row 3): the 1 of its number
  // in white on the Cyan item's face, as the VGA draws it.
  const auto png = test::decodePng(dir.read("g-1.png"));
  ASSERT_TRUE(png.has_value());
  // 80 columns of 8 pixels by 25 rows of 16.
  EXPECT_EQ(png->width, 640);
  EXPECT_EQ(png->height, 400);
  const Glyph8x16& one = vgaFont8x16()['1'];
  // Bit 7 of a glyph row is its leftmost pixel, hence the shift by 7 - x. Text row 3 starts at
  // pixel row 2 * 16 = 32. Set bits must be white and the others cyan.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(png->at(x, 2 * 16 + y), ((one[y] >> (7 - x)) & 1) ? 0xFFFFFFu : 0x00AAAAu) << x << "," << y;

  // A single page keeps the name given, with no number. Scale 2 doubles 640 x 400 to 1280 x 800.
  r = preview({dir.file("Doors"), "--page", "2", "-o", dir.file("p.png"), "--scale", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto page2 = test::decodePng(dir.read("p.png"));
  ASSERT_TRUE(page2.has_value());
  EXPECT_EQ(page2->width, 1280);
  EXPECT_EQ(page2->height, 800);
  r = preview({dir.file("Doors"), "--page", "3", "-o", dir.file("x.png")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "talvor: " + dir.file("Doors") + ": has 2 pages, no page 3\n");
  EXPECT_FALSE(dir.exists("x.png"));
}

// What cannot be drawn is reported with its line number, but the picture is still made and the
// exit code stays 0.
TEST(PreviewText, CodesPcBoardFillsInAreNamed) {
  test::TempDir dir;
  dir.write("hello", "Hello @FIRST@,\r\nit is @TIME@.\x1b[?7h\r\n");
  const ToolRun r = preview({dir.file("hello"), "-o", dir.file("h.png")});
  ASSERT_EQ(r.status, 0);
  const std::string f = dir.file("hello");
  EXPECT_EQ(r.err, "talvor: " + f + ":1: @FIRST@ not drawn: PCBoard puts in its value for each caller (shown as " +
                       "written)\ntalvor: " + f + ":2: @TIME@ not drawn: PCBoard puts in its value for each caller " +
                       "(shown as written)\ntalvor: " + f + ":2: ESC[?h not drawn: ANSI mode not drawn\n");
  EXPECT_TRUE(dir.exists("h.png"));
}

// A doors menu with one door, and its first page drawn in font.
std::string ripMenu() {
  // One door makes one page, so page 1 is the whole menu.
  StringSink sink;
  writeRipMenu(sink, *kindInfo(kDoors), {}, "Owl", {padTo("LORD", 9) + padTo("Legend", 22) + " 3"}, {});
  return sink.bytes();
}
// A null font means the built-in one. The picture holds palette indexes, and its palette entries
// are EGA colour numbers that have to become RGB before the PNG is written.
std::string ripPng(const Font8x8* font) {
  const std::optional<RipPicture> picture = renderRipPage(ripMenu(), 1, nullptr, font);
  std::vector<std::uint32_t> palette;
  for (std::uint8_t c : picture->palette) palette.push_back(egaMasterRgb(c));
  return encodeIndexedPng(kRipWidth, kRipHeight, picture->pixels, palette, 1);
}

TEST(PreviewFont, ARipFileInTheFontGiven) {
  test::TempDir dir;
  dir.write("DoorsR", ripMenu());
  // The same solid font twice: as a value for ripPng and as a bare table of 256 * 8 = 2,048 bytes
  // for --font.
  Font8x8 blocks;
  std::string table;
  for (Glyph8x8& g : blocks) {
    g.fill(0xFF);
    table += std::string(8, '\xFF');
  }
  dir.write("blocks.fnt", table);
  ToolRun r = preview({dir.file("DoorsR"), "--font", dir.file("blocks.fnt"), "-o", dir.file("b.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(dir.read("b.png"), ripPng(&blocks));
  // Guards against a run that ignores --font, which the built-in picture would reveal.
  EXPECT_NE(dir.read("b.png"), ripPng(nullptr));
  // A PSF2 font with a Unicode table that lacks most characters: those
  // keep the built-in glyphs, and the message says how many.
  std::string psf2("\x72\xb5\x4a\x86", 4);
  // The rest of the PSF2 header, little-endian: version 0, header size 32, flags 1 for a Unicode
  // table, 1 glyph of 8 bytes, height 8, width 8. With the 4 magic bytes this makes the 32.
  for (unsigned v : {0u, 32u, 1u, 1u, 8u, 8u, 8u})
    for (int b = 0; b < 4; ++b) psf2 += static_cast<char>((v >> (8 * b)) & 0xFF);
  // One solid glyph, then its table entry: the character L, ended by 0xFF.
  dir.write("one.psf", psf2 + std::string(8, '\xFF') + "L\xFF");
  r = preview({dir.file("DoorsR"), "--font", dir.file("one.psf"), "--all", "-o", dir.file("o.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  // The font has L alone, so 256 - 1 = 255 characters are missing.
  EXPECT_EQ(r.err, "talvor: " + dir.file("one.psf") +
                       ": 255 of the 256 PC characters are not in the font: drawn in the built-in one\n");
  // The expected font is built the same way: the built-in glyphs with only L replaced.
  Font8x8 oneBlock = pcFont8x8();
  oneBlock['L'].fill(0xFF);
  EXPECT_EQ(dir.read("o-1.png"), ripPng(&oneBlock));
}

TEST(PreviewFont, WhatCannotBeAFont) {
  test::TempDir dir;
  dir.write("DoorsR", ripMenu());
  dir.write("Doors", "plain text\r\n");
  // A PSF1 header: two magic bytes, mode 0 for 256 glyphs, and 0x10 for 16 bytes a glyph, so 256 *
  // 16 = 4,096 bytes follow. The length 4 is given because the header contains a NUL.
  dir.write("tall.psf", std::string("\x36\x04\x00\x10", 4) + std::string(4096, '\0'));
  // No PSF magic and not 2,048 bytes, so it fits neither form.
  dir.write("odd.fnt", std::string(100, '\0'));
  const struct {
    std::string font;
    std::string message;
  } cases[] = {
      {"tall.psf", "a PSF1 font of 8 x 16 glyphs, not 8 x 8"},
      {"odd.fnt", "not a PSF font, nor a table of 256 glyphs of 8 bytes (2,048 bytes; this has 100)"},
      {"none.fnt", "File not found"},
  };
  for (const auto& c : cases) {
    const ToolRun r = preview({dir.file("DoorsR"), "--font", dir.file(c.font), "-o", dir.file("x.png")});
    EXPECT_EQ(r.status, 1) << c.font;
    EXPECT_EQ(r.err, "talvor: " + dir.file(c.font) + ": " + c.message + "\n");
  }
  // tall.psf would be refused as well, but a file without RIP commands makes --font itself the
  // mistake: exit code 2 and not 1.
  const ToolRun text = preview({dir.file("Doors"), "--font", dir.file("tall.psf"), "-o", dir.file("x.png")});
  EXPECT_EQ(text.status, 2);
  EXPECT_EQ(text.err, "talvor: preview: --font is the 8 x 8 font of RIP files; " + dir.file("Doors") +
                          " holds no RIP command and is drawn in the VGA's 8 x 16 font (try talvor preview --help)\n");
  // Every run above names x.png, so this one check covers them all.
  EXPECT_FALSE(dir.exists("x.png"));
}

}  // namespace
}  // namespace talvor
