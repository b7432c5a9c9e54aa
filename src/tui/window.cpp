#include "tui/window.h"

#include "tui/text.h"

namespace talvor::fc {

PcWindow::PcWindow(finalcut::FWidget* parent, const std::string& titleUtf8, int row, int column, int height, int width,
                   int background, int foreground)
    : finalcut::FDialog{parent},
      untitled_(titleUtf8.empty()),
      pos_{column + 1, row + 1},
      size_{static_cast<std::size_t>(width), static_cast<std::size_t>(height)} {
  setText(fromUtf8(titleUtf8));
  unsetTitlebarButtonVisibility();
  setResizeable(false);
  setMinimizable(false);
  unsetShadow();
  setTransparentShadow(false);
  // The library's border sits below the title bar and costs a row; the
  // border is drawn here instead, around an interior of the full size.
  unsetBorder();
  setBackgroundColor(pcColor(background));
  setForegroundColor(pcColor(foreground));
}

void PcWindow::setScreenGeometry(int row, int column, int height, int width) {
  pos_ = finalcut::FPoint{column + 1, row + 1};
  size_ = finalcut::FSize{static_cast<std::size_t>(width), static_cast<std::size_t>(height)};
}

void PcWindow::place(finalcut::FWidget& w, int row, int column, int height, int width) {
  w.setGeometry(finalcut::FPoint{column + 2, row + 1},
                finalcut::FSize{static_cast<std::size_t>(width), static_cast<std::size_t>(height)});
}

void PcWindow::initLayout() {
  setGeometry(pos_, size_, false);
  // Window positions count from the parent's interior (below the menu bar);
  // the tables give screen positions.
  const finalcut::FPoint shift = getTermPos() - pos_;
  if (shift != finalcut::FPoint{0, 0}) setPos(pos_ - shift, false);
  finalcut::FDialog::initLayout();
}

void PcWindow::draw() {
  finalcut::FDialog::draw();
  const int w = static_cast<int>(getWidth());
  const int h = static_cast<int>(getHeight());
  setColor(getForegroundColor(), getBackgroundColor());
  if (untitled_) {
    // A window without a title: the title bar's row becomes the top border.
    print() << finalcut::FPoint{1, 1} << L'\u250C' << std::wstring(static_cast<std::size_t>(w - 2), L'\u2500')
            << L'\u2510';
  }
  for (int y = 2; y < h; ++y) {
    print() << finalcut::FPoint{1, y} << L'\u2502';
    print() << finalcut::FPoint{w, y} << L'\u2502';
  }
  print() << finalcut::FPoint{1, h} << L'\u2514' << std::wstring(static_cast<std::size_t>(w - 2), L'\u2500')
          << L'\u2518';
  if (!footer_.empty() && w > 4) {
    const std::wstring text = footer_.substr(0, static_cast<std::size_t>(w - 4));
    print() << finalcut::FPoint{(w - static_cast<int>(text.size())) / 2 + 1, h} << text;
  }
}

void PcWindow::setFooter(const std::wstring& text) {
  footer_ = text;
  redraw();
}

void PcWindow::onClose(finalcut::FCloseEvent* ev) { ev->ignore(); }

void giveKeysTo(finalcut::FWidget* widget) {
  if (!widget) return;
  if (auto* window = finalcut::FWindow::getWindowWidget(widget)) {
    // The library marks the active window twice, a flag on each window and
    // one record, and deleting the active window (the too-small notice, say)
    // clears the record only. A window whose flag stays set is never made
    // active again and its Alt keys are dead: every flag goes first.
    if (finalcut::FWindow::getActiveWindow() != window) finalcut::FWindow::setActiveWindow(nullptr);
    finalcut::FWindow::setActiveWindow(window);
    window->redraw();
  }
  widget->setFocus();
  widget->redraw();
}

}  // namespace talvor::fc
