/*
 * Draws into a 640 x 350 buffer of one byte per pixel, each byte holding a colour from 0 to 15.
 * Primitives in viewport coordinates add the viewport's corner, clip, and end in plot, fillScreen
 * or a row loop of their own; the screen primitives bypass the viewport. Lines pass through line,
 * which orders the endpoints, to segment, which plots; polygon fills become one fillRect per row
 * span. The steps share the pen and three pieces of bookkeeping: drawn_ for whether a command had
 * an effect, dirty_ for whether clear has pixels to wipe, and work_ for the cost. With
 * pixelsWanted_ off, drawn_ is still kept up to date but the buffer is left alone.
 */
#include "rip/rip_raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace talvor {
namespace {

// Indexed by fill style. fillRect picks the byte by the screen row modulo 8, then the bit by the
// screen column modulo 8.
constexpr std::array<RipFillPattern, 12> kFillPatterns = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
}};

// Line styles 0-3 as RIP terminals draw them: bit 0 is the first pixel of
// the line, bit 1 the next. (The custom pattern of style 4 is drawn the
// same way, from its lowest bit.)
constexpr std::array<std::uint16_t, 4> kLineStyles = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

}  // namespace

const RipFillPattern& ripFillPattern(int style) {
  // The bound 11 is the last index of the table, so the two must change together: style 12 gives
  // the last pattern, and a negative style the first.
  return kFillPatterns[static_cast<std::size_t>(std::clamp(style, 0, 11))];
}

// Unlike ripFillPattern this does not clamp: the style must already be 0 to 3.
std::uint16_t ripLineStyle(int style) { return kLineStyles[static_cast<std::size_t>(style)]; }

RipRaster::RipRaster() : fillPattern_(kFillPatterns[1]) {
  // The zeros come from here and not from clear, which skips its fill while dirty_ is false, as it
  // is in a new object.
  pixels_.assign(static_cast<std::size_t>(kRipWidth * kRipHeight), 0);
  clear();
}

void RipRaster::clear() {
  // Wiping is skipped when nothing was written since the last clear. Code that writes to pixels_
  // must therefore set dirty_, or its pixels would survive into the next picture.
  if (dirty_) std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  dirty_ = false;
  viewport_ = {0, 0, kRipWidth - 1, kRipHeight - 1};
  viewportOn_ = true;
  clip_.reset();
}

// --- screen coordinates ----------------------------------------------------

void RipRaster::putScreen(int x, int y, int colour) {
  // The column has to be tested as well as the row: x = 640 in row 0 would otherwise land on index
  // 640, the first pixel of row 1.
  if (!pixelsWanted_ || x < 0 || y < 0 || x >= kRipWidth || y >= kRipHeight) return;
  dirty_ = true;
  ++work_;
  pixels_[static_cast<std::size_t>(y * kRipWidth + x)] = static_cast<std::uint8_t>(colour & 15);
}

std::uint8_t RipRaster::getScreen(int x, int y) const { return pixels_[static_cast<std::size_t>(y * kRipWidth + x)]; }

// Whole bytes of the EGA's planes: x0 rounds down and x1 up to a multiple of 8.
void RipRaster::copyRows(int x0, int y0, int x1, int y1, int destY) {
  x0 = x0 / 8 * 8;
  // From here x1 is one past the last column. Columns 13 to 21 become 8 up to but not including
  // 24, while an x1 of 16 stays 16, so column 16 is not copied.
  x1 = (x1 + 7) / 8 * 8;
  // A copy that does not fit is dropped whole, not clipped: rows 0 to 99 sent to destY 251 would
  // end at row 350, one below the screen.
  if (y1 < y0 || x1 <= x0 || destY + (y1 - y0) >= kRipHeight || x1 > kRipWidth || y1 >= kRipHeight) return;
  // Set before the pixelsWanted_ test, so that drawn() gives the same answer whether or not pixels
  // are kept.
  drawn_ = true;
  if (!pixelsWanted_) return;
  dirty_ = true;
  // Moved whole, so that source and destination may overlap.
  const auto width = static_cast<std::size_t>(x1 - x0);
  work_ += width * static_cast<std::size_t>(y1 - y0 + 1);
  std::vector<std::uint8_t> rows;
  rows.reserve(width * static_cast<std::size_t>(y1 - y0 + 1));
  for (int y = y0; y <= y1; ++y) rows.insert(rows.end(), row(y) + x0, row(y) + x1);
  for (int y = destY, k = 0; y <= destY + (y1 - y0); ++y, ++k)
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(width) * k, width, row(y) + x0);
}

