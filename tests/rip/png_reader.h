/*
 * Decodes a PNG held in memory: decodePng gives libpng a Source cursor over the string, readBytes
 * serves its read requests from there, and the transforms set before the rows are read bring them
 * to three bytes a pixel.
 */
#pragma once
// Reads a PNG file into 8-bit RGB pixels with libpng (tests only).
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace talvor::test {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel
  // Packs a pixel as 0xRRGGBB, so bytes FF 80 00 give 0xFF8000; x and y are not checked and must
  // lie inside the picture.
  std::uint32_t at(int x, int y) const {
    const std::uint8_t* p = &rgb[static_cast<std::size_t>((y * width + x) * 3)];
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  }
};

namespace detail {
struct Source {
  const std::string* bytes;
  std::size_t pos;
};
inline void readBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* s = static_cast<Source*>(png_get_io_ptr(png));
  // png_error does not return: it jumps to the setjmp in decodePng, so a file cut short gives
  // nullopt.
  if (s->pos + n > s->bytes->size()) png_error(png, "truncated");
  std::copy_n(s->bytes->data() + s->pos, n, out);
  s->pos += n;
}
}  // namespace detail

// Any colour type and depth, expanded to 8-bit RGB; nullopt if it is no PNG.
inline std::optional<RgbImage> decodePng(const std::string& bytes) {
  RgbImage image;
  std::vector<png_bytep> rows;
  detail::Source source{&bytes, 0};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return std::nullopt;
  }
  png_set_read_fn(png, &source, detail::readBytes);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  // Must follow the png_set_ calls, so that info describes the converted rows.
  png_read_update_info(png, info);
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  image.rgb.resize(static_cast<std::size_t>(image.width * image.height * 3));
  // The pointers go into image.rgb, so they are taken after the resize that may move it.
  for (int y = 0; y < image.height; ++y) rows.push_back(&image.rgb[static_cast<std::size_t>(y * image.width * 3)]);
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return image;
}

}  // namespace talvor::test
