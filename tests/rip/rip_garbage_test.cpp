// Any bytes at all, checked and drawn: no crash, no hang, every page whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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
    // Reported as found, and still in the order of the lines.
    EXPECT_TRUE(std::is_sorted(problems.begin(), problems.end(),
                               [](const RipProblem& a, const RipProblem& b) { return a.line < b.line; }));
    const RipRendering r = renderRipPages(bytes);
    ASSERT_FALSE(r.pages.empty());
    for (const RipPicture& p : r.pages) {
      ASSERT_EQ(p.pixels.size(), static_cast<std::size_t>(kRipWidth * kRipHeight));
      for (std::uint8_t px : p.pixels) ASSERT_LT(px, 16);
    }
    // A page drawn alone, the pages before it only counted, is the same
    // page; and there is none past the last.
    for (std::size_t n = 1; n <= r.pages.size(); ++n) {
      std::vector<RipUndrawn> undrawn;
      const std::optional<RipPicture> alone = renderRipPage(bytes, n, &undrawn);
      ASSERT_TRUE(alone.has_value()) << "round " << round << " page " << n;
      EXPECT_EQ(alone->pixels, r.pages[n - 1].pixels) << "round " << round << " page " << n;
      EXPECT_EQ(alone->endLine, r.pages[n - 1].endLine);
      EXPECT_EQ(alone->labels.size(), r.pages[n - 1].labels.size());
    }
    EXPECT_FALSE(renderRipPage(bytes, r.pages.size() + 1).has_value());
  }
}

// Pages only counted still end where drawn ones do, whatever decides it:
// a fill that finds its start on the border draws nothing, so the reset
// after it ends no page; pastes of a picture copied while counting.
TEST(RipGarbage, CountedPagesEndWhereDrawnOnesDo) {
  const std::string files[] = {
      // Page 1 a bar; the fill of scene 2 starts on a pixel of its border
      // colour (0, black): no page; scene 3 a bar.
      "!|*|S0105|B00000A0A\r\n!|*|F050500\r\n!|*|S0102|B00000A0A\r\n",
      // The fill of scene 2 finds black inside a white frame: a page.
      "!|*|c0F|R00001414\r\n!|*|c0F|R00001414|S0104|F05050F|c01|L00001010\r\n!|*|S0102|B00000A0A\r\n",
      // Copy and paste in a counted page, then an unknown paste mode.
      "!|*|S0103|B00000A0A|1C000000000A0|1P0A0A00|1P1010\r\n!|*|1P000009|S0101|B00000505\r\n",
      // Text in the window alone makes a page; black on black does not.
      "!|*\r\nHello\r\n!|*\r\n\x1b[30m   \r\n!|*\r\n\x1b[37mThere\r\n",
  };
  for (const std::string& bytes : files) {
    const RipRendering all = renderRipPages(bytes);
    for (std::size_t n = 1; n <= all.pages.size(); ++n) {
      std::vector<RipUndrawn> undrawn;
      const std::optional<RipPicture> alone = renderRipPage(bytes, n, &undrawn);
      ASSERT_TRUE(alone.has_value()) << bytes << " page " << n;
      EXPECT_EQ(alone->pixels, all.pages[n - 1].pixels) << bytes << " page " << n;
    }
    EXPECT_FALSE(renderRipPage(bytes, all.pages.size() + 1).has_value()) << bytes;
  }
  EXPECT_EQ(renderRipPages(files[0]).pages.size(), 2u);
  EXPECT_EQ(renderRipPages(files[1]).pages.size(), 3u);
  EXPECT_EQ(renderRipPages(files[3]).pages.size(), 2u);
}

}  // namespace
}  // namespace talvor