// Clips to the screen only and leaves drawn_ alone; callers for which the fill counts as drawing,
// such as eraseViewport and solidRect, set it themselves.
void RipRaster::fillScreen(const RipRect& r, int colour) {
  const int x0 = std::max(r.x0, 0), x1 = std::min(r.x1, kRipWidth - 1);
  const int y0 = std::max(r.y0, 0), y1 = std::min(r.y1, kRipHeight - 1);
  if (!pixelsWanted_ || x0 > x1 || y0 > y1) return;
  dirty_ = true;
  work_ += static_cast<std::uint64_t>(x1 - x0 + 1) * static_cast<std::uint64_t>(y1 - y0 + 1);
  for (int y = y0; y <= y1; ++y) std::fill(row(y) + x0, row(y) + x1 + 1, static_cast<std::uint8_t>(colour & 15));
}

void RipRaster::putGlyph(int x, int y, const Glyph8x8& glyph, int fg, int bg) {
  if (!pixelsWanted_) return;
  // A glyph that crosses the screen's edge goes pixel by pixel through putScreen, which drops what
  // is outside and counts its own work. One that fits is written straight into the rows and
  // counted as 64 at once.
  if (x < 0 || y < 0 || x + 8 > kRipWidth || y + 8 > kRipHeight) {
    for (int r = 0; r < 8; ++r)
      for (int b = 0; b < 8; ++b)
        putScreen(x + b, y + r, (glyph[static_cast<std::size_t>(r)] >> (7 - b)) & 1 ? fg : bg);
    return;
  }
  dirty_ = true;
  work_ += 64;
  const auto on = static_cast<std::uint8_t>(fg & 15), off = static_cast<std::uint8_t>(bg & 15);
  for (int r = 0; r < 8; ++r) {
    std::uint8_t* out = row(y + r) + x;
    const unsigned bits = glyph[static_cast<std::size_t>(r)];
    for (int b = 0; b < 8; ++b) out[b] = (bits >> (7 - b)) & 1 ? on : off;
  }
}

void RipRaster::moveRowsUp(int x0, int y0, int x1, int y1, int by) {
  if (!pixelsWanted_ || x0 > x1) return;
  dirty_ = true;
  const auto width = static_cast<std::size_t>(x1 - x0 + 1);
  // The max keeps an empty range from turning into a huge unsigned number.
  work_ += width * static_cast<std::size_t>(std::max(y1 - y0 + 1, 0));
  // Rows must go from top to bottom, so that each is read before it is overwritten. With y0 = 0,
  // y1 = 3 and by = 1, row 1 goes to 0, 2 to 1 and 3 to 2. by must not be negative.
  for (int y = y0; y + by <= y1; ++y) std::memmove(row(y) + x0, row(y + by) + x0, width);
}

// --- the viewport ----------------------------------------------------------

void RipRaster::setViewport(const RipRect& r) {
  viewport_ = r;
  // As four zeros mean off, a viewport of just the pixel (0,0) cannot be set.
  viewportOn_ = !(r.x0 == 0 && r.y0 == 0 && r.x1 == 0 && r.y1 == 0);
}

bool RipRaster::inViewport(int gx, int gy) const {
  // The viewport may reach past the right or bottom edge of the screen, hence the second pair of
  // tests. The lower bounds rest on the viewport's corner alone, which must not be negative.
  return viewportOn_ && gx >= viewport_.x0 && gx <= viewport_.x1 && gy >= viewport_.y0 && gy <= viewport_.y1 &&
         gx < kRipWidth && gy < kRipHeight;
}

void RipRaster::eraseViewport() {
  if (!viewportOn_) return;
  drawn_ = true;
  fillScreen(viewport_, 0);
}

