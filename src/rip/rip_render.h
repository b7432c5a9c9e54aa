#pragma once
// Draws RIP files as a RIP terminal shows them: a 640 x 350 screen of the
// 16 palette colours. A file's pages are the screens just before each scene
// reset (|*) that follows drawing, and the screen at the end of the file.
// Bytes in, pixels out: the same code serves the command line and windows.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rip/rip_button.h"
#include "rip/rip_font.h"
#include "rip/rip_raster.h"
#include "rip/rip_reader.h"
#include "rip/rip_undrawn.h"

namespace talvor {

// A button label drawn in font 0 on a screen, in screen coordinates: what a
// picture made of text cells needs to write it as characters, and to tell
// whether it fits its button.
struct RipDrawnLabel {
  std::string text;  // CP437 bytes
  RipRect face;      // the button's face
  RipPoint at;       // top-left corner of the first glyph
  int fontSize = 1;
  std::uint8_t colour = 0;      // palette index of the label
  std::uint8_t faceColour = 0;  // palette index of the face
  std::size_t line = 0;         // the line of the file with its |1U
};

// One screen: a palette index (0-15) per pixel, row by row, and the colour
// of each index as a number of the EGA's 64-colour master palette.
struct RipPicture {
  std::vector<std::uint8_t> pixels;  // kRipWidth * kRipHeight
  std::array<std::uint8_t, 16> palette{};
  std::size_t endLine = 0;            // the line of the file where this screen ends
  std::vector<RipDrawnLabel> labels;  // in the order drawn

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kRipWidth + x)]; }
  // 0xRRGGBB of the pixel.
  std::uint32_t rgbAt(int x, int y) const;
};

// 0xRRGGBB of master palette colour 0-63.
std::uint32_t egaMasterRgb(unsigned colour);
// The 16-colour palette after a reset: black, blue ... white.
const std::array<std::uint8_t, 16>& defaultRipPalette();

// A page as it ends, seen where the renderer keeps it: valid only during
// the call it is given to.
struct RipScreen {
  std::size_t number = 0;  // 1-based
  std::span<const std::uint8_t> pixels;
  const std::array<std::uint8_t, 16>& palette;
  std::size_t endLine = 0;
  std::span<const RipDrawnLabel> labels;
  RipPicture picture() const;  // a copy that outlives the call
};

// The drawing one file may cost: pixels written or looked at (RipRaster::
// pixelWork) of 16,384 whole screens. The 1,366 pages of the largest menu
// Make Rip writes (65,535 conferences) cost 3,136; a file of nothing but
// whole-screen flood fills (14 bytes each, each pixel counted three times)
// reaches the bound in 77 KB, after about 3 seconds.
inline constexpr std::uint64_t kRipDrawingScreens = 16384;
inline constexpr std::uint64_t kRipDrawingBound = kRipDrawingScreens * kRipWidth * kRipHeight;

// What to do with the pages while the renderer reads a file.
struct RipPageHandler {
  // Whether page n is wanted; the others are counted and cost far less
  // (unset: every page is).
  std::function<bool(std::size_t n)> wants;
  // Called as each wanted page ends; false stops the reading there.
  std::function<bool(const RipScreen&)> take;
  // Called when the drawing of the file reaches drawingBound, with the
  // line of the command that reached it: the reading stops there, and the
  // page being drawn is not handed on.
  std::function<void(std::size_t line)> overBound;
  std::uint64_t drawingBound = kRipDrawingBound;
};

// Reads the file through reader to its end (or until take says stop),
// handing on each page as it ends, in the PC's font unless another is given.
// Holds one screen, whatever the number of pages. Returns the number of
// pages read; undrawn lists what was left out up to there.
std::size_t renderRipStream(RipReader& reader, const RipPageHandler& handler, std::vector<RipUndrawn>* undrawn,
                            const Font8x8* font = nullptr);

struct RipRendering {
  std::vector<RipPicture> pages;
  std::vector<RipUndrawn> undrawn;  // in order of first appearance
};

// Every page of the file, in the PC's font unless another is given.
RipRendering renderRipPages(std::string_view bytes, const Font8x8* font = nullptr);

// Page n (1-based) only, drawing no further than its end; nullopt when the
// file has fewer pages. undrawn lists what was left out up to there.
std::optional<RipPicture> renderRipPage(std::string_view bytes, std::size_t n,
                                        std::vector<RipUndrawn>* undrawn = nullptr, const Font8x8* font = nullptr);

}  // namespace talvor
