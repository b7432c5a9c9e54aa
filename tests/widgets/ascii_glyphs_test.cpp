/*
 * Checks the ASCII replacements for CP437 bytes: first a rule that holds for all 256 values, then
 * a table of chosen bytes with the character each should turn into.
 */
#include "widgets/ascii_glyphs.h"

#include <gtest/gtest.h>

#include <string>

#include "base/cp437.h"

namespace talvor {
namespace {

TEST(AsciiGlyphs, EveryByteHasAPrintableStandIn) {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int b = 0; b < 256; ++b) {
    const char c = asciiStandIn(static_cast<unsigned char>(b));
    EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << b;
    // Bytes that are already printable ASCII must come back unchanged.
    if (b >= 0x20 && b <= 0x7E) {
      EXPECT_EQ(c, static_cast<char>(b)) << b;
    }
  }
}

TEST(AsciiGlyphs, StandInsReadLikeTheirGlyphs) {
  struct Row {
    unsigned char byte;
    char32_t glyph;  // what CP437 shows for the byte, to keep the table in step
    char standIn;
  };
  const Row table[] = {
      {0x82, U'\u00E9', 'e'}, {0x8E, U'\u00C4', 'A'}, {0x9A, U'\u00DC', 'U'}, {0x9C, U'\u00A3', 'L'},
      {0xA4, U'\u00F1', 'n'}, {0xB0, U'\u2591', ':'}, {0xB3, U'\u2502', '|'}, {0xC4, U'\u2500', '-'},
      {0xC9, U'\u2554', '+'}, {0xCD, U'\u2550', '='}, {0xDB, U'\u2588', '#'}, {0xE1, U'\u00DF', 'B'},
      {0xF8, U'\u00B0', 'o'}, {0xFF, U'\u00A0', ' '}, {0x01, U'\u263A', 'o'}, {0x18, U'\u2191', '^'},
      {0x19, U'\u2193', 'v'}, {0x1A, U'\u2192', '>'}, {0x1B, U'\u2190', '<'}, {0x7F, U'\u2302', '^'},
  };
  for (const Row& r : table) {
    // Checking the glyph first shows that the row means the right byte: 0x82 is é in CP437, so 'e'
    // is a fitting replacement.
    EXPECT_EQ(cp437ToUnicode(r.byte), r.glyph) << int{r.byte};
    EXPECT_EQ(asciiStandIn(r.byte), r.standIn) << int{r.byte};
  }
}

}  // namespace
}  // namespace talvor
