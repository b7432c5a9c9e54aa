/*
 * Shows a message label and a small framed box in a window kept on top. The setters only change
 * what is held; flushToScreen() then redraws and pushes the result to the terminal.
 */
#include "tui/busy_window.h"

#include "tui/text.h"

namespace talvor::fc {

BusyDialog::BusyDialog(finalcut::FWidget* parent) : PcWindow(parent, "", 9, 21, 5, 38, 2, 3) {
  place(label1_, 1, 2, 1, 24);
  label1_.setBackgroundColor(pcColor(2));
  label1_.setForegroundColor(pcColor(14));
  setAlwaysOnTop();
}

void BusyDialog::setMessage(const std::string& text) { label1_.setText(fromUtf8(text.substr(0, 24))); }

void BusyDialog::setFrame(const std::string& cp437Frame) { frame_ = cp437Frame; }

void BusyDialog::draw() {
  PcWindow::draw();
  // Text1: a bordered box at interior row 0, column 28, 3 x 7.
  const int x = 28 + 2;
  // The 2 steps over the one-cell border and from counting at 0 to counting at 1, so interior row
  // 0 prints at 2.
  const int y = 0 + 2;
  setColor(pcColor(15), pcColor(2));
  print() << finalcut::FPoint{x, y} << L"\u250C\u2500\u2500\u2500\u2500\u2500\u2510";
  // A short frame is padded to the box's five inner cells, so the right border stays in line.
  finalcut::FString inner = fromCp437(frame_);
  while (inner.getLength() < 5) inner += L' ';
  print() << finalcut::FPoint{x, y + 1} << L'\u2502' << inner << L'\u2502';
  print() << finalcut::FPoint{x, y + 2} << L"\u2514\u2500\u2500\u2500\u2500\u2500\u2518";
}

void BusyDialog::flushToScreen() {
  redraw();
  forceTerminalUpdate();
}

}  // namespace talvor::fc
