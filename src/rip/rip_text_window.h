#pragma once
// The RIP text window: a rectangle of 8 x 8 cells on the screen where the
// file's plain text goes, with its cursor, wrapping and scrolling, and the
// ANSI escapes (colours, cursor moves, erases) that act on it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "rip/rip_font.h"
#include "rip/rip_raster.h"
#include "rip/rip_undrawn.h"

namespace talvor {

class RipTextWindow {
 public:
  RipTextWindow(RipRaster& raster, const Font8x8& font, RipUndrawnLog& undrawn)
      : raster_(raster), font_(font), undrawn_(undrawn) {}

  // The whole screen again, the cursor at its top left; the colours and a
  // half-read escape stay.
  void reset() { area_ = Area{}; }

  // |w x0 y0 x1 y1 wrap size: n holds those six numbers.
  void define(const int* n);
  void erase();                       // |e, and ESC[2J
  void moveCursor(int col, int row);  // |g, in cells from the window's corner
  void home();                        // |H
  void eraseToLineEnd();              // |> and ESC[K

  // Text bytes of the file, escapes included.
  void write(std::string_view bytes);

 private:
  struct Area {
    int x0 = 0, y0 = 0, x1 = 79, y1 = 42;  // cells, inclusive
    bool wrap = true;
    int size = 0;
    bool active = true;
    int col = 0, row = 0;  // the cursor, in screen cells
  };

  void eraseCells(int fromCol, int toCol, int row);
  void newLine();
  void putCell(unsigned char c);
  // At the bottom row, a run of printable bytes long enough to scroll the
  // whole window out: skips the bytes whose lines would be pushed out
  // unseen, leaving the window as if it had drawn them. Returns how many.
  std::size_t skipScrolledOut(std::string_view run);
  void ansi(unsigned char c);
  void ansiCommand(unsigned char final);

  RipRaster& raster_;
  const Font8x8& font_;
  RipUndrawnLog& undrawn_;
  Area area_;
  int fg_ = 15, bg_ = 0;  // RIP terminals start in white
  bool bold_ = false;
  int escape_ = 0;  // 1 after ESC, 2 inside ESC [
  // The numbers of the escape being read (-1: left out), each kept at
  // kAnsiNumberCap and at most kAnsiParams of them: any escape takes a
  // few bytes, however long.
  static constexpr int kAnsiNumberCap = 9999;
  static constexpr std::size_t kAnsiParams = 16;
  std::array<int, kAnsiParams> params_{};
  std::size_t paramCount_ = 0;
  int savedCol_ = 0, savedRow_ = 0;
};

}  // namespace talvor
