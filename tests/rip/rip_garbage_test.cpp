// Any bytes at all, checked and drawn: no crash, no hang, every page whole.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rip/rip_check.h"
#include "rip/rip_menu.h"
#include "rip/rip_page.h"
#include "rip/rip_render.h"

namespace talvor {
namespace {

TEST(RipGarbage, MangledMenusAreCheckedAndDrawnWithoutFault) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 60; ++i)
    entries.push_back("DOOR     Door Game " + std::to_string(i % 10) + "            " + std::to_string(i));
  StringSink sink;
  writeMenuPages(sink, *kindInfo(1), {3, 4}, "BBS", entries, nullptr);
  writeClosingLine(sink);
  const std::string menu = sink.bytes();
  std::mt19937 random(1234);
  const std::string specials = "|\\!<>\r\n\x1b$0Z";
  for (int round = 0; round < 200; ++round) {
    std::string bytes = menu;
    const int edits = 1 + static_cast<int>(random() % 40);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % bytes.size();
      switch (random() % 4) {
        case 0: bytes[at] = specials[random() % specials.size()]; break;
        case 1: bytes[at] = static_cast<char>(random() % 256); break;
        case 2: bytes.erase(at, random() % 20); break;
        default: bytes.insert(at, 1, specials[random() % specials.size()]);
      }
      if (bytes.empty()) bytes = "!";
    }
    if (round % 10 == 0) bytes.resize(random() % bytes.size());  // cut anywhere
    const auto problems = checkRip(bytes);
    for (const RipProblem& p : problems) EXPECT_FALSE(p.message.empty());
    const RipRendering r = renderRipPages(bytes);
    ASSERT_FALSE(r.pages.empty());
    for (const RipPicture& p : r.pages) {
      ASSERT_EQ(p.pixels.size(), static_cast<std::size_t>(kRipWidth * kRipHeight));
      for (std::uint8_t px : p.pixels) ASSERT_LT(px, 16);
    }
  }
}

}  // namespace
}  // namespace talvor
