#pragma once
// A window of the program: fixed place and size on the 80 x 25 screen (rows
// and columns counted from 0, as in the window tables), its own colours, no
// close, zoom or minimise boxes, and optionally no title (a plain border).
#include <final/final.h>

#include <string>

namespace talvor::fc {

class PcWindow : public finalcut::FDialog {
 public:
  PcWindow(finalcut::FWidget* parent, const std::string& titleUtf8, int row, int column, int height, int width,
           int background, int foreground);

  // Moves the window to a screen row and column (from 0) with a new size.
  void setScreenGeometry(int row, int column, int height, int width);

  // Places a child control at a row and column of the window's interior.
  static void place(finalcut::FWidget& w, int row, int column, int height, int width);

  // A line of text set into the bottom border (the keys of the window, say),
  // centred; cut to fit.
  void setFooter(const std::wstring& text);

 protected:
  void draw() override;
  void initLayout() override;
  // A window of the program closes only through its own commands: the
  // library's close (Esc on a window that is not modal, say) would delete
  // a window the program owns.
  void onClose(finalcut::FCloseEvent* ev) override;

 private:
  bool untitled_;
  std::wstring footer_;
  finalcut::FPoint pos_;
  finalcut::FSize size_;
};

// Gives the keys to a control and its window (its Alt keys with them).
void giveKeysTo(finalcut::FWidget* widget);

}  // namespace talvor::fc
