// The curved shapes of RipRaster: arcs, ellipses and pie slices.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "rip/rip_ellipse.h"
#include "rip/rip_raster.h"

namespace talvor {

void RipRaster::curve(int cx, int cy, int start, int end, int a, int b) {
  if (thickness_ != 3) {
    for (const RipPoint& p : talvor::ellipseArc(a, b, start, end)) plot(cx + p.x, cy - p.y, colour_, false);
    return;
  }
  // Thick curves are thick lines between the curve's points at every whole
  // degree, as the terminals draw them; one that ends where it starts goes
  // all the way round.
  const int from = start % 360;
  int to = end % 360;
  if (to <= from) to += 360;
  const std::uint16_t pattern = linePattern_;
  linePattern_ = 0xFFFF;  // curves ignore the line style
  RipPoint last = talvor::ellipseCorner(a, b, from);
  for (int t = from + 1; t <= to; ++t) {
    const RipPoint p = talvor::ellipseCorner(a, b, t);
    line(cx + last.x, cy - last.y, cx + p.x, cy - p.y);
    last = p;
  }
  linePattern_ = pattern;
}

void RipRaster::ellipseArc(int cx, int cy, int start, int end, int a, int b) { curve(cx, cy, start, end, a, b); }

void RipRaster::fillRows(const std::vector<RipPoint>& outline) {
  std::map<int, std::pair<int, int>> rows;  // y -> leftmost, rightmost x
  for (const RipPoint& p : outline) {
    auto [it, added] = rows.try_emplace(p.y, p.x, p.x);
    if (!added) it->second = {std::min(it->second.first, p.x), std::max(it->second.second, p.x)};
  }
  for (const auto& [y, span] : rows) fillRect({span.first, y, span.second, y});
}

void RipRaster::filledEllipse(int cx, int cy, int a, int b) {
  std::vector<RipPoint> outline;
  for (const RipPoint& p : talvor::ellipseArc(a, b, 0, 360)) outline.push_back({cx + p.x, cy - p.y});
  fillRows(outline);
  curve(cx, cy, 0, 360, a, b);
}

void RipRaster::pieSlice(int cx, int cy, int start, int end, int a, int b) {
  // A start past the end gives the slice between the two angles, as
  // RIPterm draws it (from the end to the start).
  if (start > end) std::swap(start, end);
  const std::vector<RipPoint> arc = talvor::ellipseArc(a, b, start, end);
  if (arc.empty()) return;
  // The slice as a polygon: the centre, then the arc in order.
  std::vector<int> polygon{static_cast<int>(arc.size()) + 1, cx, cy};
  for (const RipPoint& p : arc) {
    polygon.push_back(cx + p.x);
    polygon.push_back(cy - p.y);
  }
  fillPolygon(polygon);
  curve(cx, cy, start, end, a, b);
  const std::uint16_t pattern = linePattern_;
  linePattern_ = 0xFFFF;  // the radii ignore the line style
  // The radii end where the angles meet the ellipse, rounded down.
  const RipPoint first = talvor::ellipseCorner(a, b, start), last = talvor::ellipseCorner(a, b, end);
  line(cx, cy, cx + first.x, cy - first.y);
  line(cx, cy, cx + last.x, cy - last.y);
  linePattern_ = pattern;
}

}  // namespace talvor
