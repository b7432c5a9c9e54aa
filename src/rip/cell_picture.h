#pragma once
// A RIP screen as the 80 x 25 text screen can show it. 640 x 350 pixels are
// 80 x 25 cells of 8 x 14; each cell becomes an upper half block whose
// foreground is the colour of its upper 8 x 7 pixels and whose background
// that of its lower ones, so the screen shows 80 x 50 blocks. Button labels
// are written over the blocks as characters, and labels that do not fit
// their buttons can be marked.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rip/rip_render.h"

namespace talvor {

inline constexpr int kCellColumns = 80;
inline constexpr int kCellRows = 25;
inline constexpr int kCellWidth = 8;                   // pixels
inline constexpr int kCellHeight = 14;                 // pixels, two blocks of 7
inline constexpr std::uint8_t kUpperHalfBlock = 0xDF;  // CP437; U+2580 on the terminal

// The look of marked cells and of the lines that name a problem.
inline constexpr std::uint8_t kWarningFg = 0;   // black
inline constexpr std::uint8_t kWarningBg = 12;  // light red: no face of a menu has it

struct Cell {
  std::uint8_t ch = kUpperHalfBlock;  // CP437
  std::uint8_t fg = 0;                // colours 0-15 as numbered on the PC
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

// Cells from (row0, col0) to (row1, col1), both included.
struct CellRect {
  int row0 = 0, col0 = 0, row1 = -1, col1 = -1;
  bool empty() const { return row1 < row0 || col1 < col0; }
  bool operator==(const CellRect&) const = default;
};

class CellPicture {
 public:
  CellPicture() : cells_(static_cast<std::size_t>(kCellColumns * kCellRows)) {}
  Cell& at(int row, int col) { return cells_[index(row, col)]; }
  const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
  // CP437 text in one row from col on, cut at the right edge.
  void write(int row, int col, std::string_view text, std::uint8_t fg, std::uint8_t bg);
  // A whole row of blanks in these colours with text at its start.
  void writeLine(int row, std::string_view text, std::uint8_t fg, std::uint8_t bg);

 private:
  static std::size_t index(int row, int col) { return static_cast<std::size_t>(row * kCellColumns + col); }
  std::vector<Cell> cells_;
};

// The PC colour (0-15) each palette index of a screen shows best as: the
// index of the same colour in the default palette, or the nearest one.
std::array<std::uint8_t, 16> pcColoursOf(const std::array<std::uint8_t, 16>& palette);

// The blocks alone: each half in its most frequent colour (on a tie, the
// lower colour number).
CellPicture blockPicture(const RipPicture& screen);

// Writes the labels of the screen's buttons as characters in the cells
// under them: a glyph goes to the cell that holds its middle, in the label
// colour on the face colour. Labels in larger sizes stay blocks.
void writeLabels(CellPicture& cells, const RipPicture& screen);

// Both: the picture the preview shows before any marks.
CellPicture cellPicture(const RipPicture& screen);

// A label wider than its button face. Cells: those of the face and the label.
struct FitProblem {
  std::string message;  // CP437
  CellRect cells;
  std::size_t line = 0;  // of the RIP file
};

// The labels of the screen that are wider than their faces, in the order
// drawn. The one whose text is title is named as the title.
std::vector<FitProblem> fitProblems(const RipPicture& screen, std::string_view title);

// Paints the cells of each problem in the warning colours, keeping their characters.
void markProblems(CellPicture& cells, const std::vector<FitProblem>& problems);

// The cells a face covers: those whose middle lies on it; a face too narrow
// or too low to hold a middle gets the one column or row of its own middle.
CellRect faceCells(const RipRect& face);
// The cells the glyphs of a label land in.
CellRect labelCells(const RipDrawnLabel& label);

}  // namespace talvor
