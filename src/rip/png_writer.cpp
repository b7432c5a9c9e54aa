#include "rip/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <stdexcept>
#include <vector>

namespace talvor {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  bool appended = true;
  try {
    out->append(reinterpret_cast<const char*>(data), length);
  } catch (...) {
    appended = false;  // no C++ exception may cross libpng
  }
  // Outside the handler: libpng leaves by longjmp, which must not skip the
  // end of a caught exception.
  if (!appended) png_error(png, "out of memory");
}

void noFlush(png_structp) {}
void noWarning(png_structp, png_const_charp) {}

// The buffers of one picture, all made before libpng may jump.
struct PictureBuffers {
  std::vector<png_color> colours;
  std::vector<png_byte> row, packed;
};

// Every libpng call of one picture; false when libpng reported an error.
// libpng reports it by jumping back to the setjmp here, so nothing in this
// frame has a destructor the jump would skip, and no local set after the
// setjmp is read after the jump.
template <typename MakeRow>
bool writePicture(png_structp png, png_infop info, png_uint_32 width, int height, int scale, int depth,
                  std::string* out, PictureBuffers& buffers, MakeRow& makeRow) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, appendBytes, noFlush);
  png_set_IHDR(png, info, width, static_cast<png_uint_32>(height * scale), depth, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Runs of one colour are what these pictures are made of: run-length
  // deflate at its fastest, rows unfiltered, packs them nearly as small as
  // the default does, several times faster.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_set_compression_strategy(png, Z_RLE);
  png_set_PLTE(png, info, buffers.colours.data(), static_cast<int>(buffers.colours.size()));
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    makeRow(y, buffers.row);
    png_bytep rowBytes = buffers.row.data();
    if (depth == 4) {
      const std::size_t n = buffers.row.size();
      for (std::size_t i = 0; i < buffers.packed.size(); ++i)
        buffers.packed[i] =
            static_cast<png_byte>(buffers.row[2 * i] << 4 | (2 * i + 1 < n ? buffers.row[2 * i + 1] : 0));
      rowBytes = buffers.packed.data();
    }
    for (int k = 0; k < scale; ++k) png_write_row(png, rowBytes);
  }
  png_write_end(png, info);
  return true;
}

// Writes rows made by makeRow(sourceRow, out) once per output row.
template <typename MakeRow>
std::string encode(int width, int height, int scale, std::span<const std::uint32_t> palette, MakeRow makeRow) {
  if (width <= 0 || height <= 0 || scale < 1) throw std::runtime_error("bad picture size");
  std::string out;
  const auto w = static_cast<png_uint_32>(width * scale);
  PictureBuffers buffers;
  for (std::uint32_t c : palette)
    buffers.colours.push_back(
        {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
  // Up to 16 colours go 4 bits a pixel: half the bytes to compress.
  const int depth = palette.size() <= 16 ? 4 : 8;
  buffers.row.resize(static_cast<std::size_t>(w));
  if (depth == 4) buffers.packed.resize((buffers.row.size() + 1) / 2);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, noWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("out of memory");
  }
  const bool written = writePicture(png, info, w, height, scale, depth, &out, buffers, makeRow);
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::runtime_error("cannot encode the PNG picture");
  return out;
}

}  // namespace

std::string encodeIndexedPng(int width, int height, std::span<const std::uint8_t> pixels,
                             std::span<const std::uint32_t> palette, int scale) {
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) || palette.empty() ||
      palette.size() > 256)
    throw std::runtime_error("bad picture size");
  for (std::uint8_t p : pixels)
    if (p >= palette.size()) throw std::runtime_error("pixel outside the palette");
  return encode(width, height, scale, palette, [&](int y, std::vector<png_byte>& row) {
    const std::uint8_t* src = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    if (scale == 1) {
      std::copy_n(src, width, row.begin());
      return;
    }
    std::size_t o = 0;
    for (int x = 0; x < width; ++x)
      for (int k = 0; k < scale; ++k) row[o++] = src[x];
  });
}

}  // namespace talvor
