#include "rip/vga_font.h"

namespace talvor {
namespace {

// Rendered at build time from Px_IBM_VGA8.ttf (Debian's fonts-pc).
constexpr Font8x16 kGlyphs = {{
#include "rip/vga_font.inc"
}};

}  // namespace

const Font8x16& vgaFont8x16() { return kGlyphs; }

}  // namespace talvor
