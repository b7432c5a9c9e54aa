#pragma once
// The PC's own 8x8 font (IBM CGA), all 256 CP437 glyphs: RIP terminals draw
// font 0 and the text window with it.
#include <array>
#include <cstdint>

namespace talvor {

// 8 rows per glyph, top first; bit 7 is the leftmost pixel.
using Glyph8x8 = std::array<std::uint8_t, 8>;
using Font8x8 = std::array<Glyph8x8, 256>;

const Font8x8& pcFont8x8();
inline const Glyph8x8& glyph8x8(unsigned char byte) { return pcFont8x8()[byte]; }

}  // namespace talvor
