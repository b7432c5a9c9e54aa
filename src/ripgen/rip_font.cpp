#include "ripgen/rip_font.h"

namespace talvor {
namespace {

// Rendered at build time from Px_IBM_CGA.ttf (Debian's fonts-pc).
constexpr std::array<std::array<std::uint8_t, 8>, 256> kGlyphs = {{
#include "ripgen/cga_font.inc"
}};

}  // namespace

const std::array<std::uint8_t, 8>& glyph8x8(unsigned char byte) { return kGlyphs[byte]; }

}  // namespace talvor
