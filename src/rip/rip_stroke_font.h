#pragma once
// Text in RIP's scalable stroke fonts (|Y fonts 1-10), drawn with the
// Hershey fonts standing in for the terminals' own: the same size and
// direction, letters of another design (an approximation).
#include <string_view>
#include <vector>

namespace talvor {

inline constexpr int kStrokeFonts = 10;  // fonts 1-10

struct StrokeSegment {
  int x0, y0, x1, y1;
};

// The lines of the text in font 1-10 at size 1-10 with the top-left corner
// of its first letter at (x,y): direction 0 runs right, 1 runs up (the
// letters turned a quarter left). Bytes outside 32-126 are spaces.
std::vector<StrokeSegment> strokeText(int font, int size, int direction, int x, int y, std::string_view text);

// How far the text reaches along its direction, in pixels.
int strokeTextLength(int font, int size, std::string_view text);

}  // namespace talvor
