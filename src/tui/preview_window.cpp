#include "tui/preview_window.h"

#include <string>

#include "tui/text.h"

namespace talvor::fc {

PreviewWindow::PreviewWindow(finalcut::FWidget* parent, const MenuPreview& preview)
    : PcWindow(parent, "", 0, 0, kCellRows, kCellColumns, 0, 7), preview_(preview), page_(preview.page(1)) {
  setModal();  // exec() runs its own event loop only for a modal dialog
  // Over the menu bar too: the picture needs every row of the screen. A
  // dialog is kept below the menu bar's row; a plain window that ignores
  // the padding is not.
  setDialogWidget(false);
  ignorePadding();
  setAlwaysOnTop();
}

void PreviewWindow::run() {
  // The menu bar draws over every window; it goes while the picture is shown
  // (and takes no keys then).
  auto* bar = getMenuBar();
  const bool barShown = bar && bar->isShown();
  if (barShown) bar->hide();
  exec();
  if (barShown) {
    bar->show();
    bar->redraw();
  }
}

void PreviewWindow::turnTo(std::size_t page) {
  if (page < 1 || page > preview_.pageCount() || page == page_.number) return;
  showPage(view_, page);
}

void PreviewWindow::showPage(PreviewView view, std::size_t page) {
  view_ = view;
  page_ = preview_.page(view, page);
  redraw();
}

void PreviewWindow::draw() {
  // The cells as they are, with no border: the picture fills the window.
  for (int row = 0; row < kCellRows; ++row) {
    int col = 0;
    while (col < kCellColumns) {
      const Cell& first = page_.cells.at(row, col);
      std::string run;
      const int start = col;
      for (; col < kCellColumns; ++col) {
        const Cell& c = page_.cells.at(row, col);
        if (c.fg != first.fg || c.bg != first.bg) break;
        run += static_cast<char>(c.ch);
      }
      setColor(pcColor(first.fg), pcColor(first.bg));
      print() << finalcut::FPoint{start + 1, row + 1} << fromCp437(run);
    }
  }
}

void PreviewWindow::onKeyPress(finalcut::FKeyEvent* ev) {
  using finalcut::FKey;
  ev->accept();  // no key reaches the windows below
  switch (ev->key()) {
    case FKey::Escape:
    case FKey::Escape_mintty: done(finalcut::FDialog::ResultCode::Reject); return;
    case FKey::Page_down: turnTo(page_.number + 1); return;
    case FKey::Page_up: turnTo(page_.number - 1); return;
    case FKey::Home: turnTo(1); return;
    case FKey::End: turnTo(preview_.pageCount()); return;
    case FKey::Tab: showPage(nextView(view_), page_.number); return;  // the same page of the next menu
    default: return;
  }
}

}  // namespace talvor::fc
