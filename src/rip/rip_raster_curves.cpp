// The curved shapes of RipRaster: arcs, ellipses and pie slices.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "rip/rip_ellipse.h"
#include "rip/rip_raster.h"

namespace talvor {

void RipRaster::curve(int cx, int cy, int start, int end, int a, int b) {
  const int spread = thickness_ == 3 ? 1 : 0;
  for (int d = -spread; d <= spread; ++d)
    for (const RipPoint& p : talvor::ellipseArc(a + d, b + d, start, end)) plot(cx + p.x, cy - p.y, colour_, false);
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
  line(cx, cy, cx + arc.front().x, cy - arc.front().y);
  line(cx, cy, cx + arc.back().x, cy - arc.back().y);
  linePattern_ = pattern;
}

}  // namespace talvor
