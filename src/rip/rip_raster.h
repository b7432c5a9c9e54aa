#pragma once
// The RIP screen's pixels and the drawing primitives on them: dots, lines,
// rectangles, polygons, curves, pattern and flood fills, font 0 glyphs and
// the clipboard, each in the current pen and clipped by the viewport.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "rip/rip_button.h"
#include "rip/rip_font.h"

namespace talvor {

inline constexpr int kRipWidth = 640;
inline constexpr int kRipHeight = 350;

// A fill pattern: top row first, bit 7 leftmost; aligned to the screen's
// own 8 x 8 grid.
using RipFillPattern = std::array<std::uint8_t, 8>;

// RIP_FILL_STYLE pattern 0-11 (clamped into that range).
const RipFillPattern& ripFillPattern(int style);
// The bits of line style 0-3: bit 0 is the first pixel of a line.
std::uint16_t ripLineStyle(int style);

class RipRaster {
 public:
  RipRaster();

  // All pixels black, the viewport the whole screen, the clipboard empty.
  // The pen stays as it was.
  void clear();

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  // Whether anything was drawn since resetDrawn(); putScreen does not count.
  bool drawn() const { return drawn_; }
  void markDrawn() { drawn_ = true; }
  void resetDrawn() { drawn_ = false; }

  // For a page whose picture nobody wants, only drawn() matters: every page
  // starts from a cleared screen, so no pixel outlives it. Drawing then
  // writes no pixel, and once drawn() is true it costs next to nothing.
  // (Nothing changes a pixel from black without counting as drawn, so a
  // fill's start is known to be black until then.) The pen, the viewport
  // and the clipboard's size still follow every command.
  void setPixelsWanted(bool wanted) { pixelsWanted_ = wanted; }
  bool pixelsWanted() const { return pixelsWanted_; }
  // True when nothing drawn from now on can change a pixel or drawn().
  bool settled() const { return !pixelsWanted_ && drawn_; }
  // Pixels written or looked at for drawing so far (a flood fill's and a
  // bar's area, a line's points ...): what drawing has cost, whatever the
  // size of the commands that asked for it.
  std::uint64_t pixelWork() const { return work_; }

  // --- screen coordinates, no viewport -------------------------------------
  void putScreen(int x, int y, int colour);                  // ignored off the screen
  std::uint8_t getScreen(int x, int y) const;                // on the screen only
  void copyRows(int x0, int y0, int x1, int y1, int destY);  // |1G
  // Every pixel of r on the screen.
  void fillScreen(const RipRect& r, int colour);
  // An 8 x 8 glyph at (x, y): fg for its set bits, bg for the others.
  void putGlyph(int x, int y, const Glyph8x8& glyph, int fg, int bg);
  // Rows y0+by..y1 of the columns x0..x1 moved up by `by` rows (all on the
  // screen); the bottom `by` rows keep what they had.
  void moveRowsUp(int x0, int y0, int x1, int y1, int by);

  // --- the viewport --------------------------------------------------------
  // All-zero corners switch drawing off until the next viewport.
  void setViewport(const RipRect& r);
  const RipRect& viewport() const { return viewport_; }
  void eraseViewport();

  // --- the pen -------------------------------------------------------------
  void setColour(int colour) { colour_ = colour & 15; }
  int colour() const { return colour_; }
  void setXorMode(bool on) { xorMode_ = on; }
  void setLineStyle(std::uint16_t pattern, int thickness) {
    linePattern_ = pattern;
    thickness_ = thickness;
  }
  void setFill(const RipFillPattern& pattern, int colour) {
    fillPattern_ = pattern;
    fillColour_ = colour & 15;
  }

  // --- viewport coordinates, clipped by the viewport -----------------------
  // useWriteMode: XOR with the pixel under it when the write mode says so.
  void plot(int x, int y, int colour, bool useWriteMode);
  // In the pen's colour, line style and thickness, from (x0,y0) on.
  void line(int x0, int y0, int x1, int y1);
  // The same in a colour of its own, solid and thin, in copy mode.
  void solidLine(int x0, int y0, int x1, int y1, int colour);
  void rectangle(const RipRect& r);              // the outline, in the pen
  void outline(const RipRect& r, int colour);    // solid, one pixel wide
  void solidRect(const RipRect& r, int colour);  // every pixel of r
  void fillRect(RipRect r);                      // the fill pattern and colour
  // Points as |P, |p and |l give them: a count, then x y pairs.
  void polygon(const std::vector<int>& points, bool closed, bool filled);
  // Arcs of the ellipse round (cx,cy) with semi-axes a and b, from start to
  // end degrees counterclockwise (start > end runs through 0): in the pen's
  // colour and thickness, never its line style.
  void ellipseArc(int cx, int cy, int start, int end, int a, int b);
  // The whole ellipse, its inside in the fill pattern, its outline in the pen.
  void filledEllipse(int cx, int cy, int a, int b);
  // The arc and two lines from its ends to the centre, filled; with start >
  // end, the slice from end to start.
  void pieSlice(int cx, int cy, int start, int end, int a, int b);
  // |Z: four control points and the number of straight segments.
  void bezier(const int* n);
  // Every pixel joined to (x,y) that is not the border colour, within the
  // viewport, takes the fill pattern. The viewport's left and right columns
  // are filled but lead the fill to no other row, as in RIP terminals.
  void floodFill(int x, int y, int border);
  // Font 0 glyphs, only their set pixels, each scaled to size x size.
  void drawGlyphs(int x, int y, std::string_view text, const Font8x8& font, int size, int colour, bool useWriteMode);

  // --- the clipboard -------------------------------------------------------
  void copyToClip(const RipRect& r);
  // Paste modes 0-4: copy, XOR, OR, AND, NOT. With a picture on the
  // clipboard, any other mode pastes nothing and returns false.
  bool pasteClip(int x, int y, int mode);

 private:
  struct Clip {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
  };

  bool inViewport(int gx, int gy) const;
  std::uint8_t* row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * kRipWidth; }
  // From (x0,y0) on; a pixel exactly between two rows (columns) goes to the
  // one farther from the start when halvesAway.
  void segment(int x0, int y0, int x1, int y1, bool halvesAway);
  void fillPolygon(const std::vector<int>& v);
  // The arc at this centre: its pixels when thin; when thick, thick lines
  // between its points at each whole degree.
  void curve(int cx, int cy, int start, int end, int a, int b);
  // Every row's span between the leftmost and rightmost of these pixels, in
  // the fill pattern.
  void fillRows(const std::vector<RipPoint>& outline);

  std::vector<std::uint8_t> pixels_;
  RipRect viewport_;
  bool viewportOn_ = true;
  bool drawn_ = false;
  bool pixelsWanted_ = true;
  bool dirty_ = false;  // a pixel written since clear()
  std::uint64_t work_ = 0;
  int colour_ = 15;
  bool xorMode_ = false;
  RipFillPattern fillPattern_;
  int fillColour_ = 15;
  std::uint16_t linePattern_ = 0xFFFF;
  int thickness_ = 1;
  std::optional<Clip> clip_;
  // Pixels a flood fill has reached: those holding the current stamp.
  std::vector<std::uint32_t> fillStamps_;
  std::uint32_t fillStamp_ = 0;
};

}  // namespace talvor
