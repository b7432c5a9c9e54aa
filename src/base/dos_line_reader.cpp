#include "base/dos_line_reader.h"

#include <algorithm>
#include <cstring>

#include "base/line_end_windows.h"

namespace talvor {

DosLineReader::DosLineReader(ByteSource& source, CtrlZ ctrlZ) : source_(source), ctrlZ_(ctrlZ) {}

bool DosLineReader::nextPiece() {
  if (lastPiece_) return false;
  piece_ = source_.next();
  if (piece_.empty()) return false;
  if (ctrlZ_ == CtrlZ::EndsText)
    if (const void* eof = std::memchr(piece_.data(), '\x1A', piece_.size())) {
      piece_ = piece_.substr(0, static_cast<std::size_t>(static_cast<const char*>(eof) - piece_.data()));
      lastPiece_ = true;
    }
  start_ = scanned_ = windowStart_ = 0;
  ends_ = 0;
  if (lfMayFollow_ && !piece_.empty() && piece_[0] == '\n') start_ = 1;
  lfMayFollow_ = false;
  return true;
}

// The line ends of the next window of the piece; false when it is scanned.
bool DosLineReader::scanWindow() {
  if (scanned_ >= piece_.size()) return false;
  windowStart_ = scanned_;
  const std::size_t n = std::min(kWindow, piece_.size() - scanned_);
  std::uint64_t cr = 0;
  std::uint64_t lf = 0;
  crLfBits(piece_.data() + windowStart_, n, cr, lf);
  // An LF right after a CR (the last byte before the window, too) ends no
  // line of its own.
  const std::uint64_t afterCr = (cr << 1) | (windowStart_ > 0 && piece_[windowStart_ - 1] == '\r' ? 1 : 0);
  ends_ = (cr | (lf & ~afterCr)) & ~lowBits(start_ - std::min(start_, windowStart_));
  scanned_ += n;
  return true;
}

// The first line end from start_ on, or npos.
std::size_t DosLineReader::findLineEnd() {
  while (ends_ == 0)
    if (!scanWindow()) return std::string_view::npos;
  return windowStart_ + static_cast<std::size_t>(std::countr_zero(ends_));
}

bool DosLineReader::nextAfterScan(std::string_view& line) {
  if (carriedOut_) {
    carried_.clear();
    carriedOut_ = false;
  }
  if (ended_) return false;
  for (;;) {
    const std::size_t end = findLineEnd();
    if (end != std::string_view::npos) {
      const std::string_view text = piece_.substr(start_, end - start_);
      if (carried_.empty()) {
        line = text;
      } else {
        carried_.append(text);
        line = carried_;
        carriedOut_ = true;
      }
      takeLineEnd(end);
      return true;
    }
    // The line goes on in the next piece, if there is one.
    carried_.append(piece_.substr(std::min(start_, piece_.size())));
    if (!nextPiece()) {
      ended_ = true;
      if (carried_.empty()) return false;
      line = carried_;  // a last line without a line end
      carriedOut_ = true;
      return true;
    }
  }
}

std::size_t DosLineReader::skip(std::size_t n) {
  std::size_t skipped = 0;
  while (skipped < n) {
    if (!carried_.empty() || (ends_ == 0 && !scanWindow())) {
      // Across the end of a piece: one line as next() reads it.
      std::string_view line;
      if (!nextAfterScan(line)) break;
      ++skipped;
      continue;
    }
    // Every bit is a line end: only the last one stepped over counts, so a
    // window whose ends are all wanted is stepped over at once.
    if (ends_ == 0) continue;  // a window inside a long line
    const std::size_t here = bitCount(ends_);
    if (here <= n - skipped) {
      skipped += here;
      std::size_t last = windowStart_ + kWindow - 1 - static_cast<std::size_t>(std::countl_zero(ends_));
      // The whole windows after it whose ends are all wanted too, counted
      // without a stop at each.
      const std::size_t windows = (piece_.size() - scanned_) / kWindow;
      const WindowRun run =
          stepOverWindows(piece_.data() + scanned_, windows, piece_[scanned_ - 1] == '\r', n - skipped);
      if (run.ends > 0) last = scanned_ + run.last;
      skipped += run.ends;
      takeLineEnd(last);  // the window's ends are all taken
      scanned_ += run.windows * kWindow;
      ends_ = 0;
      if (run.windows < windows) {  // the window that holds the last wanted end, as scanWindow() gives it
        windowStart_ = scanned_;
        scanned_ += kWindow;
        ends_ = run.next & ~lowBits(start_ - std::min(start_, windowStart_));
      }
      continue;
    }
    std::uint64_t ends = ends_;
    for (++skipped; skipped < n; ++skipped) ends &= ends - 1;
    takeLineEnd(windowStart_ + static_cast<std::size_t>(std::countr_zero(ends)));
  }
  return skipped;
}

}  // namespace talvor
