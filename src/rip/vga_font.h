#pragma once
// The VGA's own 8x16 text-mode font, all 256 CP437 glyphs: what a PC shows
// an ANSI or plain display file in.
#include <array>
#include <cstdint>

namespace talvor {

// 16 rows per glyph, top first; bit 7 is the leftmost pixel.
using Glyph8x16 = std::array<std::uint8_t, 16>;
using Font8x16 = std::array<Glyph8x16, 256>;

const Font8x16& vgaFont8x16();

}  // namespace talvor
