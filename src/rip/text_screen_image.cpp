/*
 * Turns a grid of text cells into a picture in two stages: textScreenPixels() draws each glyph as
 * colour numbers, and textScreenPng() hands these to the PNG encoder with the RGB table from
 * pcColourRgb(). The pixels stay palette indexes until the encoder pairs them with that table.
 */
#include "rip/text_screen_image.h"

#include "rip/png_writer.h"
#include "rip/rip_render.h"
#include "rip/vga_font.h"

namespace talvor {

std::vector<std::uint8_t> textScreenPixels(const CellPicture& cells) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kTextScreenWidth * kTextScreenHeight));
  const Font8x16& font = vgaFont8x16();
  for (int row = 0; row < kCellRows; ++row)
    for (int col = 0; col < kCellColumns; ++col) {
      const Cell& cell = cells.at(row, col);
      const Glyph8x16& glyph = font[cell.ch];
      for (int y = 0; y < kTextCellHeight; ++y) {
        const std::uint8_t bits = glyph[static_cast<std::size_t>(y)];
        // The start of this glyph row in the picture: row 1, column 2, y 3 gives (16 + 3) * 640 +
        // 16 = 12176.
        std::uint8_t* line =
            &pixels[static_cast<std::size_t>((row * kTextCellHeight + y) * kTextScreenWidth + col * kCellWidth)];
        for (int x = 0; x < kCellWidth; ++x) line[x] = ((bits >> (7 - x)) & 1) ? cell.fg : cell.bg;
      }
    }
  return pixels;
}

const std::array<std::uint32_t, 16>& pcColourRgb() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::array<std::uint32_t, 16> rgb = [] {
    std::array<std::uint32_t, 16> out{};
    const auto& palette = defaultRipPalette();  // the EGA's default: the same 16 colours
    for (std::size_t i = 0; i < 16; ++i) out[i] = egaMasterRgb(palette[i]);
    return out;
  }();
  return rgb;
}

std::string textScreenPng(const CellPicture& cells, int scale) {
  const auto& rgb = pcColourRgb();
  return encodeIndexedPng(kTextScreenWidth, kTextScreenHeight, textScreenPixels(cells), rgb, scale);
}

}  // namespace talvor