// --- viewport coordinates --------------------------------------------------

void RipRaster::plot(int x, int y, int colour, bool useWriteMode) {
  if (settled()) return;
  const int gx = viewport_.x0 + x, gy = viewport_.y0 + y;
  if (!inViewport(gx, gy)) return;
  // Only a point that lands inside the viewport counts as drawn, and it does so even when its
  // pixel is not wanted.
  drawn_ = true;
  if (!pixelsWanted_) return;
  dirty_ = true;
  ++work_;
  auto& p = pixels_[static_cast<std::size_t>(gy * kRipWidth + gx)];
  // XOR takes both the caller's consent and the pen's mode. Colour 12 over a pixel of 9 then gives
  // 5, and drawing it again brings back the 9.
  p = static_cast<std::uint8_t>((useWriteMode && xorMode_ ? (p ^ colour) : colour) & 15);
}

namespace {
// i * d / n rounded to the nearest integer (n > 0); a half goes away from
// zero when halvesAway, towards it otherwise.
int stepsAt(int i, int d, int n, bool halvesAway) {
  // Adding n before dividing by 2n rounds a half up, adding n - 1 leaves it down: for i = 1, d =
  // 1, n = 2 that is 4 / 4 = 1 against 3 / 4 = 0. The sign is put back afterwards, so that
  // negative slopes mirror positive ones.
  const int m = (2 * i * std::abs(d) + (halvesAway ? n : n - 1)) / (2 * n);
  return d < 0 ? -m : m;
}
}  // namespace

// The pixels do not depend on the order of the endpoints: a line is drawn
// from its top end (the left one when level), and a pixel exactly between
// two rows or columns takes the one farther from that end. The line style's
// bits run from that end too.
void RipRaster::line(int x0, int y0, int x1, int y1) {
  if (settled()) return;
  if (y0 > y1 || (y0 == y1 && x0 > x1)) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  segment(x0, y0, x1, y1, true);
}

void RipRaster::solidLine(int x0, int y0, int x1, int y1, int colour) {
  // line reads the pen from the members, so the pen is lent out for one call and then restored.
  // xorMode_ needs no saving, because segment plots in copy mode.
  const int keptColour = colour_, keptThickness = thickness_;
  const std::uint16_t keptPattern = linePattern_;
  colour_ = colour & 15;
  thickness_ = 1;
  linePattern_ = 0xFFFF;
  line(x0, y0, x1, y1);
  colour_ = keptColour;
  thickness_ = keptThickness;
  linePattern_ = keptPattern;
}

void RipRaster::segment(int x0, int y0, int x1, int y1, bool halvesAway) {
  const int dx = x1 - x0, dy = y1 - y0;
  // Stepping along the longer axis gives one position per column or row, so the line has no gaps.
  // From (0,0) to (4,2) the rows are 0, 1, 1, 2, 2 with halvesAway and 0, 0, 1, 1, 2 without.
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int n = std::max(std::abs(dx), std::abs(dy));
  // Only a thickness of exactly 3 widens the line, by one pixel to each side; other values draw it
  // thin.
  const int half = thickness_ == 3 ? 1 : 0;
  for (int i = 0; i <= n; ++i) {
    // The pattern repeats every 16 steps, and a gap skips the full width of a thick line.
    if (!((linePattern_ >> (i & 15)) & 1)) continue;
    const int x = x0 + (xMajor ? (dx < 0 ? -i : i) : stepsAt(i, dx, n, halvesAway));
    // A line of one point has n = 0 and counts as xMajor, so this is the one place where stepsAt
    // could divide by zero.
    const int y = y0 + (xMajor ? (n == 0 ? 0 : stepsAt(i, dy, n, halvesAway)) : (dy < 0 ? -i : i));
    // Terminals draw lines in copy mode whatever the write mode says.
    for (int t = -half; t <= half; ++t) {
      if (xMajor)
        plot(x, y + t, colour_, false);
      else
        plot(x + t, y, colour_, false);
    }
  }
}

