#include "widgets/ascii_glyphs.h"

#include <string_view>

namespace talvor {
namespace {

// The glyphs of 0x00-0x1F: blank, faces, card suits, bullets, signs, notes,
// sun, pointers, arrows, corner, triangles.
constexpr std::string_view kLow = " oo****o*o*mfdd*><|!PS_|^v><L-^v";
// 0x80-0xFF, a row of 16 each: accented letters, currency; letters, marks,
// fractions, quotes; shades and line drawing; blocks; Greek and maths.
constexpr std::string_view kHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    ":##|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#_||~"
    "aBGpSsutFOOd8fen"
    "=+><()/~o..vn2# ";
static_assert(kLow.size() == 0x20 && kHigh.size() == 0x80);

}  // namespace

char asciiStandIn(unsigned char b) {
  if (b < 0x20) return kLow[b];
  if (b == 0x7F) return '^';  // the house
  if (b < 0x80) return static_cast<char>(b);
  return kHigh[b - 0x80u];
}

}  // namespace talvor
