// Renders each reference RIP file (drawn by real RIP terminals into the PNG
// beside it) and compares the pictures pixel by pixel, leaving out only the
// areas where the terminals themselves disagree (the text cursor, black
// text in the text window). The pictures are kept in
// tests/fixtures/rip-pictures (scripts/sync-reference-pictures.sh copies
// them again); a picture that is missing there fails its case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rip/png_reader.h"
#include "rip/rip_font.h"
#include "rip/rip_render.h"

namespace talvor {
namespace {

std::string referenceDir() {
  if (const char* dir = std::getenv("TALVOR_RIP_PICTURES")) return dir;
  const char* source = std::getenv("TALVOR_SOURCE_DIR");
  return std::string(source ? source : ".") + "/tests/fixtures/rip-pictures";
}

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Area {
  int x0, y0, x1, y1;
  bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

struct Case {
  const char* name;
  std::vector<Area> terminalDependent;
};

const Area kCursorHome{0, 0, 7, 7};

const std::vector<Case>& cases() {
  static const std::vector<Case> kCases = {
      {"01-palette-after-reset", {kCursorHome}},
      {"02-viewport-clip", {kCursorHome}},
      {"03-viewport-reset", {kCursorHome}},
      // The terminals' text window draws "3", "5" and "c" unlike their font 0.
      {"04-text-window", {{0, 296, 7, 303}, {128, 280, 143, 287}, {16, 288, 23, 295}}},
      {"05-bar", {kCursorHome}},
      {"06-fill-patterns", {kCursorHome}},
      {"07-rectangle", {kCursorHome}},
      {"08-lines", {kCursorHome}},
      {"09-text-ascii", {kCursorHome}},
      {"10-text-cp437", {kCursorHome}},
      {"11-panel-bevel", {kCursorHome}},
      {"12-panel-schemes", {kCursorHome}},
      {"13-title-sunken", {kCursorHome}},
      {"14-inner-sunken", {kCursorHome}},
      {"15-nav-buttons", {kCursorHome}},
      {"16-item-buttons", {kCursorHome}},
      {"17-item-empty", {kCursorHome}},
      {"18-item-widths", {kCursorHome}},
      {"19-label-quoting", {kCursorHome}},
      {"20-circles", {kCursorHome}},
      {"21-ovals", {kCursorHome}},
      {"22-filled-ovals", {kCursorHome}},
      {"23-arcs", {kCursorHome}},
      {"24-pie-slices", {kCursorHome}},
      {"25-line-direction", {kCursorHome}},
      {"26-dashed-direction", {kCursorHome}},
      {"27-polygon-fill-outlines", {kCursorHome}},
      {"28-polylines", {kCursorHome}},
      {"29-fill-edge-gap", {kCursorHome}},
      {"30-fill-inside-shapes", {kCursorHome}},
      {"31-short-arguments", {kCursorHome}},
      {"32-write-mode-xor", {kCursorHome}},
      {"33-zero-width-bevel", {kCursorHome}},
      {"34-bezier-thick", {kCursorHome}},
      {"p1-doors-3col", {{0, 288, 47, 303}, {0, 312, 7, 319}}},
      {"p2-dirs-2col", {{0, 296, 7, 303}}},
      {"p3-bulletins-1col", {{0, 288, 47, 303}, {0, 312, 7, 319}}},
  };
  return kCases;
}

std::optional<test::RgbImage> referencePicture(const std::string& name) {
  const auto png = readFile(referenceDir() + "/" + name + ".png");
  if (!png) return std::nullopt;
  return test::decodePng(*png);
}

// The glyphs the terminals drew in 09-text-ascii and 10-text-cp437 (bytes
// 33-126 and 128-254), the PC font's for the rest.
std::optional<Font8x8> terminalFont() {
  const auto ascii = referencePicture("09-text-ascii");
  const auto cp437 = referencePicture("10-text-cp437");
  if (!ascii || !cp437) return std::nullopt;
  Font8x8 font = pcFont8x8();
  const auto grab = [&font](const test::RgbImage& image, int x, int y, int first, int last) {
    for (int c = first; c <= last; ++c) {
      Glyph8x8 g{};
      for (int r = 0; r < 8; ++r)
        for (int b = 0; b < 8; ++b)
          if (image.at(x + 8 * (c - first) + b, y + r) != 0)
            g[static_cast<std::size_t>(r)] |= static_cast<std::uint8_t>(0x80 >> b);
      font[static_cast<std::size_t>(c)] = g;
    }
  };
  grab(*ascii, 8, 0, 33, 79);  // the cell of byte 32 holds the cursor
  grab(*ascii, 4, 9, 80, 126);
  grab(*cp437, 8, 8, 128, 159);
  grab(*cp437, 8, 18, 160, 191);
  grab(*cp437, 8, 28, 192, 223);
  grab(*cp437, 8, 38, 224, 254);
  return font;
}

class ReferencePicture : public ::testing::TestWithParam<Case> {};

TEST_P(ReferencePicture, MatchesWhatRipTerminalsDraw) {
  const Case& c = GetParam();
  const auto rip = readFile(referenceDir() + "/" + c.name + ".rip");
  const auto png = readFile(referenceDir() + "/" + c.name + ".png");
  ASSERT_TRUE(rip && png) << c.name << ": reference picture not found in " << referenceDir();
  const auto expected = test::decodePng(*png);
  ASSERT_TRUE(expected.has_value());
  ASSERT_EQ(expected->width, kRipWidth);
  ASSERT_EQ(expected->height, kRipHeight);

  // The terminals' glyphs differ from the PC font in some letters (see
  // PcFontGlyphs below); everything else must be theirs to the pixel.
  static const std::optional<Font8x8> font = terminalFont();
  ASSERT_TRUE(font.has_value());
  const RipRendering rendering = renderRipPages(*rip, &*font);
  ASSERT_FALSE(rendering.pages.empty());
  const RipPicture& picture = rendering.pages.back();  // the screen at the end of the file
  std::size_t differing = 0;
  std::ostringstream first;
  for (int y = 0; y < kRipHeight; ++y)
    for (int x = 0; x < kRipWidth; ++x) {
      bool skip = false;
      for (const Area& a : c.terminalDependent) skip = skip || a.contains(x, y);
      if (skip || picture.rgbAt(x, y) == expected->at(x, y)) continue;
      if (++differing <= 8)
        first << " (" << x << "," << y << ") " << std::hex << picture.rgbAt(x, y) << " not " << expected->at(x, y)
              << std::dec;
    }
  EXPECT_EQ(differing, 0u) << c.name << ":" << first.str();
  for (const RipUndrawn& u : rendering.undrawn)
    ADD_FAILURE() << c.name << ": not drawn |" << u.command << " " << u.reason;
}

INSTANTIATE_TEST_SUITE_P(RipTerminals, ReferencePicture, ::testing::ValuesIn(cases()), [](const auto& param) {
  std::string n = param.param.name;
  for (char& ch : n)
    if (ch == '-') ch = '_';
  return n;
});

// Which glyphs of the PC font (Px_IBM_CGA.ttf) the terminals draw alike: all
// the box, block and accented letters 128-223 and most signs, but their
// Latin letters, some digits and signs and the Greek 224-238 are of another
// design.
TEST(PcFontGlyphs, AgreeWithTheTerminalsExceptKnownLetters) {
  const std::optional<Font8x8> font = terminalFont();
  ASSERT_TRUE(font.has_value()) << "reference pictures not found in " << referenceDir();
  std::vector<int> differing;
  for (int c = 33; c <= 254; ++c)
    if (c != 127 && (*font)[static_cast<std::size_t>(c)] != pcFont8x8()[static_cast<std::size_t>(c)])
      differing.push_back(c);
  const std::vector<int> known = {48,  50,  59,  65,  66,  67,  68,  69,  70,  71,  72,  74,  75,  76,  77,  79,  80,
                                  81,  82,  84,  85,  86,  88,  89,  90,  91,  92,  93,  94,  97,  98,  99,  100, 101,
                                  102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118,
                                  119, 121, 122, 224, 225, 226, 227, 228, 229, 231, 232, 234, 235, 237, 238};
  EXPECT_EQ(differing, known);
}

}  // namespace
}  // namespace talvor
