/*
 * Reduces a RIP picture in pixels to a grid of text cells, and reports labels too wide for their
 * buttons. cellPicture first fills the grid with half blocks, then writes labels over them, an
 * order that keeps the characters visible. fitProblems measures labels in pixels but gives their
 * place in cells, which markProblems then recolours on a finished picture. Both sides share the
 * same rounding from pixels to cells, so marks land where the glyphs were written.
 */
#include "rip/cell_picture.h"

#include <algorithm>

namespace talvor {
namespace {

constexpr int kHalfHeight = kCellHeight / 2;

// Rounds down below zero too, for b above 0: -1 / 8 would give 0 and pull a point left of the
// screen into cell 0, while this gives -1.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool onGrid(int row, int col) { return row >= 0 && row < kCellRows && col >= 0 && col < kCellColumns; }

// A rectangle wholly off the grid comes out with a first index above its last, so loops over it do
// nothing.
CellRect clipped(CellRect r) {
  r.row0 = std::max(r.row0, 0);
  r.col0 = std::max(r.col0, 0);
  r.row1 = std::min(r.row1, kCellRows - 1);
  r.col1 = std::min(r.col1, kCellColumns - 1);
  return r;
}

// The cells (along one axis) whose middles lie in [from, to], or the one
// holding the middle of the span.
void spanCells(int from, int to, int size, int middle, int& first, int& last) {
  // The first cell is rounded up and the last down. With size 8 and middle 4, a span of 5 to 20
  // gives cells 1 and 2, whose middles are 12 and 20; a span of 5 to 7 gives first 1 and last 0,
  // so the line below falls back to cell 0, which holds pixel 6.
  first = floorDiv(from - middle + size - 1, size);
  last = floorDiv(to - middle, size);
  if (first > last) first = last = floorDiv(from + (to - from) / 2, size);
}

std::uint32_t squaredDistance(std::uint32_t a, std::uint32_t b) {
  std::uint32_t sum = 0;
  for (int shift : {16, 8, 0}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    sum += static_cast<std::uint32_t>(d * d);
  }
  return sum;
}

// The most frequent of counts; ties to the lower colour.
std::uint8_t mostFrequent(const std::array<int, 16>& counts) {
  std::size_t best = 0;
  for (std::size_t c = 1; c < counts.size(); ++c)
    if (counts[c] > counts[best]) best = c;
  return static_cast<std::uint8_t>(best);
}

// A message cut to the width of the screen.
std::string fitted(std::string text) {
  const auto width = static_cast<std::size_t>(kCellColumns);
  if (text.size() > width) text.replace(width - 3, std::string::npos, "...");
  return text;
}

// Where a label's glyphs land: the row and the columns holding their middles.
int labelRow(const RipDrawnLabel& label) { return floorDiv(label.at.y + 7 * label.fontSize / 2, kCellHeight); }
// The glyph's middle decides: at x 10 and size 1, glyph 2 has its middle at 10 + 16 + 4 = 30,
// which is column 3 when cells are 8 wide.
int glyphColumn(const RipDrawnLabel& label, int k) {
  const int glyph = 8 * label.fontSize;
  return floorDiv(label.at.x + glyph * k + glyph / 2, kCellWidth);
}

}  // namespace

// Text may start left of the grid: "ABCD" at column -2 puts C in column 0. What passes the right
// edge is dropped, not wrapped.
void CellPicture::write(int row, int col, std::string_view text, std::uint8_t fg, std::uint8_t bg) {
  if (row < 0 || row >= kCellRows) return;
  for (unsigned char c : text) {
    if (col >= kCellColumns) return;
    if (col >= 0) at(row, col) = {c, fg, bg};
    ++col;
  }
}

// The blanks go first, so no rest of a longer earlier text remains and the colours reach the end
// of the row.
void CellPicture::writeLine(int row, std::string_view text, std::uint8_t fg, std::uint8_t bg) {
  write(row, 0, std::string(kCellColumns, ' '), fg, bg);
  write(row, 0, text, fg, bg);
}

std::array<std::uint8_t, 16> pcColoursOf(const std::array<std::uint8_t, 16>& palette) {
  const auto& defaults = defaultRipPalette();
  std::array<std::uint8_t, 16> out{};
  for (std::size_t i = 0; i < 16; ++i) {
    // An unchanged entry keeps its own index without a search; only changed ones are matched to
    // the nearest default colour, the lower index winning a tie.
    if (palette[i] == defaults[i]) {
      out[i] = static_cast<std::uint8_t>(i);
      continue;
    }
    const std::uint32_t rgb = egaMasterRgb(palette[i]);
    std::size_t best = 0;
    for (std::size_t j = 1; j < 16; ++j)
      if (squaredDistance(rgb, egaMasterRgb(defaults[j])) < squaredDistance(rgb, egaMasterRgb(defaults[best])))
        best = j;
    out[i] = static_cast<std::uint8_t>(best);
  }
  return out;
}

CellPicture blockPicture(const RipPicture& screen) {
  const auto colours = pcColoursOf(screen.palette);
  CellPicture cells;
  for (int row = 0; row < kCellRows; ++row)
    for (int col = 0; col < kCellColumns; ++col) {
      std::array<std::uint8_t, 2> halves{};
      for (int half = 0; half < 2; ++half) {
        std::array<int, 16> counts{};
        const int y0 = row * kCellHeight + half * kHalfHeight;
        // Pixels are counted after mapping, so palette entries that share a PC colour add up. The
        // mask keeps the index within the 16 entries.
        for (int y = y0; y < y0 + kHalfHeight; ++y)
          for (int x = col * kCellWidth; x < (col + 1) * kCellWidth; ++x) ++counts[colours[screen.at(x, y) & 15]];
        halves[static_cast<std::size_t>(half)] = mostFrequent(counts);
      }
      // The foreground paints the upper half and the background the lower, giving two colours per
      // cell.
      cells.at(row, col) = {kUpperHalfBlock, halves[0], halves[1]};
    }
  return cells;
}

CellRect faceCells(const RipRect& face) {
  CellRect r;
  spanCells(face.x0, face.x1, kCellWidth, kCellWidth / 2, r.col0, r.col1);
  spanCells(face.y0, face.y1, kCellHeight, kHalfHeight, r.row0, r.row1);
  return clipped(r);
}

CellRect labelCells(const RipDrawnLabel& label) {
  // Without this the last glyph's index would be -1.
  if (label.text.empty()) return {};
  CellRect r;
  r.row0 = r.row1 = labelRow(label);
  r.col0 = glyphColumn(label, 0);
  r.col1 = glyphColumn(label, static_cast<int>(label.text.size()) - 1);
  return clipped(r);
}

void writeLabels(CellPicture& cells, const RipPicture& screen) {
  const auto colours = pcColoursOf(screen.palette);
  for (const RipDrawnLabel& label : screen.labels) {
    if (label.fontSize != 1) continue;  // a glyph over several cells: the blocks show it
    const int row = labelRow(label);
    for (std::size_t k = 0; k < label.text.size(); ++k) {
      const int col = glyphColumn(label, static_cast<int>(k));
      // Skips just this glyph, as later ones of a label that starts left of the screen may still
      // be on it.
      if (!onGrid(row, col)) continue;
      cells.at(row, col) = {static_cast<std::uint8_t>(label.text[k]), colours[label.colour & 15],
                            colours[label.faceColour & 15]};
    }
  }
}

CellPicture cellPicture(const RipPicture& screen) {
  CellPicture cells = blockPicture(screen);
  writeLabels(cells, screen);
  return cells;
}

std::vector<FitProblem> fitProblems(const RipPicture& screen, std::string_view title) {
  std::vector<FitProblem> problems;
  for (const RipDrawnLabel& label : screen.labels) {
    const int width = labelWidth(label.text, label.fontSize);
    // An equal width fits: 40 pixels in a face of 40 is no problem.
    if (width <= label.face.width()) continue;
    const bool isTitle = !title.empty() && label.text == title;
    std::string message = isTitle ? "Title does not fit its box (" : "Label wider than its button (";
    message += std::to_string(width) + " > " + std::to_string(label.face.width()) + " pixels): ";
    message += label.text;
    const CellRect face = faceCells(label.face), text = labelCells(label);
    // Covers face and text together: columns 10 to 14 and 8 to 16 give 8 to 16. An empty rectangle
    // is left out, since its bounds would distort the result.
    CellRect both = face;
    if (both.empty())
      both = text;
    else if (!text.empty())
      both = {std::min(face.row0, text.row0), std::min(face.col0, text.col0), std::max(face.row1, text.row1),
              std::max(face.col1, text.col1)};
    problems.push_back({fitted(std::move(message)), both, label.line});
  }
  return problems;
}

// Writes with no bounds check of its own, so the rectangles must lie on the grid, as the clipping
// in faceCells and labelCells ensures for fitProblems.
void markProblems(CellPicture& cells, const std::vector<FitProblem>& problems) {
  for (const FitProblem& p : problems)
    for (int row = p.cells.row0; row <= p.cells.row1; ++row)
      for (int col = p.cells.col0; col <= p.cells.col1; ++col) {
        Cell& c = cells.at(row, col);
        // Blocks become plain warning cells; characters stay readable on them.
        if (c.ch == kUpperHalfBlock)
          c = {' ', kWarningFg, kWarningBg};
        else
          c = {c.ch, kWarningFg, kWarningBg};
      }
}

}  // namespace talvor
