// How closely the preview draws the reference cases of shapes, lines and
// fills (cases 20-34 of the RIP reference pictures, each a small RIP file
// and the screen a RIP terminal drew for it): the share of pixels that
// differ, leaving out the text cursor's cell, and the time to draw each.
// Usage: bench_rip_agreement PICTURE-DIR [--where]
// Each file is drawn 20 times (TALVOR_BENCH_RUNS sets how many); a case
// without its picture, or a folder without the cases, fails the run.
// --where also lists each differing pixel: x,y, then the preview's colour
// and the terminal's (the EGA palette's numbers), to find what is drawn
// differently.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/rip/png_reader.h"
#include "rip/rip_render.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The palette number of an EGA colour as the pictures hold it, -1 if none.
int egaIndex(std::uint32_t rgb) {
  static const std::uint32_t kEga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                         0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                         0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int i = 0; i < 16; ++i)
    if (kEga[i] == rgb) return i;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool where = argc == 3 && std::string(argv[2]) == "--where";
  if (argc != 2 && !where) {
    std::fprintf(stderr, "usage: bench_rip_agreement PICTURE-DIR [--where]\n");
    return 2;
  }
  std::vector<std::filesystem::path> rips;
  for (const auto& e : std::filesystem::directory_iterator(argv[1])) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() == ".rip" && name >= "20" && name < "35") rips.push_back(e.path());
  }
  std::sort(rips.begin(), rips.end());
  constexpr int kCursor = 8 * 8;  // the home cell, where the terminals disagree
  const char* runsText = std::getenv("TALVOR_BENCH_RUNS");
  const int runs = runsText != nullptr ? std::max(1, std::atoi(runsText)) : 20;
  if (rips.empty()) {
    std::fprintf(stderr, "%s: no reference cases 20-34 (NAME.rip)\n", argv[1]);
    return 1;
  }
  int within1 = 0, within5 = 0, exact = 0;
  double totalMs = 0;
  for (const auto& rip : rips) {
    const std::string bytes = readFile(rip);
    const auto expected = talvor::test::decodePng(readFile(std::filesystem::path(rip).replace_extension(".png")));
    if (!expected) {
      std::fprintf(stderr, "%s: no picture beside it (or not a PNG)\n", rip.c_str());
      return 1;
    }
    double best = 1e300;
    talvor::RipRendering r;
    for (int i = 0; i < runs; ++i) {
      const auto start = std::chrono::steady_clock::now();
      r = talvor::renderRipPages(bytes);
      best =
          std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const talvor::RipPicture& p = r.pages.back();
    int differing = 0;
    std::string places;
    for (int y = 0; y < talvor::kRipHeight; ++y)
      for (int x = 0; x < talvor::kRipWidth; ++x)
        if ((x > 7 || y > 7) && p.rgbAt(x, y) != expected->at(x, y)) {
          ++differing;
          if (where)
            places += "  " + std::to_string(x) + "," + std::to_string(y) + " " +
                      std::to_string(egaIndex(p.rgbAt(x, y))) + " not " + std::to_string(egaIndex(expected->at(x, y))) +
                      "\n";
        }
    const double share = 100.0 * differing / (talvor::kRipWidth * talvor::kRipHeight - kCursor);
    within1 += share <= 1 ? 1 : 0;
    within5 += share <= 5 ? 1 : 0;
    exact += differing == 0 ? 1 : 0;
    totalMs += best;
    std::printf("%-28s %7d pixels differ (%6.3f%%)  %7.3f ms\n", rip.stem().c_str(), differing, share, best);
    std::fputs(places.c_str(), stdout);
  }
  std::printf("%zu files: %d exact, %d within 1%%, %d within 5%%; %.3f ms a file on average\n", rips.size(), exact,
              within1, within5, rips.empty() ? 0.0 : totalMs / static_cast<double>(rips.size()));
  return 0;
}
