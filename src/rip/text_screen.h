#pragma once
// An 80 x 25 PC text screen as a caller's terminal keeps it (as ANSI.SYS
// does): cells of CP437 characters in the 16 colours, a cursor, the colours
// text is written in, a wrap to the next line after column 80 and a scroll
// at the bottom row. The display file reader (display_file.h) drives it.
#include "rip/cell_picture.h"

namespace talvor {

class PcTextScreen {
 public:
  PcTextScreen();

  // A character at the cursor in the current colours; the cursor moves on.
  void put(unsigned char c);
  void carriageReturn() { col_ = 0; }
  void lineFeed();  // the next row, scrolling at the bottom
  void backspace();
  void tab();  // to the next multiple of 8
  // Blanks in the current background: the whole screen (the cursor goes
  // home), or from the cursor to the end of its row.
  void clear();
  void eraseToLineEnd();
  // ESC[J and ESC[K with a mode: 0 from the cursor on, 1 up to it, 2 all.
  void eraseInScreen(int mode);
  void eraseInLine(int mode);

  // 0-based, kept on the screen.
  void moveTo(int row, int col);
  int row() const { return row_; }
  int col() const { return col_; }

  // Colours: foreground 0-15, background 0-7.
  void setColours(int fg, int bg) {
    fg_ = fg & 15;
    bg_ = bg & 7;
  }
  int fg() const { return fg_; }
  int bg() const { return bg_; }

  const CellPicture& cells() const { return cells_; }
  CellPicture& cells() {
    clearedIn_ = -1;
    return cells_;
  }
  // True once anything changed the screen since the last resetDrawn().
  bool drawn() const { return drawn_; }
  void resetDrawn() { drawn_ = false; }

 private:
  void blank(int row, int col) {
    clearedIn_ = -1;
    cells_.at(row, col) = {' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  }

  CellPicture cells_;
  int row_ = 0, col_ = 0;
  int fg_ = 7, bg_ = 0;
  bool drawn_ = false;
  int clearedIn_ = -1;  // fg * 16 + bg of a clear nothing has written over since
};

}  // namespace talvor
