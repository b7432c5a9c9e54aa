// The flood fill of RipRaster: a scanline fill, each row's run of pixels
// taken whole, so that its cost is the size of the area it fills.
#include <algorithm>
#include <utility>
#include <vector>

#include "rip/rip_raster.h"

namespace talvor {

void RipRaster::floodFill(int x, int y, int border) {
  const int gx = viewport_.x0 + x, gy = viewport_.y0 + y;
  if (settled() || !inViewport(gx, gy)) return;
  if (!pixelsWanted_) {
    // Nothing drawn yet: every pixel is still black.
    if (border != 0) drawn_ = true;
    return;
  }
  if (getScreen(gx, gy) == border) return;
  dirty_ = true;
  const int left = viewport_.x0, right = std::min(viewport_.x1, kRipWidth - 1);
  const int top = viewport_.y0, bottom = std::min(viewport_.y1, kRipHeight - 1);
  if (fillStamps_.empty()) fillStamps_.assign(pixels_.size(), 0);
  if (++fillStamp_ == 0) {  // the stamps wrapped round: start them again
    std::fill(fillStamps_.begin(), fillStamps_.end(), 0);
    fillStamp_ = 1;
  }
  const auto at = [](int px, int py) { return static_cast<std::size_t>(py * kRipWidth + px); };
  // Not reached yet and not the border (filled pixels may take its colour).
  const auto open = [&](int px, int py) {
    return fillStamps_[at(px, py)] != fillStamp_ && pixels_[at(px, py)] != border;
  };
  std::vector<std::pair<int, int>> seeds{{gx, gy}};
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!open(sx, sy)) continue;
    int x0 = sx, x1 = sx;
    while (x0 > left && open(x0 - 1, sy)) --x0;
    while (x1 < right && open(x1 + 1, sy)) ++x1;
    const std::uint8_t bits = fillPattern_[static_cast<std::size_t>(sy & 7)];
    // Each pixel is looked at again from the rows above and below.
    work_ += 3 * static_cast<std::uint64_t>(x1 - x0 + 1);
    for (int px = x0; px <= x1; ++px) {
      fillStamps_[at(px, sy)] = fillStamp_;
      pixels_[at(px, sy)] = ((bits >> (7 - (px & 7))) & 1) ? static_cast<std::uint8_t>(fillColour_) : 0;
    }
    // One seed for each run of open pixels above and below, found away
    // from the viewport's side columns.
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < top || ny > bottom) continue;
      bool inRun = false;
      for (int px = std::max(x0, left + 1); px <= std::min(x1, right - 1); ++px) {
        const bool o = open(px, ny);
        if (o && !inRun) seeds.emplace_back(px, ny);
        inRun = o;
      }
    }
  }
  drawn_ = true;
}

}  // namespace talvor
