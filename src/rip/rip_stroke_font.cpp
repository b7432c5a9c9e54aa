#include "rip/rip_stroke_font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace talvor {
namespace {

// A Hershey glyph: its margins and its vertices as pairs of characters
// ('R' is 0, y grows downwards), " R" lifting the pen.
struct HersheyGlyph {
  int left, right;
  const char* strokes;
};
using HersheyFont = std::array<HersheyGlyph, 95>;  // bytes 32-126

const std::array<HersheyFont, kStrokeFonts> kFonts = {{
#include "rip/stroke_fonts.inc"
}};

// Terminals scale stroke fonts by size: 4 is the font's own size.
constexpr std::array<double, 10> kSizeScale = {0.6, 2.0 / 3, 0.75, 1, 4.0 / 3, 5.0 / 3, 2, 2.5, 3, 4};
// Height of the capitals at size 4, in pixels: the small font is a small one.
int capitalHeight(int font) { return font == 2 ? 7 : 24; }
constexpr int kHersheyCapital = 21;  // Hershey units from a capital's top to the baseline
constexpr int kHersheyTop = -16;     // the highest Hershey coordinate the letters use

double unitsToPixels(int font, int size) {
  return capitalHeight(font) * kSizeScale[static_cast<std::size_t>(std::clamp(size, 1, 10) - 1)] / kHersheyCapital;
}

const HersheyGlyph& glyphOf(int font, unsigned char c) {
  const HersheyFont& f = kFonts[static_cast<std::size_t>(std::clamp(font, 1, kStrokeFonts) - 1)];
  return f[c >= 32 && c <= 126 ? c - 32u : 0u];
}

int round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

std::vector<StrokeSegment> strokeText(int font, int size, int direction, int x, int y, std::string_view text) {
  std::vector<StrokeSegment> out;
  const double k = unitsToPixels(font, size);
  int along = 0;  // Hershey units from the text's start
  for (unsigned char c : text) {
    const HersheyGlyph& g = glyphOf(font, c);
    bool penDown = false;
    double lastU = 0, lastV = 0;
    for (const char* p = g.strokes; p[0] != '\0' && p[1] != '\0'; p += 2) {
      if (p[0] == ' ' && p[1] == 'R') {
        penDown = false;
        continue;
      }
      const double u = (along + (p[0] - 'R') - g.left) * k, v = ((p[1] - 'R') - kHersheyTop) * k;
      if (penDown) {
        if (direction == 0)
          out.push_back({x + round(lastU), y + round(lastV), x + round(u), y + round(v)});
        else
          out.push_back({x + round(lastV), y - round(lastU), x + round(v), y - round(u)});
      }
      lastU = u;
      lastV = v;
      penDown = true;
    }
    along += g.right - g.left;
  }
  return out;
}

int strokeTextLength(int font, int size, std::string_view text) {
  int along = 0;
  for (unsigned char c : text) {
    const HersheyGlyph& g = glyphOf(font, c);
    along += g.right - g.left;
  }
  return round(along * unitsToPixels(font, size));
}

}  // namespace talvor
