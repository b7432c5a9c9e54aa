/*
 * Keeps a text cursor inside a rectangle of character cells and turns a byte stream into glyphs on
 * the raster. write() hands a byte to the escape reader, ansi() and then ansiCommand(), or treats
 * it as a control code or as a character for putCell(), which calls newLine() when a line is full.
 * The cursor in area_ is in screen cells, not counted from the window's corner, and its column may
 * rest one past the right margin while a wrap is pending. Escape state and colours are members, so
 * an escape may be split over two write() calls.
 */
#include "rip/rip_text_window.h"

#include <algorithm>

namespace talvor {
namespace {

// ANSI colour 0-7 (black, red, green, yellow, ...) as a palette index.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

void RipTextWindow::define(const int* n) {
  const bool off = n[0] == 0 && n[1] == 0 && n[2] == 0 && n[3] == 0;
  const bool same = n[0] == area_.x0 && n[1] == area_.y0 && n[2] == area_.x1 && n[3] == area_.y1 && n[5] == area_.size;
  // Stored before the early return: repeating the current rectangle leaves the cursor alone but
  // may still change the wrapping.
  area_.wrap = n[4] != 0;
  if (same && area_.active) return;  // the cursor stays
  area_.x0 = n[0];
  area_.y0 = n[1];
  area_.x1 = std::min(n[2], 79);
  area_.y1 = std::min(n[3], 42);
  area_.size = n[5];
  area_.active = !off;
  area_.col = area_.x0;
  area_.row = area_.y0;
}

void RipTextWindow::erase() {
  for (int r = area_.y0; r <= area_.y1; ++r) eraseCells(area_.x0, area_.x1, r);
  area_.col = area_.x0;
  area_.row = area_.y0;
}

void RipTextWindow::moveCursor(int col, int row) {
  if (!area_.active) return;
  area_.col = std::min(area_.x0 + col, area_.x1);
  area_.row = std::min(area_.y0 + row, area_.y1);
}

void RipTextWindow::home() {
  area_.col = area_.x0;
  area_.row = area_.y0;
}

// With a wrap pending the column is past x1, so eraseCells() sees an empty range and the full line
// stays.
void RipTextWindow::eraseToLineEnd() { eraseCells(area_.col, area_.x1, area_.row); }

void RipTextWindow::eraseCells(int fromCol, int toCol, int row) {
  if (!area_.active || fromCol > toCol) return;
  // Cells become pixels with both ends included: columns 2 to 4 of row 3 cover x 16-39 and y
  // 24-31. The fill is colour 0, whatever background the escapes have set.
  raster_.fillScreen({fromCol * 8, row * 8, toCol * 8 + 7, row * 8 + 7}, 0);
}

// Moves the row and leaves the column alone; a return to the left margin takes a CR or the wrap in
// putCell(). At the bottom row the wrap flag also decides whether the window scrolls or the cursor
// just stays.
void RipTextWindow::newLine() {
  if (area_.row < area_.y1) {
    ++area_.row;
    return;
  }
  if (!area_.wrap) return;
  // Scroll the window's pixels up one text row.
  if (area_.y0 <= area_.y1) raster_.moveRowsUp(area_.x0 * 8, area_.y0 * 8, area_.x1 * 8 + 7, area_.y1 * 8 + 7, 8);
  eraseCells(area_.x0, area_.x1, area_.y1);
}

void RipTextWindow::putCell(unsigned char c) {
  // The wrap waits for the character after a full line, so a line that exactly fills the window
  // and ends in CR LF leaves no empty line behind it.
  if (area_.col > area_.x1) {
    if (!area_.wrap) return;  // cut at the right margin
    area_.col = area_.x0;
    newLine();
  }
  const Glyph8x8& glyph = font_[c];
  const int fg = fg_ | (bold_ ? 8 : 0);
  raster_.putGlyph(area_.col * 8, area_.row * 8, glyph, fg, bg_);
  const bool any = std::any_of(glyph.begin(), glyph.end(), [](std::uint8_t bits) { return bits != 0; });
  // Black text on black paints nothing a caller would see.
  if ((any && fg != bg_) || bg_ != 0) raster_.markDrawn();
  ++area_.col;
}

// Example: a window 10 wide and 2 high, the cursor on the bottom row with 6 cells left, and a run
// of 47 bytes. That is more than 6 + 20, and drawing it would scroll 5 times. The last 2 scrolls
// clear the window, so 6 + 3 * 10 = 36 bytes are skipped and 11 remain to be drawn.
std::size_t RipTextWindow::skipScrolledOut(std::string_view run) {
  const Area& a = area_;
  if (!a.wrap || a.row != a.y1 || a.y0 > a.y1 || a.x0 > a.x1) return 0;
  const auto width = static_cast<std::size_t>(a.x1 - a.x0 + 1), rows = static_cast<std::size_t>(a.y1 - a.y0 + 1);
  const std::size_t first = a.col > a.x1 ? 0 : static_cast<std::size_t>(a.x1 - a.col + 1);  // before a scroll
  if (run.size() <= first + rows * width) return 0;
  const std::size_t scrolls = (run.size() - first + width - 1) / width;
  // The last `rows` scrolls push out all that the window held: the lines
  // before them are never seen, but may count as drawn.
  const std::size_t skipped = first + (scrolls - rows) * width;
  // Skipped text must mark the raster by the same test as putCell(); once it is marked, looking
  // through the glyphs would change nothing.
  if (!raster_.drawn()) {
    const int fg = fg_ | (bold_ ? 8 : 0);
    const auto visible = [&](unsigned char c) {
      const Glyph8x8& g = font_[c];
      return std::any_of(g.begin(), g.end(), [](std::uint8_t bits) { return bits != 0; });
    };
    if (bg_ != 0 || (fg != bg_ && std::any_of(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(skipped),
                                              [&](char c) { return visible(static_cast<unsigned char>(c)); })))
      raster_.markDrawn();
  }
  // Past the margin, so the next byte wraps and scrolls as it would after a drawn line.
  area_.col = a.x1 + 1;  // the last of them ends a full line
  return skipped;
}

void RipTextWindow::write(std::string_view bytes) {
  std::size_t runEnd = 0;  // where the run of printable bytes at i ends
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // Comes before the window test, so an escape already begun is read to its end even if the
    // window has been switched off since.
    if (escape_ > 0) {
      ansi(c);
      continue;
    }
    if (!area_.active || area_.size != 0) {
      if (area_.active) undrawn_.note("w", "text windows in fonts other than 8x8 are not drawn");
      continue;
    }
    switch (c) {
      case '\x1b': escape_ = 1; break;
      case '\r': area_.col = area_.x0; break;
      case '\n': newLine(); break;
      case '\f': erase(); break;
      case '\b':
        if (area_.col > area_.x0) --area_.col;
        break;
      // Tab stops count from the window's left edge: with x0 = 5 and the cursor at column 8, the
      // next stop is 5 + 8 = 13.
      case '\t': area_.col = std::min(area_.x1 + 1, area_.x0 + ((area_.col - area_.x0) / 8 + 1) * 8); break;
      case '\a':
      case '\0': break;
      default:
        if (c < 32) break;
        if (area_.row == area_.y1) {
          // The end of the run is kept between bytes; finding it anew for every byte would make
          // long runs take quadratic time.
          if (runEnd <= i) {
            runEnd = i;
            while (runEnd < bytes.size() && static_cast<unsigned char>(bytes[runEnd]) >= 32) ++runEnd;
          }
          if (const std::size_t skipped = skipScrolledOut(bytes.substr(i, runEnd - i)); skipped > 0) {
            // One less than skipped, since the loop's own ++i adds the last.
            i += skipped - 1;
            break;
          }
        }
        putCell(c);
    }
  }
}

// ESC [ parameters final-byte: gathers the parameters, then acts on the
// final byte.
void RipTextWindow::ansi(unsigned char c) {
  if (escape_ == 1) {
    if (c == '[') {
      escape_ = 2;
      // One parameter, left out, exists from the start, so "ESC[m" runs the colour loop once and
      // resets.
      params_[0] = -1;
      paramCount_ = 1;
    } else {
      escape_ = 0;
    }
    return;
  }
  if (c >= '0' && c <= '9') {
    int& value = params_[paramCount_ - 1];
    // Capping at every digit keeps the product far from overflowing, however many digits follow.
    value = std::min((value < 0 ? 0 : value) * 10 + (c - '0'), kAnsiNumberCap);
    return;
  }
  if (c == ';') {
    if (paramCount_ < kAnsiParams) params_[paramCount_++] = -1;
    return;
  }
  if (c == '?' || c == '=') return;
  escape_ = 0;
  ansiCommand(c);
}

void RipTextWindow::ansiCommand(unsigned char final) {
  // A parameter left out takes the fallback, but a written 0 stays 0: "ESC[A" moves up one row,
  // "ESC[0A" none.
  const auto arg = [&](std::size_t i, int fallback) {
    return i < paramCount_ && params_[i] >= 0 ? params_[i] : fallback;
  };
  switch (final) {
    case 'm':
      // Bold is kept apart from the colour and joined in putCell(), so "1;33" and "33;1" both give
      // 6 | 8 = 14.
      for (std::size_t i = 0; i < paramCount_; ++i) {
        const int a = arg(i, 0);
        if (a == 0) {
          fg_ = 7;
          bg_ = 0;
          bold_ = false;
        } else if (a == 1)
          bold_ = true;
        else if (a == 22)
          bold_ = false;
        else if (a >= 30 && a <= 37)
          fg_ = kAnsiColour[a - 30];
        else if (a >= 40 && a <= 47)
          bg_ = kAnsiColour[a - 40];
      }
      return;
    case 'H':
    case 'f':
      // Parameters count from 1 at the window's corner: in a window at column 10, row 5,
      // "ESC[3;4H" goes to column 13, row 7. A written 0 is clamped to the corner.
      area_.row = std::clamp(area_.y0 + arg(0, 1) - 1, area_.y0, area_.y1);
      area_.col = std::clamp(area_.x0 + arg(1, 1) - 1, area_.x0, area_.x1);
      return;
    case 'A': area_.row = std::max(area_.y0, area_.row - arg(0, 1)); return;
    case 'B': area_.row = std::min(area_.y1, area_.row + arg(0, 1)); return;
    case 'C': area_.col = std::min(area_.x1, area_.col + arg(0, 1)); return;
    case 'D': area_.col = std::max(area_.x0, area_.col - arg(0, 1)); return;
    case 'J':
      if (arg(0, 0) == 2)
        erase();
      else
        undrawn_.note("ESC[J", "partial screen erases are not drawn");
      return;
    case 'K': return eraseToLineEnd();
    case 's':
      savedCol_ = area_.col;
      savedRow_ = area_.row;
      return;
    case 'u':
      area_.col = savedCol_;
      area_.row = savedRow_;
      return;
    case '!': return;  // RIP version query
    default: undrawn_.note(std::string("ESC[") + static_cast<char>(final), "ANSI code not drawn");
  }
}

}  // namespace talvor
