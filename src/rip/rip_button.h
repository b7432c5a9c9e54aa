#pragma once
// Where a RIP button (|1U) and its label lie under the current button style
// (|1B), as RIP terminals place them. Shared by the checker and the renderer.
#include <string>
#include <string_view>

namespace talvor {

// A rectangle of pixels, both corners included.
struct RipRect {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
  bool empty() const { return x1 < x0 || y1 < y0; }
  bool overlaps(const RipRect& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  RipRect grown(int n) const { return {x0 - n, y0 - n, x1 + n, y1 + n}; }
  RipRect moved(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

namespace ripflag {
// |1B <flags>
inline constexpr int kClipboard = 1, kInvertable = 2, kResetScreen = 4, kChisel = 8, kRecess = 16, kDropShadow = 32,
                     kAutoClip = 64, kIcon = 128, kPlain = 256, kBevel = 512, kMouse = 1024, kUnderline = 2048,
                     kHotIcons = 4096, kAdjustCentring = 8192, kRadio = 16384, kSunken = 32768;
// |1B <flags2>
inline constexpr int kCheckBox = 1, kHighlightHotkey = 2, kExplode = 4, kLeftJustify = 8, kRightJustify = 16;
}  // namespace ripflag

enum class LabelOrientation { Above = 0, Left = 1, Centre = 2, Right = 3, Below = 4 };

// The 15 numbers of |1B.
struct RipButtonStyle {
  int width = 0, height = 0, orientation = 2, flags = 0, bevel = 0;
  int labelColour = 15, shadowColour = 0, brightColour = 15, darkColour = 8, surfaceColour = 7;
  int group = 0, flags2 = 0, underlineColour = 15, cornerColour = 7;
  bool has(int flag) const { return (flags & flag) != 0; }
  bool has2(int flag) const { return (flags2 & flag) != 0; }
};
RipButtonStyle buttonStyleFrom(const int* numbers);  // the |1B numbers in order

struct RipButtonBox {
  RipRect face;   // the base image
  RipRect image;  // with the bevel: the button and its mouse field
  RipRect whole;  // with the recess too: every pixel it draws
};
// A fixed-size style (width and height both set) puts the face at
// x0..x0+w-1, y0..y0+h-1; otherwise it covers x0..x1-1, y0..y1-1.
RipButtonBox buttonBox(const RipButtonStyle& style, int x0, int y0, int x1, int y1);

// Whether the button has a face for the terminal to draw: one of at least
// a pixel, one of no width or no height inside a bevel (terminals draw the
// bevel alone), or any icon button's (its size comes from the icon file).
bool buttonHasFace(const RipButtonStyle& style, const RipButtonBox& box);

// The icon file a button's icon block names: ".ICN" is added when it has
// no extension.
std::string iconFileName(std::string_view block);

// Width in pixels of a label in font 0 at this size.
inline int labelWidth(std::string_view label, int fontSize) { return static_cast<int>(label.size()) * 8 * fontSize; }

// Top-left corner of a label of that width in font 0, for a label in the
// centre (centred, or 10 pixels in from the left or right edge, 20 with the
// chisel; vertically centred on the glyphs above the baseline, or on the
// whole cell with the adjusted centring flag).
struct RipPoint {
  int x = 0, y = 0;
};
RipPoint centreLabelPlace(const RipButtonStyle& style, const RipRect& face, int labelWidthPixels, int fontSize);

// The chisel's inset from the face edges for a face of that height.
RipPoint chiselInset(int faceHeight);

}  // namespace talvor
