#pragma once
// A text screen as the VGA shows it: 640 x 400 pixels, each of the 80 x 25
// cells 8 x 16 pixels of its CP437 glyph in the 8x16 font (vga_font.h), the
// glyph's pixels in the cell's foreground colour and the rest in its
// background.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rip/cell_picture.h"

namespace talvor {

inline constexpr int kTextScreenWidth = 640;
inline constexpr int kTextScreenHeight = 400;
inline constexpr int kTextCellHeight = 16;

// One PC colour (0-15) per pixel, row by row.
std::vector<std::uint8_t> textScreenPixels(const CellPicture& cells);

// 0xRRGGBB of the 16 PC colours (colour 6 brown, not dark yellow).
const std::array<std::uint32_t, 16>& pcColourRgb();

// The picture as a PNG file, each pixel K x K. Throws std::runtime_error
// when libpng fails.
std::string textScreenPng(const CellPicture& cells, int scale);

}  // namespace talvor
