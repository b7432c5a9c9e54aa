#pragma once
// The pixels of ellipses and their arcs, as offsets from the centre: what
// circles, ovals, arcs and pie slices are drawn from. The arithmetic is the
// one RIP terminals inherited from Borland's graphics library, so that the
// pixels are theirs: whole numbers throughout, sines from a table of whole
// degrees.
#include <vector>

#include "rip/rip_button.h"

namespace talvor {

// A circle of this radius on the EGA's 640 x 350 screen is an ellipse this
// many pixels high above its centre (RIP terminals' aspect correction):
// 0.775 r truncated, at least 1 for any radius above 0.
int ripCircleYRadius(int radius);

// The ellipse's pixels in the first quadrant (y upwards), from (a,0) to
// (0,b) in order, each once. A radius of 0 is taken as 1.
std::vector<RipPoint> ellipseQuadrant(int a, int b);

// Where whole degree `angle` (counterclockwise from 3 o'clock) meets the
// ellipse, y upwards: the radii times the table sine and cosine, rounded
// down. Arcs end there, and thick curves are drawn along these corners.
RipPoint ellipseCorner(int a, int b, int angle);

// The arc's pixels from start to end degrees, counterclockwise, y upwards;
// start > end runs through 0 degrees, 0 to 360 is the whole ellipse, any
// other arc that ends where it starts is empty. In the order along the arc.
std::vector<RipPoint> ellipseArc(int a, int b, int start, int end);

}  // namespace talvor