void RipRaster::rectangle(const RipRect& r) {
  // Each side starts the line style afresh at its own top or left end, whatever order its corners
  // are given in, since line reorders them.
  line(r.x0, r.y0, r.x1, r.y0);
  line(r.x1, r.y0, r.x1, r.y1);
  line(r.x1, r.y1, r.x0, r.y1);
  line(r.x0, r.y1, r.x0, r.y0);
}

// The corners are not put in order here as fillRect does, so the caller must pass x0 <= x1 and y0
// <= y1. Corner pixels are plotted more than once, which copy mode makes harmless.
void RipRaster::outline(const RipRect& r, int colour) {
  if (settled()) return;
  for (int x = r.x0; x <= r.x1; ++x) {
    plot(x, r.y0, colour, false);
    plot(x, r.y1, colour, false);
  }
  for (int y = r.y0; y <= r.y1; ++y) {
    plot(r.x0, y, colour, false);
    plot(r.x1, y, colour, false);
  }
}

void RipRaster::solidRect(const RipRect& r, int colour) {
  if (settled() || !viewportOn_) return;
  // The pixels plot would reach: r in the viewport, on the screen.
  const RipRect g = r.moved(viewport_.x0, viewport_.y0);
  // The lower limits come from the viewport only; fillScreen cuts off what lies left of or above
  // the screen.
  const RipRect clipped{std::max(g.x0, viewport_.x0), std::max(g.y0, viewport_.y0),
                        std::min({g.x1, viewport_.x1, kRipWidth - 1}), std::min({g.y1, viewport_.y1, kRipHeight - 1})};
  if (clipped.empty()) return;
  drawn_ = true;
  fillScreen(clipped, colour);
}

void RipRaster::fillRect(RipRect r) {
  if (r.x0 > r.x1) std::swap(r.x0, r.x1);
  if (r.y0 > r.y1) std::swap(r.y0, r.y1);
  const RipRect g = r.moved(viewport_.x0, viewport_.y0);
  const int x0 = std::max({g.x0, viewport_.x0, 0}), x1 = std::min({g.x1, viewport_.x1, kRipWidth - 1});
  const int y0 = std::max({g.y0, viewport_.y0, 0}), y1 = std::min({g.y1, viewport_.y1, kRipHeight - 1});
  if (!viewportOn_ || x0 > x1 || y0 > y1) return;
  drawn_ = true;
  if (!pixelsWanted_) return;
  dirty_ = true;
  work_ += static_cast<std::uint64_t>(x1 - x0 + 1) * static_cast<std::uint64_t>(y1 - y0 + 1);
  for (int y = y0; y <= y1; ++y) {
    // The pattern is chosen by screen position, not by the rectangle's corner, so fills that touch
    // join without a seam. fillPolygon relies on this when it fills one row at a time.
    const std::uint8_t bits = fillPattern_[static_cast<std::size_t>(y & 7)];
    std::uint8_t* row = &pixels_[static_cast<std::size_t>(y * kRipWidth)];
    // Clear pattern bits write black instead of leaving the old pixel. At x = 10 the bit tested is
    // 7 - 2 = 5.
    for (int x = x0; x <= x1; ++x) row[x] = ((bits >> (7 - (x & 7))) & 1) ? static_cast<std::uint8_t>(fillColour_) : 0;
  }
}

void RipRaster::polygon(const std::vector<int>& points, bool closed, bool filled) {
  // points must hold at least the count, followed by two numbers for each point counted; the reads
  // below are not checked.
  const int count = points[0];
  if (settled() || count < 1) return;
  auto px = [&](int i) { return points[static_cast<std::size_t>(1 + 2 * i)]; };
  auto py = [&](int i) { return points[static_cast<std::size_t>(2 + 2 * i)]; };
  // The fill goes first, so that the outline stays on top of it.
  if (filled) fillPolygon(points);
  for (int i = 0; i + 1 < count; ++i) line(px(i), py(i), px(i + 1), py(i + 1));
  // A single point has no side to close, so it draws nothing.
  if (closed && count > 1) line(px(count - 1), py(count - 1), px(0), py(0));
}

