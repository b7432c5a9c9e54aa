#pragma once
// The editor's text box as data: the text, the cursor, the part of the text
// the box shows and whether the text was changed. The widget turns keys and
// mouse events into these calls and draws what they leave; nothing here
// knows about the screen library.
#include <cstddef>
#include <string>
#include <string_view>

#include "app/editor/text_buffer.h"

namespace talvor {

enum class EditKey {
  Left,
  Right,
  Up,
  Down,
  Home,  // start of the line
  End,   // end of the line
  PageUp,
  PageDown,
  TextHome,  // Ctrl+Home: start of the text
  TextEnd,   // Ctrl+End: end of the text
  Backspace,
  Delete,
  Enter,
  Tab,
};

// Bell: the key or character was refused; the widget rings the bell.
enum class EditResult { Done, Bell };

class TextBoxModel {
 public:
  // ---- the text
  const TextBuffer& buffer() const { return buffer_; }
  std::string text() const { return buffer_.text(); }
  // Empties the box: one empty line, cursor and view at the start, unchanged.
  void clear();
  // Adds a line read from a file, followed by CR LF (the cursor stays put).
  void appendLoadedLine(std::string_view line);
  // Empties the box, then fills it with a file's bytes (see TextBuffer::load).
  void loadFile(std::string fileBytes, const std::function<void()>& tick);
  // Replaces the text (lines separated by CR LF); cursor and view at the start.
  void setText(std::string_view text);

  // True once an edit changed the text since it was cleared or set.
  bool modified() const { return modified_; }
  void setModified(bool value) { modified_ = value; }
  // Grows with every change of the text (edits, loads, clearing): a widget
  // compares it to see whether a key changed anything.
  unsigned long revision() const { return revision_; }

  // ---- the cursor: a line and a byte index in it (0 to the line's length)
  std::size_t cursorRow() const { return row_; }
  std::size_t cursorIndex() const { return index_; }
  // The screen column of the cursor in the whole line (tabs expanded).
  std::size_t cursorColumn() const;
  // Moves the cursor (clamped into the text) and scrolls to show it.
  void setCursor(std::size_t row, std::size_t index);

  // ---- the view: the box shows rows x columns cells from topLine, leftColumn
  void setViewport(std::size_t rows, std::size_t columns);
  std::size_t viewRows() const { return rows_; }
  std::size_t topLine() const { return top_; }
  std::size_t leftColumn() const { return left_; }
  // The scroll bars' ranges: the last top line and left column there is to scroll to.
  std::size_t maxTopLine() const;
  std::size_t maxLeftColumn() const;
  // Scroll bars and wheel: move the view only (clamped); the cursor stays.
  void scrollToLine(std::size_t top);
  void scrollToColumn(std::size_t left);
  void scrollLines(long delta);
  void scrollColumns(long delta);
  // What row viewRow of the view shows: CP437 bytes, one per cell, tabs
  // expanded to blanks, at most the view's columns (nothing after the
  // text's end; the widget turns each byte into its glyph).
  std::string viewLine(std::size_t viewRow) const;
  // A click on cell (row, column) of the view puts the cursor there, or at
  // the end of the line when the click is past it, or on the last line when
  // it is below the text.
  void clickAt(std::size_t viewRow, std::size_t viewColumn);

  // ---- editing
  EditResult key(EditKey k);
  // A typed character (a Unicode code point), stored as its CP437 byte;
  // one CP437 lacks, or whose code is below 32, is refused.
  EditResult type(char32_t ch);

 private:
  void insertByte(unsigned char byte);
  void moveVertically(long lines);
  // After a horizontal move or an edit: the column later up/down moves aim at.
  void rememberColumn();
  void showCursor();
  void changed();

  TextBuffer buffer_;
  std::size_t row_ = 0;
  std::size_t index_ = 0;
  std::size_t goalColumn_ = 0;
  std::size_t rows_ = 19;
  std::size_t columns_ = 77;
  std::size_t top_ = 0;
  std::size_t left_ = 0;
  bool modified_ = false;
  unsigned long revision_ = 0;
};

}  // namespace talvor
