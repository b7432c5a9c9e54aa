#pragma once
// Checks of a cell picture's rows, shared by the picture and preview tests.
#include <gtest/gtest.h>

#include <string>

#include "rip/cell_picture.h"

namespace talvor::test {

// The characters of cells col0..col1 of a row.
inline std::string textAt(const CellPicture& cells, int row, int col0, int col1) {
  std::string out;
  for (int col = col0; col <= col1; ++col) out += static_cast<char>(cells.at(row, col).ch);
  return out;
}

// Every cell of cells col0..col1 of a row in these colours.
inline void expectColours(const CellPicture& cells, int row, int col0, int col1, int fg, int bg) {
  for (int col = col0; col <= col1; ++col) {
    EXPECT_EQ(cells.at(row, col).fg, fg) << "row " << row << " column " << col;
    EXPECT_EQ(cells.at(row, col).bg, bg) << "row " << row << " column " << col;
  }
}

}  // namespace talvor::test
