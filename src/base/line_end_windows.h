#pragma once
// Stepping over the line ends of whole windows of 64 bytes, as
// DosLineReader::skip does for lines no one reads: a list has millions of
// them, so the bytes are compared 32 at a time where the processor can
// (chosen when the program runs), else 16 at a time.
#include <cstddef>
#include <cstdint>

namespace talvor {

inline constexpr std::size_t kLineEndWindow = 64;

// A line end is a CR, or an LF not right after a CR.
struct WindowRun {
  std::size_t windows = 0;  // whole windows stepped over
  std::size_t ends = 0;     // the line ends in them
  std::size_t last = 0;     // the offset of the last of them from the start (when ends > 0)
  // The line ends of the window after them, one bit each, when there was
  // one: it holds more than were wanted.
  std::uint64_t next = 0;
};

// The CR and LF bytes among the n (at most 64) from p, one bit each.
void crLfBits(const char* p, std::size_t n, std::uint64_t& cr, std::uint64_t& lf);

// The set bits of v, without the popcnt instruction the x86-64 baseline
// lacks (std::popcount would call a library function there).
std::size_t bitCount(std::uint64_t v);

// Steps over the windows from p, up to `windows` of them, while the line
// ends in those stepped over number at most `wanted` in all; crBefore
// tells whether the byte before p is a CR.
WindowRun stepOverWindows(const char* p, std::size_t windows, bool crBefore, std::size_t wanted);
// The same without the 32-byte compares, whatever the processor.
WindowRun stepOverWindowsBaseline(const char* p, std::size_t windows, bool crBefore, std::size_t wanted);

}  // namespace talvor
