#include "rip/rip_ellipse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace talvor {
namespace {

// The parametric angle of a pixel, 0 up to 360 degrees: the angle of the
// point on the circle that the ellipse's scaling takes to it.
double parametricAngle(const RipPoint& p, int a, int b) {
  const double t =
      std::atan2(b == 0 ? 0.0 : p.y / static_cast<double>(b), a == 0 ? 0.0 : p.x / static_cast<double>(a)) * 180 /
      std::numbers::pi;
  return t < 0 ? t + 360 : t;
}

}  // namespace

int ripCircleYRadius(int radius) {
  // Truncated, but a circle of radius 1 is still four pixels round its
  // centre in the terminals, not a line.
  return radius > 0 ? std::max(radius * 775 / 1000, 1) : 0;
}

std::vector<RipPoint> ellipseQuadrant(int a, int b) {
  std::vector<RipPoint> top;  // from (0,b) towards (a,0)
  if (a <= 0 || b <= 0) {
    for (int x = 0; x <= std::max(a, 0); ++x) top.push_back({x, 0});
    for (int y = 1; y <= std::max(b, 0); ++y) top.push_back({0, y});
    if (a > 0) std::reverse(top.begin(), top.end());
    return top;
  }
  // Decisions in whole numbers: four times the ellipse's function at the
  // midpoint between the two candidate pixels.
  const std::int64_t a2 = std::int64_t{a} * a, b2 = std::int64_t{b} * b;
  std::int64_t x = 0, y = b;
  // The part where x moves faster: is (x+1, y-1/2) outside?
  while (b2 * x < a2 * y) {
    top.push_back({static_cast<int>(x), static_cast<int>(y)});
    const std::int64_t d = 4 * b2 * (x + 1) * (x + 1) + a2 * (2 * y - 1) * (2 * y - 1) - 4 * a2 * b2;
    if (d >= 0) --y;
    ++x;
  }
  // The part where y moves faster: is (x+1/2, y-1) inside?
  while (y >= 0) {
    top.push_back({static_cast<int>(x), static_cast<int>(y)});
    const std::int64_t d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    if (d < 0) ++x;
    --y;
  }
  std::reverse(top.begin(), top.end());
  return top;
}

RipPoint ellipsePoint(int a, int b, int angle) {
  const double t = angle * std::numbers::pi / 180;
  return {static_cast<int>(std::lround(a * std::cos(t))), static_cast<int>(std::lround(b * std::sin(t)))};
}

RipPoint ellipseCorner(int a, int b, int angle) {
  const double t = angle * std::numbers::pi / 180;
  // sin 30 degrees is a hair under 0.5 in doubles; the terminals' is not.
  constexpr double kSlack = 1e-9;
  return {static_cast<int>(std::floor(a * std::cos(t) + kSlack)),
          static_cast<int>(std::floor(b * std::sin(t) + kSlack))};
}

std::vector<RipPoint> ellipseArc(int a, int b, int start, int end) {
  std::vector<RipPoint> out;
  if (start == end) return out;
  const bool whole = start % 360 == end % 360;
  const double s = start % 360, e = end % 360 == 0 ? 360 : end % 360;
  const auto inside = [&](const RipPoint& p) {
    if (whole) return true;
    const double t = parametricAngle(p, a, b);
    return s <= e ? t >= s && t <= e : t >= s || t <= e;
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
  // With start > end the run through 0 degrees begins part way round.
  if (!whole && s > e) {
    const auto first = std::find_if(out.begin(), out.end(), [&](const RipPoint& p) {
      const double t = parametricAngle(p, a, b);
      return t >= s;
    });
    std::rotate(out.begin(), first, out.end());
  }
  return out;
}

}  // namespace talvor
