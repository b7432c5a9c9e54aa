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

 protected:
  void draw() override;
  void initLayout() override;

 private:
  bool untitled_;
  finalcut::FPoint pos_;
  finalcut::FSize size_;
};

}  // namespace talvor::fc
