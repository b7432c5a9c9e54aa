#pragma once
// The editor's multi-line text box on screen: draws a TextBoxModel (only the
// rows in view, every CP437 byte as its glyph) with a vertical and a
// horizontal scroll bar, and turns keys, clicks, drags, the wheel and the
// scroll bars into calls of the model. It holds no copy of the text.
#include <final/final.h>

#include <functional>

#include "app/editor/text_box_model.h"

namespace talvor::fc {

class TextBox : public finalcut::FWidget {
 public:
  using finalcut::FWidget::setGeometry;
  // The text takes all but the last column (vertical bar) and the last row
  // (horizontal bar) of the widget.
  TextBox(finalcut::FWidget* parent, TextBoxModel& model);

  TextBoxModel& model() { return *model_; }

  // Called after a key changed the text, and for a refused character
  // (the bell when unset).
  std::function<void()> onTextChanged;
  std::function<void()> onRefused;

  // Draws again after the model was changed from outside (a load, clearing).
  void refresh();
  void setColors(int background, int foreground);
  void setGeometry(const finalcut::FPoint& pos, const finalcut::FSize& size, bool adjust = true) override;

 protected:
  void draw() override;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onMouseDown(finalcut::FMouseEvent* ev) override;
  void onMouseMove(finalcut::FMouseEvent* ev) override;
  void onWheel(finalcut::FWheelEvent* ev) override;
  void onFocusIn(finalcut::FFocusEvent* ev) override;
  void onFocusOut(finalcut::FFocusEvent* ev) override;
  void adjustSize() override;

 private:
  std::size_t textRows() const { return getHeight() > 1 ? getHeight() - 1 : 1; }
  std::size_t textColumns() const { return getWidth() > 1 ? getWidth() - 1 : 1; }
  // Viewport, scroll bar places and values from the model.
  void layout();
  void placeCursor();
  void clickAt(const finalcut::FMouseEvent* ev);
  void verticalScrolled(const finalcut::FWidget*);
  void horizontalScrolled(const finalcut::FWidget*);
  void updated();

  TextBoxModel* model_;
  finalcut::FScrollbarPtr vbar_;
  finalcut::FScrollbarPtr hbar_;
  int background_ = 1;
  int foreground_ = 15;
};

}  // namespace talvor::fc
