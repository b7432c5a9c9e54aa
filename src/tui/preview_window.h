#pragma once
// The Preview Menu window: the whole screen shows one page of the menu as
// its cell picture; PgDn and PgUp turn the pages, Tab goes from the RIP
// menu to the ANSI and the plain one and back, Esc closes. Modal: run()
// returns when it is closed.
#include <final/final.h>

#include "rip/menu_preview.h"
#include "tui/window.h"

namespace talvor::fc {

class PreviewWindow final : public PcWindow {
 public:
  PreviewWindow(finalcut::FWidget* parent, const MenuPreview& preview);
  void run();

 private:
  void draw() override;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void turnTo(std::size_t page);
  void showPage(PreviewView view, std::size_t page);

  const MenuPreview& preview_;
  PreviewView view_ = PreviewView::Rip;
  PreviewPage page_;
};

}  // namespace talvor::fc