// Even-odd fill of the polygon's inside, at pixel centres, over the rows
// the viewport shows; each row looks only at the edges that cross it.
void RipRaster::fillPolygon(const std::vector<int>& v) {
  struct Edge {
    int xTop, yTop, xBottom, yBottom;  // rows yTop up to yBottom - 1
  };
  const int count = v[0];
  std::vector<Edge> edges;
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    const int xa = v[static_cast<std::size_t>(1 + 2 * i)], ya = v[static_cast<std::size_t>(2 + 2 * i)];
    const int xb = v[static_cast<std::size_t>(1 + 2 * j)], yb = v[static_cast<std::size_t>(2 + 2 * j)];
    // Edges are stored from top to bottom, and level ones are left out because they cross no row.
    // As yBottom itself is excluded, a corner between two descending edges is counted once, which
    // keeps the crossings in pairs.
    if (ya < yb) edges.push_back({xa, ya, xb, yb});
    if (yb < ya) edges.push_back({xb, yb, xa, ya});
  }
  if (edges.empty() || !viewportOn_) return;
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.yTop < b.yTop; });
  int bottom = edges.front().yBottom;
  for (const Edge& e : edges) bottom = std::max(bottom, e.yBottom);
  const int first = std::max(edges.front().yTop, 0);
  // Rows are in viewport coordinates here, so the lowest visible screen row is converted by taking
  // off viewport_.y0. Columns are left to fillRect to clip.
  const int last = std::min(bottom, std::min(viewport_.y1, kRipHeight - 1) - viewport_.y0);
  std::vector<const Edge*> active;
  std::vector<int> xs;
  std::size_t next = 0;
  for (int y = first; y <= last; ++y) {
    while (next < edges.size() && edges[next].yTop <= y) active.push_back(&edges[next++]);
    // Removal has to follow admission: an edge that ends above the first visible row is admitted
    // and dropped in the same pass. active points into edges, which must not grow any more.
    std::erase_if(active, [y](const Edge* e) { return e->yBottom <= y; });
    xs.clear();
    // From the edge's top end, the division truncating towards zero.
    for (const Edge* e : active)
      xs.push_back(e->xTop + (y - e->yTop) * (e->xBottom - e->xTop) / (e->yBottom - e->yTop));
    std::sort(xs.begin(), xs.end());
    // Sorted crossings bound the inside in pairs, both ends included: crossings at 2, 5, 9 and 12
    // fill 2 to 5 and 9 to 12.
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) fillRect({xs[k], y, xs[k + 1], y});
  }
}

void RipRaster::bezier(const int* n) {
  if (settled()) return;
  // Zero segments become one, a straight line between the end points, which also avoids dividing
  // by zero.
  const int segments = std::max(n[8], 1);
  int lastX = n[0], lastY = n[1];
  for (int i = 1; i <= segments; ++i) {
    const double t = static_cast<double>(i) / segments, u = 1 - t;
    const double x = u * u * u * n[0] + 3 * u * u * t * n[2] + 3 * u * t * t * n[4] + t * t * t * n[6];
    const double y = u * u * u * n[1] + 3 * u * u * t * n[3] + 3 * u * t * t * n[5] + t * t * t * n[7];
    // Truncated towards zero, not rounded. At the last step t is exactly 1, so the curve ends on
    // n[6], n[7] itself.
    const int xi = static_cast<int>(x), yi = static_cast<int>(y);
    // Calling segment directly keeps the direction of travel, which line might reverse. The line
    // style starts again with each piece.
    segment(lastX, lastY, xi, yi, false);  // as a line from its start, halves kept near it
    lastX = xi;
    lastY = yi;
  }
}

