/*
 * Turns the numbers of a button style and a button's corners into the pixel rectangles the checker
 * and renderer share, and works out where its label goes. The style is read first, buttonBox
 * builds on it, and the face that comes out is what the label placement takes.
 */
#include "rip/rip_button.h"

namespace talvor {

// Reads n[0] to n[13], so the array must hold at least 14 numbers. Colours keep their low four
// bits: 17 becomes 1.
RipButtonStyle buttonStyleFrom(const int* n) {
  RipButtonStyle s;
  s.width = n[0];
  s.height = n[1];
  s.orientation = n[2];
  s.flags = n[3];
  s.bevel = n[4];
  s.labelColour = n[5] & 15;
  s.shadowColour = n[6] & 15;
  s.brightColour = n[7] & 15;
  s.darkColour = n[8] & 15;
  s.surfaceColour = n[9] & 15;
  s.group = n[10];
  s.flags2 = n[11];
  s.underlineColour = n[12] & 15;
  s.cornerColour = n[13] & 15;
  return s;
}

RipButtonBox buttonBox(const RipButtonStyle& style, int x0, int y0, int x1, int y1) {
  RipButtonBox box;
  if (style.width > 0 && style.height > 0)
    box.face = {x0, y0, x0 + style.width - 1, y0 + style.height - 1};
  else
    box.face = {x0, y0, x1 - 1, y1 - 1};
  // Each rectangle grows from the one before: a face of x 10-19 with bevel 3 and a recess gives
  // image 7-22 and whole 5-24.
  box.image = style.has(ripflag::kBevel) ? box.face.grown(style.bevel) : box.face;
  box.whole = style.has(ripflag::kRecess) ? box.image.grown(2) : box.image;
  return box;
}

// With no fixed size, x1 equal to x0 gives width 0, which a bevel can still surround; x1 one less
// gives -1 and fails.
bool buttonHasFace(const RipButtonStyle& style, const RipButtonBox& box) {
  if (style.has(ripflag::kIcon) || !box.face.empty()) return true;
  const bool flat = box.face.width() >= 0 && box.face.height() >= 0;
  return flat && style.has(ripflag::kBevel) && style.bevel > 0;
}

std::string iconFileName(std::string_view block) {
  std::string name(block);
  const std::size_t slash = name.find_last_of("\\/:");
  // The dot is sought after the last separator, so one in a directory name does not count as an
  // extension.
  if (name.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) name += ".ICN";
  return name;
}

RipPoint centreLabelPlace(const RipButtonStyle& style, const RipRect& face, int labelWidthPixels, int fontSize) {
  // Font 0 is 7 rows down to its baseline, 8 with the descenders.
  const int height = (style.has(ripflag::kAdjustCentring) ? 8 : 7) * fontSize;
  const int indent = style.has(ripflag::kChisel) ? 20 : 10;
  RipPoint p;
  if (style.has2(ripflag::kLeftJustify))
    p.x = face.x0 + indent;
  else if (style.has2(ripflag::kRightJustify))
    p.x = face.x1 + 1 - indent - labelWidthPixels;
  else
    p.x = face.x0 + (face.width() - labelWidthPixels) / 2;
  // A 20-row face at size 1 leaves 13 rows over, so the label starts 6 rows down.
  p.y = face.y0 + (face.height() - height) / 2;
  return p;
}

// The limits are exclusive: height 24 gives {3, 2}, height 25 gives {4, 3}.
RipPoint chiselInset(int h) {
  if (h < 12) return {1, 1};
  if (h < 25) return {3, 2};
  if (h < 40) return {4, 3};
  if (h < 75) return {6, 5};
  if (h < 150) return {7, 5};
  if (h < 200) return {8, 6};
  if (h < 250) return {10, 7};
  if (h < 300) return {11, 8};
  return {13, 9};
}

}  // namespace talvor
