// The renderer on any bytes, read as preview reads a file: streamed a few
// bytes at a time. Properties: the same pages as drawn from memory; a page
// drawn alone (those before it only counted) is that page; no page past
// the last; every pixel a palette index; and, timed (bench/fuzz_time.sh),
// the four drawings take at most 100 milliseconds per KB (a command of a
// few bytes may paint the whole screen, a flood fill included).
#include <algorithm>
#include <chrono>
#include <cstdint>

#include "fuzz_support.h"
#include "rip/rip_render.h"
#include "rip/trickle_pieces.h"

using namespace talvor;

namespace talvor {
// The fuzz build has no font table: each glyph is the bits of its code,
// so that every text draws pixels.
const Font8x8& pcFont8x8() {
  static const Font8x8 font = [] {
    Font8x8 f{};
    for (std::size_t c = 0; c < f.size(); ++c)
      for (std::size_t r = 0; r < 8; ++r) f[c][r] = static_cast<std::uint8_t>(r % 2 == 0 ? c : ~c);
    return f;
  }();
  return font;
}
}  // namespace talvor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto start = std::chrono::steady_clock::now();
  const RipRendering all = renderRipPages(bytes);
  FUZZ_CHECK(!all.pages.empty(), "no page");
  for (const RipPicture& p : all.pages) {
    FUZZ_CHECK(p.pixels.size() == static_cast<std::size_t>(kRipWidth * kRipHeight), "a screen of another size");
    FUZZ_CHECK(std::all_of(p.pixels.begin(), p.pixels.end(), [](std::uint8_t c) { return c < 16; }), "a pixel");
  }

  test::TricklePieces source(std::string(bytes), 11);
  RipReader reader(source);
  std::size_t taken = 0;
  const RipPageHandler each{
      {},
      [&](const RipScreen& screen) {
        FUZZ_CHECK(screen.number == taken + 1, std::to_string(screen.number));
        FUZZ_CHECK(taken < all.pages.size() &&
                       std::equal(screen.pixels.begin(), screen.pixels.end(), all.pages[taken].pixels.begin()),
                   "streamed page " + std::to_string(screen.number) + " differs");
        ++taken;
        return true;
      },
      {}};
  FUZZ_CHECK(renderRipStream(reader, each, nullptr) == all.pages.size(), "streamed page count");
  FUZZ_CHECK(taken == all.pages.size(), "streamed pages");

  // The first pages and the last, each alone.
  for (std::size_t n = 1; n <= all.pages.size(); n = n < 3 ? n + 1 : std::max(n + 1, all.pages.size())) {
    const std::optional<RipPicture> alone = renderRipPage(bytes, n);
    FUZZ_CHECK(alone && alone->pixels == all.pages[n - 1].pixels, "page " + std::to_string(n) + " alone differs");
  }
  FUZZ_CHECK(!renderRipPage(bytes, all.pages.size() + 1), "a page past the last");
  fuzz::checkTime(start, size, 100);
  return 0;
}
