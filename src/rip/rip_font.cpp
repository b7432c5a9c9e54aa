#include "rip/rip_font.h"

namespace talvor {
namespace {

// Rendered at build time from Px_IBM_CGA.ttf (Debian's fonts-pc).
constexpr Font8x8 kGlyphs = {{
#include "rip/cga_font.inc"
}};

}  // namespace

const Font8x8& pcFont8x8() { return kGlyphs; }

}  // namespace talvor
