#pragma once
// DOS text lines (CR LF, LF or CR; the first Ctrl-Z ends the text) from
// input that comes a piece at a time, for files whose lines are short by
// nature: a line longer than the bound is refused, so that a file with no
// line ends (a binary or runaway file) never makes the reader hold more
// than the bound, whatever its size.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/byte_source.h"

namespace talvor {

class BoundedLineReader {
 public:
  BoundedLineReader(ByteSource& source, std::size_t maxLineBytes);
  // The next line without its line end, valid until the next call; false at
  // the end of the text. Throws FileError ("line N") for a line longer than
  // the bound, and what the source throws.
  bool next(std::string_view& line);
  // The number of the line next() gave last (1 for the first line).
  std::size_t lineNumber() const { return lineNumber_; }

 private:
  bool fill();

  ByteSource& source_;
  std::size_t maxLineBytes_;
  std::string_view piece_;
  std::size_t pos_ = 0;
  std::string line_;          // a line that runs across pieces
  bool ended_ = false;        // the source ended, or a Ctrl-Z was met
  bool lfMayFollow_ = false;  // the last line ended in a CR: an LF next is its pair
  std::size_t lineNumber_ = 0;
};

// The description of a line longer than a reader's bound.
std::string lineTooLongText(std::size_t maxLineBytes);

}  // namespace talvor
