#pragma once
// An 8 x 8 font for the RIP pictures from a file, so that a picture shows
// the letters of the RIP terminal the sysop uses: a PC Screen Font (PSF1 or
// PSF2, as Linux consoles use) of 8 x 8 glyphs, or a raw table of 256
// glyphs of 8 bytes (2,048 bytes, CP437 order, bit 7 left).
//
// A PSF font with a Unicode table gives each CP437 byte the glyph of that
// byte's character (bytes 0 and 255 are blank, as in the PC's ROM); one
// without a table is taken in CP437 order. A character the font lacks keeps
// the built-in glyph.
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "rip/rip_font.h"

namespace talvor {

inline constexpr std::size_t kRawFont8x8Size = 2048;
inline constexpr std::size_t kLargestFontFile = 1 << 20;  // far above any 8 x 8 font

struct LoadedFont {
  Font8x8 glyphs{};
  std::size_t builtIn = 0;  // CP437 characters the font lacks
};

// Throws std::runtime_error saying why the bytes are no such font.
LoadedFont parseFont8x8(std::string_view bytes);

}  // namespace talvor
