#pragma once
// DOS text lines, as DosLines reads them (base/text_helpers.h), from input
// that comes a piece at a time: only the piece and a line that runs across
// the end of one are held. A line inside a piece is a view into it.
//
// Lists have millions of short lines: the line ends of 64 bytes are found
// at once (one bit each), so that a line then costs a bit scan, and lines
// no one needs are stepped over by counting bits.
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/byte_source.h"
#include "base/text_helpers.h"

namespace talvor {

class DosLineReader {
 public:
  DosLineReader(ByteSource& source, CtrlZ ctrlZ);
  // The next line, without its line end; valid until the next call. False
  // at the end of the text. Throws what the source throws.
  bool next(std::string_view& line) {
    if (!carried_.empty()) return nextAfterScan(line);
    while (ends_ == 0)
      if (!scanWindow()) return nextAfterScan(line);
    const std::size_t end = windowStart_ + static_cast<std::size_t>(std::countr_zero(ends_));
    line = piece_.substr(start_, end - start_);
    takeLineEnd(end);
    return true;
  }
  // Steps over up to n lines, as n calls of next() would; returns how many
  // there were.
  std::size_t skip(std::size_t n);

 private:
  static constexpr std::size_t kWindow = 64;
  // The bits of the first n positions of a window.
  static std::uint64_t lowBits(std::size_t n) { return n >= kWindow ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1; }
  // Steps over the line end at `at`: CR LF, CR or LF.
  void takeLineEnd(std::size_t at) {
    start_ = at + 1;
    if (piece_[at] == '\r') {
      if (at + 1 < piece_.size())
        start_ += piece_[at + 1] == '\n' ? 1 : 0;
      else
        lfMayFollow_ = true;
    }
    ends_ &= ~lowBits(start_ - windowStart_);
  }
  bool nextAfterScan(std::string_view& line);
  bool scanWindow();
  std::size_t findLineEnd();
  bool nextPiece();

  ByteSource& source_;
  CtrlZ ctrlZ_;
  std::string_view piece_;   // cut at a Ctrl-Z that ends the text
  std::size_t start_ = 0;    // where the next line starts in piece_
  std::size_t scanned_ = 0;  // piece_ is scanned for line ends up to here
  // The line ends (a CR, or an LF not after a CR) among the 64 bytes from
  // windowStart_, from start_ on: one bit each.
  std::size_t windowStart_ = 0;
  std::uint64_t ends_ = 0;
  bool lastPiece_ = false;  // a Ctrl-Z ended the text inside piece_
  bool ended_ = false;
  bool lfMayFollow_ = false;  // piece_ ended in a CR; an LF first in the next is its pair
  std::string carried_;       // the start of a line that runs into the next piece
  bool carriedOut_ = false;   // carried_ was handed out as the last line
};

}  // namespace talvor