void RipRaster::drawGlyphs(int x, int y, std::string_view text, const Font8x8& font, int size, int colour,
                           bool useWriteMode) {
  if (settled()) return;
  if (pixelsWanted_ && viewportOn_) {
    // What plot does for each set bit, with the viewport's bounds worked out once.
    const int left = viewport_.x0, right = std::min(viewport_.x1, kRipWidth - 1);
    const int top = viewport_.y0, bottom = std::min(viewport_.y1, kRipHeight - 1);
    const bool xorPixels = useWriteMode && xorMode_;
    for (unsigned char c : text) {
      const Glyph8x8& glyph = font[c];
      for (int r = 0; r < 8; ++r) {
        const unsigned bits = glyph[static_cast<std::size_t>(r)];
        if (bits == 0) continue;
        for (int sy = 0; sy < size; ++sy) {
          // Each glyph row covers size screen rows, and each bit size columns: at size 2, bit
          // column 3 fills x + 6 and x + 7.
          const int gy = top + y + r * size + sy;
          if (gy < top || gy > bottom) continue;
          std::uint8_t* line = row(gy);
          for (int b = 0; b < 8; ++b) {
            if (((bits >> (7 - b)) & 1) == 0) continue;
            for (int sx = 0; sx < size; ++sx) {
              const int gx = left + x + b * size + sx;
              if (gx < left || gx > right) continue;
              line[gx] = static_cast<std::uint8_t>((xorPixels ? (line[gx] ^ colour) : colour) & 15);
              // Set per pixel, so that text lying wholly outside the viewport does not count as
              // drawn.
              drawn_ = dirty_ = true;
            }
          }
        }
      }
      x += 8 * size;
    }
    return;
  }
  // Reached when pixels are not wanted or the viewport is off. In the first case the first plot to
  // hit the viewport settles the raster, and the remaining calls return at once.
  for (unsigned char c : text) {
    const Glyph8x8& glyph = font[c];
    for (int r = 0; r < 8; ++r)
      for (int b = 0; b < 8; ++b)
        if ((glyph[static_cast<std::size_t>(r)] >> (7 - b)) & 1)
          for (int sy = 0; sy < size; ++sy)
            for (int sx = 0; sx < size; ++sx) plot(x + b * size + sx, y + r * size + sy, colour, useWriteMode);
    x += 8 * size;
  }
}

// --- the clipboard ---------------------------------------------------------

void RipRaster::copyToClip(const RipRect& area) {
  const RipRect r = area.moved(viewport_.x0, viewport_.y0);
  // The area is placed relative to the viewport but checked against the screen, so it may reach
  // outside the viewport. One that leaves the screen keeps the earlier clipboard.
  if (r.empty() || r.x0 < 0 || r.y0 < 0 || r.x1 >= kRipWidth || r.y1 >= kRipHeight) return;
  Clip c;
  c.width = r.width();
  c.height = r.height();
  if (pixelsWanted_) work_ += static_cast<std::uint64_t>(c.width) * static_cast<std::uint64_t>(c.height);
  // Without pixels the size is still stored, as pasteClip needs the width to decide whether a
  // paste counts as drawn.
  if (pixelsWanted_)
    for (int y = r.y0; y <= r.y1; ++y) c.pixels.insert(c.pixels.end(), row(y) + r.x0, row(y) + r.x1 + 1);
  clip_ = std::move(c);
}

bool RipRaster::pasteClip(int x0, int y0, int mode) {
  if (!clip_) return true;
  if (mode > 4) return false;
  const int gx = viewport_.x0 + x0;
  // Too wide drops the paste whole: a width of 100 fits at column 540 but not at 541. Rows below
  // the viewport are merely clipped.
  if (gx + clip_->width > kRipWidth) return true;  // off the right edge: ignored
  drawn_ = true;
  // Must come before the loop, since a clipboard filled while pixels were not wanted has a size
  // but no pixels to read.
  if (!pixelsWanted_) return true;
  for (int y = 0; y < clip_->height; ++y)
    for (int x = 0; x < clip_->width; ++x) {
      const int sx = gx + x, sy = viewport_.y0 + y0 + y;
      if (!inViewport(sx, sy)) continue;
      const int c = clip_->pixels[static_cast<std::size_t>(y * clip_->width + x)];
      const int old = getScreen(sx, sy);
      // The mask is needed because ~ also sets the bits above the colour: NOT of 5 is 10.
      const int v = mode == 0 ? c : mode == 1 ? (old ^ c) : mode == 2 ? (old | c) : mode == 3 ? (old & c) : (~c & 15);
      putScreen(sx, sy, v);
    }
  drawn_ = true;
  return true;
}

}  // namespace talvor
