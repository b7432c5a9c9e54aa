#pragma once
// The pixels of ellipses and their arcs, as offsets from the centre: what
// circles, ovals, arcs and pie slices are drawn from.
#include <vector>

#include "rip/rip_button.h"

namespace talvor {

// A circle of this radius on the EGA's 640 x 350 screen is an ellipse this
// many pixels high above its centre (RIP terminals' aspect correction):
// 0.775 r truncated, at least 1 for any radius above 0.
int ripCircleYRadius(int radius);

// The ellipse's pixels in the first quadrant (y upwards), from (a,0) to
// (0,b) in order, each once: the midpoint rule, one pixel per step.
std::vector<RipPoint> ellipseQuadrant(int a, int b);

// Where angle (degrees, counterclockwise from 3 o'clock) meets the ellipse,
// y upwards, rounded to the pixel.
RipPoint ellipsePoint(int a, int b, int angle);

// The corner at whole degree `angle` of the polygon that thick curves are
// drawn along: the point on the ellipse, y upwards, each coordinate rounded
// down (a value that is whole in exact arithmetic stays whole).
RipPoint ellipseCorner(int a, int b, int angle);

// The arc's pixels from start to end degrees, counterclockwise, y upwards;
// start > end runs through 0 degrees, 0 to 360 is the whole ellipse. In
// the order along the arc.
std::vector<RipPoint> ellipseArc(int a, int b, int start, int end);

}  // namespace talvor
