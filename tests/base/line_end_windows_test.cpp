// Whole windows of 64 bytes stepped over for their line ends, by the path
// this processor takes and by the baseline one, against a byte-by-byte count.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/line_end_windows.h"

namespace talvor {
namespace {

// What stepOverWindows gives, one byte at a time.
WindowRun byteByByte(const std::string& text, std::size_t offset, bool crBefore, std::size_t wanted) {
  WindowRun run;
  const std::size_t windows = (text.size() - offset) / kLineEndWindow;
  for (; run.windows < windows; ++run.windows) {
    std::size_t count = 0;
    std::size_t last = 0;
    std::uint64_t ends = 0;
    for (std::size_t i = 0; i < kLineEndWindow; ++i) {
      const std::size_t at = offset + run.windows * kLineEndWindow + i;
      const bool afterCr = at == offset ? crBefore : text[at - 1] == '\r';
      if (text[at] == '\r' || (text[at] == '\n' && !afterCr)) {
        ++count;
        last = run.windows * kLineEndWindow + i;
        ends |= std::uint64_t{1} << i;
      }
    }
    if (count > wanted - run.ends) {
      run.next = ends;
      break;
    }
    run.ends += count;
    if (count > 0) run.last = last;
  }
  return run;
}

TEST(LineEndWindows, BothPathsCountAsByteByByte) {
  std::mt19937 rng(2512);
  // CR LF lines, lone CRs and LFs, long lines, and a CR LF across windows.
  const std::string alphabets[] = {"\r\n\r\nab", "\r\n" + std::string(40, 'x'), std::string("\n\r\r\n\x1A\0", 6), "y"};
  std::uniform_int_distribution<std::size_t> length(0, 700);
  std::uniform_int_distribution<std::size_t> wanted(0, 120);
  for (int round = 0; round < 2000; ++round) {
    const std::string& bytes = alphabets[round % 4];
    std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
    std::string text(length(rng), ' ');
    for (char& c : text) c = bytes[pick(rng)];
    const std::size_t offset = text.empty() ? 0 : rng() % text.size();
    const bool crBefore = offset > 0 ? text[offset - 1] == '\r' : round % 3 == 0;
    const std::size_t want = round % 5 == 0 ? ~std::size_t{0} / 2 : wanted(rng);
    const WindowRun expected = byteByByte(text, offset, crBefore, want);
    for (const auto step : {stepOverWindows, stepOverWindowsBaseline}) {
      const WindowRun run = step(text.data() + offset, (text.size() - offset) / kLineEndWindow, crBefore, want);
      ASSERT_EQ(run.windows, expected.windows) << testing::PrintToString(text) << " from " << offset;
      ASSERT_EQ(run.ends, expected.ends) << testing::PrintToString(text) << " from " << offset;
      if (run.ends > 0) {
        ASSERT_EQ(run.last, expected.last) << testing::PrintToString(text) << " from " << offset;
      }
      ASSERT_EQ(run.next, expected.next) << testing::PrintToString(text) << " from " << offset;
    }
  }
}

}  // namespace
}  // namespace talvor
