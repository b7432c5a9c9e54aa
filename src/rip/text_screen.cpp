#include "rip/text_screen.h"

#include <algorithm>

namespace talvor {

PcTextScreen::PcTextScreen() {
  for (int r = 0; r < kCellRows; ++r)
    for (int c = 0; c < kCellColumns; ++c) blank(r, c);
}

void PcTextScreen::put(unsigned char c) {
  clearedIn_ = -1;
  cells_.at(row_, col_) = {c, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  drawn_ = true;
  // As on a PC: the cursor wraps as soon as column 80 is written.
  if (++col_ == kCellColumns) {
    col_ = 0;
    lineFeed();
  }
}

// The column is kept, so put() and tab() set it to 0 themselves before calling.
void PcTextScreen::lineFeed() {
  if (row_ < kCellRows - 1) {
    ++row_;
    return;
  }
  // Rows are copied top down, so each is read before it is overwritten.
  for (int r = 1; r < kCellRows; ++r)
    for (int c = 0; c < kCellColumns; ++c) cells_.at(r - 1, c) = cells_.at(r, c);
  for (int c = 0; c < kCellColumns; ++c) blank(kCellRows - 1, c);
  drawn_ = true;
}

void PcTextScreen::backspace() {
  if (col_ > 0) --col_;
}

void PcTextScreen::tab() {
  // Column 10 goes to 16; columns 72 to 79 give 80 and wrap to the next row.
  const int next = (col_ / 8 + 1) * 8;
  if (next >= kCellColumns) {
    col_ = 0;
    lineFeed();
  } else {
    col_ = next;
  }
}

void PcTextScreen::clear() {
  // A screen cleared in these colours and not written since is blank
  // already: a file of form feeds costs a byte each, not a screen.
  const int colours = fg_ * 16 + bg_;
  if (clearedIn_ != colours)
    for (int r = 0; r < kCellRows; ++r)
      for (int c = 0; c < kCellColumns; ++c) blank(r, c);
  clearedIn_ = colours;
  row_ = col_ = 0;
  drawn_ = true;
}

void PcTextScreen::eraseToLineEnd() { eraseInLine(0); }

void PcTextScreen::eraseInLine(int mode) {
  const int from = mode == 0 ? col_ : 0;
  // Mode 1 includes the cursor's own cell.
  const int to = mode == 1 ? col_ : kCellColumns - 1;
  for (int c = from; c <= to; ++c) blank(row_, c);
  drawn_ = true;
}

void PcTextScreen::eraseInScreen(int mode) {
  if (mode == 2) {
    clear();  // ANSI.SYS homes the cursor too
    return;
  }
  eraseInLine(mode);
  const int from = mode == 0 ? row_ + 1 : 0;
  const int to = mode == 0 ? kCellRows - 1 : row_ - 1;
  for (int r = from; r <= to; ++r)
    for (int c = 0; c < kCellColumns; ++c) blank(r, c);
}

void PcTextScreen::moveTo(int row, int col) {
  row_ = std::clamp(row, 0, kCellRows - 1);
  col_ = std::clamp(col, 0, kCellColumns - 1);
}

}  // namespace talvor
