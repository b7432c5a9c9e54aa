#include "rip/rip_ellipse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace talvor {
namespace {

// sin(d) for whole degrees 0..90 as the terminals hold it: times 32768,
// rounded down (sin 30 is exactly a half; the slack keeps it so).
const std::array<int, 91>& sineTable() {
  static const std::array<int, 91> table = [] {
    std::array<int, 91> t{};
    for (int d = 0; d < 90; ++d)
      t[d] = static_cast<int>(std::floor(32768 * std::sin(d * std::numbers::pi / 180) + 1e-9));
    t[90] = 32768;
    return t;
  }();
  return table;
}

// The table's sine of any whole degree, times 32768.
int tableSine(int degrees) {
  int d = degrees % 360;
  if (d < 0) d += 360;
  const bool negative = d > 180;
  if (negative) d -= 180;
  if (d > 90) d = 180 - d;
  return negative ? -sineTable()[d] : sineTable()[d];
}

// r * sine / 32768, rounded down.
int scaled(int r, int sine) {
  const std::int64_t product = std::int64_t{r} * sine;
  return static_cast<int>(product >= 0 ? product / 32768 : -((-product + 32767) / 32768));
}

// Where a pixel lies along the ellipse, rising counterclockwise from 3
// o'clock: not an angle but x and y added with quadrant offsets, which is
// how the terminals tell whether a pixel belongs to an arc.
int placeAlong(const RipPoint& p) {
  if (p.x >= 0) return p.y >= 0 ? p.y - p.x : 6000 + p.x + p.y;
  return p.y >= 0 ? 2000 - p.x - p.y : 4000 + p.x - p.y;
}

}  // namespace

int ripCircleYRadius(int radius) {
  // Truncated, but a circle of radius 1 is still four pixels round its
  // centre in the terminals, not a line.
  return radius > 0 ? std::max(radius * 775 / 1000, 1) : 0;
}

std::vector<RipPoint> ellipseQuadrant(int a, int b) {
  a = std::max(a, 1);
  b = std::max(b, 1);
  // The ellipse P x^2 + Q y^2 = R, its weights scaled by a hundred and
  // truncated as the terminals do: the truncation is what makes their
  // circles a shade taller than exact ones.
  const std::int64_t longer = std::max(a, b);
  const std::int64_t r = 100 * longer * longer;
  const std::int64_t p = r / a / a, q = r / b / b;
  const auto f = [&](std::int64_t x, std::int64_t y) { return p * x * x + q * y * y - r; };
  std::vector<RipPoint> top;  // from (0,b) towards (a,0)
  std::int64_t x = 0, y = b;
  // Where x moves faster: step down when the two candidates' errors
  // together are not below zero.
  do {
    top.push_back({static_cast<int>(x), static_cast<int>(y)});
    if (f(x + 1, y) + f(x + 1, y - 1) >= 0) --y;
    ++x;
  } while (p * x < q * y);
  // Where y moves faster: step out when half the step's cost (rounded
  // down) does not carry the error past the next row's.
  while (y >= 0) {
    top.push_back({static_cast<int>(x), static_cast<int>(y)});
    if (p * (2 * x + 1) / 2 + f(x, y) <= q * (2 * y - 1)) ++x;
    --y;
  }
  std::reverse(top.begin(), top.end());
  return top;
}

RipPoint ellipseCorner(int a, int b, int angle) {
  return {scaled(a, tableSine(angle + 90)), scaled(b, tableSine(angle))};
}

std::vector<RipPoint> ellipseArc(int a, int b, int start, int end) {
  std::vector<RipPoint> out;
  const bool whole = start == 0 && end == 360;
  if (!whole && start % 360 == end % 360) return out;
  // The arc's ends as places along the ellipse; an end at or before the
  // start runs through 3 o'clock.
  const int from = placeAlong(ellipseCorner(a, b, start)), to = placeAlong(ellipseCorner(a, b, end));
  const bool wraps = to <= from;
  const auto inside = [&](const RipPoint& p) {
    const int at = placeAlong(p);
    return wraps ? at >= from || at <= to : at >= from && at <= to;
  };
  const std::vector<RipPoint> q = ellipseQuadrant(a, b);
  // Counterclockwise round the four quadrants, each pixel once.
  const auto add = [&](RipPoint p) {
    if (inside(p) && (out.empty() || out.back().x != p.x || out.back().y != p.y)) out.push_back(p);
  };
  for (const RipPoint& p : q) add(p);
  for (auto it = q.rbegin(); it != q.rend(); ++it) add({-it->x, it->y});
  for (const RipPoint& p : q) add({-p.x, -p.y});
  for (auto it = q.rbegin(); it != q.rend(); ++it) add({it->x, -it->y});
  // A closed ellipse ends where it began.
  if (out.size() > 1 && out.front().x == out.back().x && out.front().y == out.back().y) out.pop_back();
  // A run through 3 o'clock begins part way round.
  if (wraps && !whole) {
    const auto first = std::find_if(out.begin(), out.end(), [&](const RipPoint& p) { return placeAlong(p) >= from; });
    std::rotate(out.begin(), first, out.end());
  }
  return out;
}

}  // namespace talvor
