#pragma once
// The PC's own 8x8 font (IBM CGA), all 256 CP437 glyphs: RIP terminals draw
// font 0 and the text window with it.
#include <array>
#include <cstdint>

namespace talvor {

// The 8 rows of byte's glyph, top first; bit 7 is the leftmost pixel.
const std::array<std::uint8_t, 8>& glyph8x8(unsigned char byte);

}  // namespace talvor
