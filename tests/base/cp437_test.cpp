/*
 * Checks the conversions between CP437 bytes, Unicode code points and UTF-8 in both directions.
 * Whole texts pass through cp437ToUtf8 and utf8ToCp437, whose result is empty as soon as one
 * character has no CP437 byte or the UTF-8 is broken. typedCharToCp437 is the stricter way in: it
 * refuses the glyphs of control bytes, which the round trip accepts. The last test goes down to
 * decodeUtf8, where a malformed sequence shows as U+FFFD.
 */
#include "base/cp437.h"

#include <gtest/gtest.h>

#include "support/table.h"

namespace talvor {
namespace {

// Going out and back works only if no two bytes share a glyph; with a shared one, the way back
// could give just one of them.
TEST(Cp437, EveryByteRoundTripsThroughItsGlyph) {
  for (int b = 0; b < 256; ++b) {
    // Count and character, because a C string would end at byte 0 and come out empty.
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = cp437ToUtf8(byte);
    auto back = utf8ToCp437(utf8);
    ASSERT_TRUE(back.has_value()) << b;
    EXPECT_EQ(*back, byte) << b;
    EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<unsigned char>(b))), b);
  }
}

// The round trip would still pass with two glyphs swapped, so fixed pairs pin the table itself.
TEST(Cp437, KnownGlyphs) {
  const test::Case<unsigned char, char32_t> cases[] = {
      {0x00, 0x2400}, {0x01, 0x263A}, {0x10, 0x25BA}, {0x11, 0x25C4}, {0x19, 0x2193}, {0x1A, 0x2192}, {0x1F, 0x25BC},
      {0x20, 0x20},   {0x41, 'A'},    {0x7E, '~'},    {0x7F, 0x2302}, {0x80, 0xC7},   {0x82, 0xE9},   {0xB3, 0x2502},
      {0xC4, 0x2500}, {0xDB, 0x2588}, {0xE1, 0xDF},   {0xFE, 0x25A0}, {0xFF, 0xA0},
  };
  test::expectTable(cases, [](unsigned char byte) { return cp437ToUnicode(byte); });
}

TEST(Cp437, TypedCharacters) {
  EXPECT_EQ(typedCharToCp437(U'a'), 'a');
  EXPECT_EQ(typedCharToCp437(U'é'), 0x82);
  EXPECT_EQ(typedCharToCp437(U'█'), 0xDB);
  EXPECT_FALSE(typedCharToCp437(U'€').has_value());  // not in CP437
  EXPECT_FALSE(typedCharToCp437(U'→').has_value());  // glyph of Ctrl-Z
  EXPECT_FALSE(typedCharToCp437(U'☺').has_value());  // glyph of 0x01
  EXPECT_FALSE(typedCharToCp437(U'\t').has_value());
  // One character outside CP437 fails the whole text; the good "caf" before it is not handed back.
  EXPECT_FALSE(utf8ToCp437("caf\xE2\x82\xAC").has_value());
  EXPECT_EQ(utf8ToCp437("caf\xC3\xA9"), std::string("caf\x82"));
  EXPECT_FALSE(utf8ToCp437("\xFF").has_value());  // broken UTF-8
}

TEST(Utf8, OverlongFormsSurrogatesAndValuesPastUnicodeAreInvalid) {
  struct Row {
    const char* what;
    std::string bytes;
    char32_t decoded;
  };
  // C0 AF carries the bits 00000 and 101111, which make 0x2F, a '/'. That fits in one byte, so the
  // longer form is refused. The valid rows stand right at the limits of each length.
  const Row rows[] = {
      {"C0 AF, a long '/'", "\xC0\xAF", 0xFFFD},
      {"C0 80, a long NUL", "\xC0\x80", 0xFFFD},
      {"C1 BF", "\xC1\xBF", 0xFFFD},
      {"E0 80 AF, a three-byte '/'", "\xE0\x80\xAF", 0xFFFD},
      {"E0 9F BF, below U+0800", "\xE0\x9F\xBF", 0xFFFD},
      {"F0 80 80 AF, a four-byte '/'", "\xF0\x80\x80\xAF", 0xFFFD},
      {"F0 8F BF BF, below U+10000", "\xF0\x8F\xBF\xBF", 0xFFFD},
      {"ED A0 80, surrogate D800", "\xED\xA0\x80", 0xFFFD},
      {"ED BF BF, surrogate DFFF", "\xED\xBF\xBF", 0xFFFD},
      {"F4 90 80 80, past U+10FFFF", "\xF4\x90\x80\x80", 0xFFFD},
      {"F8 88 80 80 80, five bytes", "\xF8\x88\x80\x80\x80", 0xFFFD},
      {"C2 80, the least two-byte form", "\xC2\x80", 0x80},
      {"E0 A0 80, the least three-byte form", "\xE0\xA0\x80", 0x800},
      {"ED 9F BF, just below the surrogates", "\xED\x9F\xBF", 0xD7FF},
      {"EE 80 80, just above them", "\xEE\x80\x80", 0xE000},
      {"F0 90 80 80, the least four-byte form", "\xF0\x90\x80\x80", 0x10000},
      {"F4 8F BF BF, the last character", "\xF4\x8F\xBF\xBF", 0x10FFFF},
  };
  for (const Row& r : rows) {
    std::size_t pos = 0;
    EXPECT_EQ(decodeUtf8(r.bytes, pos), r.decoded) << r.what;
  }
  // The literal is cut after AF because 'b' is a hex digit and would be read as part of the
  // escape.
  EXPECT_FALSE(utf8ToCp437("a\xC0\xAF"
                           "b")
                   .has_value());
  EXPECT_FALSE(utf8ToCp437("\xC0\x80").has_value());
}

}  // namespace
}  // namespace talvor
