// Display files of any bytes on the caller's text screen. Properties: at
// least one page, and no more than one per More? prompt the bytes can make
// (each takes an @MORE@ of six bytes or a full screen of 23 lines) and the
// end; every cell in the 16 colours on the 8 backgrounds; and a reader told
// to stop after the first page stops.
#include <cstdint>

#include "fuzz_support.h"
#include "rip/display_file.h"

using namespace talvor;

namespace {

std::vector<TextScreenPage> pagesOf(std::string_view bytes) {
  std::vector<TextScreenPage> pages;
  drawDisplayFile(bytes, [&pages](TextScreenPage&& p) {
    pages.push_back(std::move(p));
    return true;
  });
  return pages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<TextScreenPage> pages = pagesOf(bytes);
  FUZZ_CHECK(!pages.empty(), "no page");
  FUZZ_CHECK(pages.size() <= size / 6 + 1, std::to_string(pages.size()) + " pages");
  for (const TextScreenPage& page : pages)
    for (int row = 0; row < kCellRows; ++row)
      for (int col = 0; col < kCellColumns; ++col) {
        const Cell& c = page.cells.at(row, col);
        FUZZ_CHECK(c.fg < 16 && c.bg < 8, std::to_string(row) + "," + std::to_string(col));
      }
  // Stopping at the first page is stopping.
  int calls = 0;
  drawDisplayFile(bytes, [&calls](TextScreenPage&&) { return ++calls < 1; });
  FUZZ_CHECK(calls == 1, std::to_string(calls));
  return 0;
}
