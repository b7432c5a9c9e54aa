// Fonts for the RIP pictures from a file: PSF1, PSF2 and the raw table,
// with and without a Unicode table, and what is no such font.
#include "rip/font_file.h"

#include <gtest/gtest.h>

#include <string>

namespace talvor {
namespace {

// A glyph whose every row is the byte n: easy to tell apart.
std::string glyph(unsigned n) { return std::string(8, static_cast<char>(n)); }
// The expected side of a comparison: what glyph(n) should become once parsed, with n cut to its
// low byte in both.
Glyph8x8 rows(unsigned n) {
  Glyph8x8 g;
  g.fill(static_cast<std::uint8_t>(n));
  return g;
}

// Low byte first, so 0x2500 gives 00 25. Only the low byte is masked, so v must fit in 16 bits;
// le32 masks its lower half for that reason.
std::string le16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string le32(unsigned v) { return le16(v & 0xFFFF) + le16(v >> 16); }

// PSF1 has no width or glyph count field: glyphs are 8 wide, and the mode bits tell how many there
// are and whether a Unicode table follows (2 here).
std::string psf1Header(unsigned mode, unsigned height) {
  return std::string("\x36\x04", 2) + static_cast<char>(mode) + static_cast<char>(height);
}
// Eight 32-bit fields, 32 bytes in all. A row takes whole bytes, so width 9 and height 8 give 8 *
// 2 = 16 bytes a glyph.
std::string psf2Header(unsigned flags, unsigned count, unsigned width, unsigned height) {
  return std::string("\x72\xb5\x4a\x86", 4) + le32(0) + le32(32) + le32(flags) + le32(count) +
         le32(height * ((width + 7) / 8)) + le32(height) + le32(width);
}

TEST(FontFile, ARawTableIsInCp437Order) {
  std::string table;
  for (unsigned b = 0; b < 256; ++b) table += glyph(b);
  const LoadedFont font = parseFont8x8(table);
  EXPECT_EQ(font.builtIn, 0u);
  for (unsigned b = 0; b < 256; ++b) EXPECT_EQ(font.glyphs[b], rows(b)) << b;
}

TEST(FontFile, PsfWithoutATableIsInCp437Order) {
  std::string glyphs;
  // The XOR keeps a glyph's rows different from its index: glyph 0 is filled with 0x55, glyph 0x55
  // with 0. Glyphs 256 to 511 repeat the first 256.
  for (unsigned b = 0; b < 512; ++b) glyphs += glyph((b & 0xFF) ^ 0x55);
  const LoadedFont one = parseFont8x8(psf1Header(0, 8) + glyphs.substr(0, 2048));
  const LoadedFont two = parseFont8x8(psf2Header(0, 512, 8, 8) + glyphs);
  for (unsigned b = 0; b < 256; ++b) {
    EXPECT_EQ(one.glyphs[b], rows(b ^ 0x55)) << b;
    EXPECT_EQ(two.glyphs[b], rows(b ^ 0x55)) << b;
  }
}

TEST(FontFile, AUnicodeTablePutsEachCharacterAtItsCp437Byte) {
  // Three glyphs: 'A' and 'a' (both, as fonts list alternatives), the
  // light horizontal line U+2500 (CP437 196), and a sequence-only glyph.
  const std::string glyphs = glyph(0x11) + glyph(0x22) + glyph(0x33);
  // 0xFFFF ends a glyph's entry and 0xFFFE starts a sequence, here B with a combining acute
  // accent.
  const std::string psf1Table = le16('A') + le16('a') + le16(0xFFFF) + le16(0x2500) + le16(0xFFFF) + le16(0xFFFE) +
                                le16('B') + le16(0x0301) + le16(0xFFFF);
  // Mode 2 means 256 glyphs, so 253 fillers follow the three. Each needs its own terminator in the
  // table, and with no character listed it lands nowhere.
  std::string padded = glyphs;
  for (int g = 3; g < 256; ++g) padded += glyph(0x77);
  std::string psf1Entries = psf1Table;
  for (int g = 3; g < 256; ++g) psf1Entries += le16(0xFFFF);
  const LoadedFont one = parseFont8x8(psf1Header(2, 8) + padded + psf1Entries);
  // The same table in UTF-8, with FF and FE as the marks. The literal is split because B is a hex
  // digit and would be read as part of \xFE.
  const std::string psf2Table =
      "Aa\xFF\xE2\x94\x80\xFF\xFE"
      "B\xCC\x81\xFF";
  const LoadedFont two = parseFont8x8(psf2Header(1, 3, 8, 8) + glyphs + psf2Table);
  for (const LoadedFont* font : {&one, &two}) {
    EXPECT_EQ(font->glyphs['A'], rows(0x11));
    EXPECT_EQ(font->glyphs['a'], rows(0x11));
    EXPECT_EQ(font->glyphs[0xC4], rows(0x22));
    // What the font lacks keeps the built-in glyph: 'B' only in a sequence.
    EXPECT_EQ(font->glyphs['B'], pcFont8x8()['B']);
  }
  // 256 less the three bytes filled from the font: A, a and 0xC4.
  EXPECT_EQ(one.builtIn, 253u);
  EXPECT_EQ(two.builtIn, 253u);
}

TEST(FontFile, WhatIsNoFontOfEightByEightGlyphs) {
  // The 8 x 16 and 9 x 8 cases expect the size message, even where no glyph bytes follow the
  // header. 2047 bytes is one short of 256 * 8.
  const struct {
    std::string bytes;
    std::string message;
  } cases[] = {
      {std::string(4096, '\0'), "not a PSF font, nor a table of 256 glyphs of 8 bytes (2,048 bytes; this has 4096)"},
      {"", "not a PSF font, nor a table of 256 glyphs of 8 bytes (2,048 bytes; this has 0)"},
      {psf1Header(0, 16) + std::string(4096, '\0'), "a PSF1 font of 8 x 16 glyphs, not 8 x 8"},
      {psf1Header(0, 8) + std::string(100, '\0'), "cut short in its glyphs"},
      {psf1Header(2, 8) + std::string(2048, '\0') + le16('A'), "cut short in its Unicode table"},
      {std::string("\x36\x04", 2), "cut short in its PSF1 header"},
      {psf2Header(0, 256, 9, 8), "a PSF2 font of 9 x 8 glyphs, not 8 x 8"},
      {psf2Header(0, 256, 8, 8) + std::string(2047, '\0'), "cut short in its glyphs"},
      {psf2Header(1, 1, 8, 8) + glyph(1) + "A", "cut short in its Unicode table"},
      {psf2Header(0, 0, 8, 8), "a PSF2 header that does not add up"},
      {std::string("\x72\xb5\x4a\x86", 4) + "short", "cut short in its PSF2 header"},
  };
  for (const auto& c : cases) {
    try {
      parseFont8x8(c.bytes);
      // Reached only when the parser accepts the bytes; the failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << "taken: " << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace talvor
