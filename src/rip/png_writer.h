#pragma once
// PNG files in memory, with libpng: an indexed picture (one palette index
// per pixel), each pixel scaled up to K x K.
#include <cstdint>
#include <span>
#include <string>

namespace talvor {

// pixels: width * height palette indices; palette: 0xRRGGBB per index (at
// most 256). Throws std::runtime_error if libpng fails.
std::string encodeIndexedPng(int width, int height, std::span<const std::uint8_t> pixels,
                             std::span<const std::uint32_t> palette, int scale = 1);

}  // namespace talvor
