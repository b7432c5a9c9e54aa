/*
 * Edits text in a buffer while keeping a cursor (row and byte index) and a view offset counted in
 * screen cells; displayColumnOf and indexAtColumn convert between bytes and cells, since a tab
 * fills several. Edits and sideways moves change the buffer or cursor first, then remember the
 * column, then scroll to the cursor, because both later steps read the new position. Scrolling by
 * itself moves just the view, so the cursor may be outside it until the next cursor move. The code
 * counts on the buffer holding at least one line.
 */
#include "app/editor/text_box_model.h"

#include <algorithm>

#include "base/cp437.h"

namespace talvor {
namespace {

// Subtracts by magnitude because an unsigned value would wrap below zero: 3 with delta -5 gives 0.
// The maximum applies to both directions, so a value already past it is pulled back even when
// moving down.
std::size_t clampedAdd(std::size_t value, long delta, std::size_t maximum) {
  if (delta < 0) {
    const auto down = static_cast<std::size_t>(-delta);
    value = down > value ? 0 : value - down;
  } else {
    value += static_cast<std::size_t>(delta);
  }
  return std::min(value, maximum);
}

}  // namespace

void TextBoxModel::clear() {
  buffer_.clear();
  row_ = index_ = goalColumn_ = top_ = left_ = 0;
  modified_ = false;
  ++revision_;
}

// modified_ stays as it was, since loading is not an edit.
void TextBoxModel::appendLoadedLine(std::string_view line) {
  buffer_.appendLine(line);
  ++revision_;
}

void TextBoxModel::loadFile(std::string fileBytes, const std::function<void()>& tick) {
  clear();
  buffer_.load(std::move(fileBytes), tick);
  ++revision_;
}

void TextBoxModel::setText(std::string_view text) {
  clear();
  buffer_.setText(text);
  ++revision_;
}

std::size_t TextBoxModel::cursorColumn() const { return displayColumnOf(buffer_.line(row_), index_); }

void TextBoxModel::setCursor(std::size_t row, std::size_t index) {
  // The row is clamped first because the limit for the index is the length of that row.
  row_ = std::min(row, buffer_.lineCount() - 1);
  index_ = std::min(index, buffer_.line(row_).size());
  rememberColumn();
  showCursor();
}

void TextBoxModel::setViewport(std::size_t rows, std::size_t columns) {
  // With zero rows showCursor would put top_ one past the cursor's row, so at least one cell is
  // kept each way.
  rows = std::max<std::size_t>(rows, 1);
  columns = std::max<std::size_t>(columns, 1);
  if (rows == rows_ && columns == columns_) return;  // a scrolled-away view stays
  rows_ = rows;
  columns_ = columns;
  showCursor();
}

std::size_t TextBoxModel::maxTopLine() const {
  const std::size_t n = buffer_.lineCount();
  return n > rows_ ? n - rows_ : 0;
}

std::size_t TextBoxModel::maxLeftColumn() const {
  // One cell more than the widest line, for the cursor at its end.
  const std::size_t cells = buffer_.maxDisplayWidth() + 1;
  // left_ counts too, because deleting text can leave the view further right than the widest line
  // now needs. With a widest line of 100 cells and 77 columns the result is 24, or left_ if
  // larger.
  return std::max(cells > columns_ ? cells - columns_ : 0, left_);
}

void TextBoxModel::scrollToLine(std::size_t top) { top_ = std::min(top, maxTopLine()); }

void TextBoxModel::scrollToColumn(std::size_t left) {
  const std::size_t cells = buffer_.maxDisplayWidth() + 1;
  // Unlike maxLeftColumn, the limit here ignores the current left_, so any scroll brings an offset
  // left over from longer text back into range.
  left_ = std::min(left, cells > columns_ ? cells - columns_ : 0);
}

void TextBoxModel::scrollLines(long delta) { top_ = clampedAdd(top_, delta, maxTopLine()); }

void TextBoxModel::scrollColumns(long delta) { scrollToColumn(clampedAdd(left_, delta, maxLeftColumn())); }

std::string TextBoxModel::viewLine(std::size_t viewRow) const {
  std::string cells;
  const std::size_t row = top_ + viewRow;
  if (viewRow >= rows_ || row >= buffer_.lineCount()) return cells;
  const std::string_view line = buffer_.line(row);
  const std::size_t end = left_ + columns_;
  std::size_t column = 0;
  for (std::size_t i = 0; i < line.size() && column < end; ++i) {
    const std::size_t next = line[i] == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
    // Draws just the part of a character that lies inside the view: with left_ at 5, a tab
    // covering columns 3 to 7 gives three blanks.
    for (std::size_t c = std::max(column, left_); c < std::min(next, end); ++c)
      cells += line[i] == '\t' ? ' ' : line[i];
    column = next;
  }
  return cells;
}

void TextBoxModel::clickAt(std::size_t viewRow, std::size_t viewColumn) {
  const std::size_t row = std::min(top_ + viewRow, buffer_.lineCount() - 1);
  setCursor(row, indexAtColumn(buffer_.line(row), left_ + viewColumn));
}

EditResult TextBoxModel::key(EditKey k) {
  const std::string_view line = buffer_.line(row_);
  const std::size_t last = buffer_.lineCount() - 1;
  switch (k) {
    case EditKey::Left:
      if (index_ > 0) {
        --index_;
      } else if (row_ > 0) {
        --row_;
        index_ = buffer_.line(row_).size();
      }
      break;
    case EditKey::Right:
      if (index_ < line.size()) {
        ++index_;
      } else if (row_ < last) {
        ++row_;
        index_ = 0;
      }
      break;
    // Vertical moves return early to skip rememberColumn: a goal of 40 survives a line of 10 cells
    // and applies again on the next long line.
    case EditKey::Up: moveVertically(-1); return EditResult::Done;
    case EditKey::Down: moveVertically(1); return EditResult::Done;
    case EditKey::PageUp: moveVertically(-static_cast<long>(rows_)); return EditResult::Done;
    case EditKey::PageDown: moveVertically(static_cast<long>(rows_)); return EditResult::Done;
    case EditKey::Home: index_ = 0; break;
    case EditKey::End: index_ = line.size(); break;
    case EditKey::TextHome: row_ = index_ = 0; break;
    case EditKey::TextEnd:
      row_ = last;
      index_ = buffer_.line(row_).size();
      break;
    case EditKey::Backspace:
      if (index_ > 0) {
        --index_;
        buffer_.erase(row_, index_, 1);
        changed();
      } else if (row_ > 0) {
        --row_;
        // Taken before the join, so the cursor lands on the seam: joining "abc" and "de" leaves it
        // at 3.
        index_ = buffer_.line(row_).size();
        buffer_.joinWithNext(row_);
        changed();
      }
      break;
    case EditKey::Delete:
      if (index_ < line.size()) {
        buffer_.erase(row_, index_, 1);
        changed();
      } else if (row_ < last) {
        buffer_.joinWithNext(row_);
        changed();
      }
      break;
    case EditKey::Enter:
      buffer_.split(row_, index_);
      ++row_;
      index_ = 0;
      changed();
      break;
    case EditKey::Tab: insertByte('\t'); break;
  }
  rememberColumn();
  showCursor();
  return EditResult::Done;
}

EditResult TextBoxModel::type(char32_t ch) {
  const auto byte = typedCharToCp437(ch);
  if (!byte) return EditResult::Bell;
  insertByte(*byte);
  rememberColumn();
  showCursor();
  return EditResult::Done;
}

void TextBoxModel::insertByte(unsigned char byte) {
  const char c = static_cast<char>(byte);
  buffer_.insert(row_, index_, std::string_view(&c, 1));
  ++index_;
  changed();
}

void TextBoxModel::moveVertically(long lines) {
  const std::size_t last = buffer_.lineCount() - 1;
  // In 100 lines with 19 rows, PageDown from row 90 stops at 99, so the view is asked to move 9
  // lines, not 19.
  const std::size_t target = clampedAdd(row_, lines, last);
  const bool paging = lines > 1 || lines < -1;
  if (paging) {
    // The view moves by the same page, so the cursor keeps its place on screen.
    top_ = clampedAdd(top_, static_cast<long>(target) - static_cast<long>(row_), maxTopLine());
  }
  if (target == row_ && paging) {
    // Paging past the first or last line goes to its start or end.
    index_ = lines < 0 ? 0 : buffer_.line(row_).size();
    rememberColumn();
  } else {
    row_ = target;
    index_ = indexAtColumn(buffer_.line(row_), goalColumn_);
  }
  showCursor();
}

void TextBoxModel::changed() {
  modified_ = true;
  ++revision_;
}

void TextBoxModel::rememberColumn() { goalColumn_ = cursorColumn(); }

void TextBoxModel::showCursor() {
  if (row_ < top_) top_ = row_;
  // Scrolls just far enough: with 19 rows and top_ 0, moving to row 19 makes top_ 1.
  if (row_ >= top_ + rows_) top_ = row_ - rows_ + 1;
  const std::size_t column = cursorColumn();
  // Scrolling back to the left shows what stands before the cursor too: the
  // line's start when the cursor is in the first half of a view's width, else
  // half a view of text. (Just far enough for the cursor would leave a
  // shorter line moved onto blank, its text all to the left of the view.)
  if (column < left_) left_ = column < columns_ / 2 ? 0 : column - columns_ / 2;
  if (column >= left_ + columns_) left_ = column - columns_ + 1;
}

}  // namespace talvor
