#include "base/bounded_line_reader.h"

#include "base/file_errors.h"

namespace talvor {
namespace {

constexpr char kCtrlZ = '\x1A';

bool endsLine(char c) { return c == '\r' || c == '\n' || c == kCtrlZ; }

}  // namespace

BoundedLineReader::BoundedLineReader(ByteSource& source, std::size_t maxLineBytes)
    : source_(source), maxLineBytes_(maxLineBytes) {}

std::string lineTooLongText(std::size_t maxLineBytes) {
  return "Line longer than " + std::to_string(maxLineBytes) + " bytes: not a PCBoard text file";
}

bool BoundedLineReader::fill() {
  if (ended_) return false;
  piece_ = source_.next();
  pos_ = 0;
  if (piece_.empty()) ended_ = true;
  return !ended_;
}

bool BoundedLineReader::next(std::string_view& line) {
  line_.clear();
  bool any = false;  // bytes of this line were met (a last line without a line end counts)
  for (;;) {
    if (pos_ == piece_.size() && !fill()) {
      if (!any) return false;
      ++lineNumber_;
      line = line_;
      return true;
    }
    if (lfMayFollow_) {
      lfMayFollow_ = false;
      if (piece_[pos_] == '\n') {
        ++pos_;
        continue;
      }
    }
    const std::size_t start = pos_;
    while (pos_ < piece_.size() && !endsLine(piece_[pos_])) ++pos_;
    const std::size_t size = pos_ - start;
    if (line_.size() + size > maxLineBytes_)
      throw FileError(lineTooLongText(maxLineBytes_), "line " + std::to_string(lineNumber_ + 1));
    if (pos_ == piece_.size()) {
      // The line goes on in the next piece.
      line_.append(piece_.substr(start, size));
      any = any || size > 0;
      continue;
    }
    // The piece stays valid until the source is asked again.
    const std::string_view tail = piece_.substr(start, size);
    const char end = piece_[pos_++];
    if (end == kCtrlZ) {
      ended_ = true;
      piece_ = {};
      pos_ = 0;
      if (!any && size == 0) return false;
    } else if (end == '\r') {
      lfMayFollow_ = true;
    }
    ++lineNumber_;
    if (line_.empty()) {
      line = tail;
      return true;
    }
    line_.append(tail);
    line = line_;
    return true;
  }
}

}  // namespace talvor
