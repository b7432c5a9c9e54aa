/*
 * Shows a window of rows onto a ListBox, with top_ as the index of the first entry drawn. Keys,
 * clicks and typed characters end in select(), which changes the model's selection, scrolls it
 * into view and then tells the owner. The wheel and the scrollbar move only top_, so the selection
 * may leave the view. Whoever changes the model from outside calls refresh() afterwards, since the
 * view is not told of changes.
 */
#include "tui/list_view.h"

#include <algorithm>

#include "base/cp437.h"
#include "tui/text.h"

namespace talvor::fc {

// The model is held by reference and must outlive the view. What the operator does on the bar
// comes back through scrolled().
ListView::ListView(finalcut::FWidget* parent, ListBox& model) : finalcut::FWidget{parent}, model_(model) {
  finalcut::initScrollbar(vbar_, finalcut::Orientation::Vertical, this, &ListView::scrolled);
  vbar_->show();
  setFocusable();
}

void ListView::setColors(int background, int foreground) {
  background_ = background;
  foreground_ = foreground;
}

// The row count follows the height, so a new size also changes the bar's range.
void ListView::adjustSize() {
  finalcut::FWidget::adjustSize();
  vbar_->setGeometry(finalcut::FPoint{static_cast<int>(getWidth()), 1}, finalcut::FSize{1, getHeight()});
  syncScrollbar();
}

void ListView::refresh() {
  if (model_.count() == 0)
    top_ = 0;
  else
    top_ = std::min(top_, model_.count() - 1);
  keepSelectionVisible();
  syncScrollbar();
  redraw();
}

void ListView::syncScrollbar() {
  const int count = static_cast<int>(model_.count());
  const int visible = static_cast<int>(rows());
  vbar_->setGeometry(finalcut::FPoint{static_cast<int>(getWidth()), 1}, finalcut::FSize{1, getHeight()}, false);
  // The bar's value is top_ itself, so its maximum is the last useful top_: 100 entries in 20 rows
  // give 80, a list that fits gives 0.
  vbar_->setMaximum(std::max(0, count - visible));
  vbar_->setPageSize(std::max(count, 1), std::max(visible, 1));
  vbar_->setValue(static_cast<int>(top_));
  vbar_->redraw();
}

void ListView::scrolled(const finalcut::FWidget*) {
  using ST = finalcut::FScrollbar::ScrollType;
  const std::size_t maxTop = model_.count() > rows() ? model_.count() - rows() : 0;
  // Signed, so that a step past the start goes negative and is clamped instead of wrapping: top_ 5
  // less a page of 20 is -15, which becomes 0.
  long t = static_cast<long>(top_);
  switch (vbar_->getScrollType()) {
    case ST::StepBackward:
    case ST::WheelUp: t -= 1; break;
    case ST::StepForward:
    case ST::WheelDown: t += 1; break;
    case ST::PageBackward: t -= static_cast<long>(rows()); break;
    case ST::PageForward: t += static_cast<long>(rows()); break;
    default: t = vbar_->getValue(); break;
  }
  top_ = static_cast<std::size_t>(std::clamp(t, 0L, static_cast<long>(maxTop)));
  syncScrollbar();
  redraw();
}

void ListView::draw() {
  // The last column belongs to the scrollbar.
  const std::size_t width = getWidth() > 1 ? getWidth() - 1 : 0;
  const bool focused = hasFocus();
  for (std::size_t row = 0; row < rows(); ++row) {
    const std::size_t index = top_ + row;
    std::wstring line;
    const bool isSelected = index < model_.count() && static_cast<int>(index) == model_.selected();
    if (index < model_.count()) {
      const std::string& entry = model_.entry(index);
      if (utf8_) {
        // Decoded before it is cut, so the cut cannot split a character's bytes.
        line = fromUtf8(entry).toWString();
        if (line.size() > width) line.resize(width);
      } else {
        for (std::size_t i = 0; i < entry.size() && line.size() < width; ++i)
          line.push_back(static_cast<wchar_t>(cp437ToUnicode(static_cast<unsigned char>(entry[i]))));
      }
    }
    // Padding to the full width wipes what the row showed before; rows past the last entry come
    // out blank.
    line.resize(width, L' ');
    // The selection stands out in blue while the list has the focus, grey otherwise.
    if (isSelected)
      setColor(pcColor(15), pcColor(focused ? 1 : 8));
    else
      setColor(pcColor(foreground_), pcColor(background_));
    print() << finalcut::FPoint{1, static_cast<int>(row) + 1} << line;
  }
}

void ListView::select(int index) {
  if (model_.count() == 0) return;
  // Callers may overshoot: page up from entry 3 with 20 rows asks for -17 and gets 0.
  index = std::clamp(index, 0, static_cast<int>(model_.count()) - 1);
  if (index == model_.selected()) return;
  model_.select(index);
  keepSelectionVisible();
  syncScrollbar();
  redraw();
  // Called last, when model and view already agree on the new selection.
  if (onSelectionChanged) onSelectionChanged();
}

// Scrolls no further than needed: with 10 rows and top_ 0, selecting entry 12 sets top_ to 3, so
// 12 is the bottom row.
void ListView::keepSelectionVisible() {
  const int sel = model_.selected();
  if (sel < 0) return;
  const auto s = static_cast<std::size_t>(sel);
  if (s < top_)
    top_ = s;
  else if (s >= top_ + rows())
    top_ = s - rows() + 1;
}

void ListView::onKeyPress(finalcut::FKeyEvent* ev) {
  using finalcut::FKey;
  const int sel = model_.selected();
  const int page = static_cast<int>(rows());
  switch (ev->key()) {
    case FKey::Up: select(sel < 0 ? 0 : sel - 1); break;
    case FKey::Down: select(sel + 1); break;
    case FKey::Page_up: select(sel - page); break;
    case FKey::Page_down: select(sel < 0 ? page - 1 : sel + page); break;
    case FKey::Home: select(0); break;
    case FKey::End: select(static_cast<int>(model_.count()) - 1); break;
    case FKey::Enter:
    case FKey::Return:
      if (onEnter) onEnter();
      break;
    default:
      if (static_cast<std::uint32_t>(ev->key()) >= 0x20 && static_cast<std::uint32_t>(ev->key()) < 0x110000) {
        if (onOtherKey)
          onOtherKey(ev->key());
        else
          findTyped(ev->key());
        break;
      }
      // Keys outside the character range go to the base class, without the accept() below.
      finalcut::FWidget::onKeyPress(ev);
      return;
  }
  ev->accept();
}

void ListView::findTyped(finalcut::FKey key) {
  const auto byte = typedCharToCp437(static_cast<char32_t>(key));
  const int found =
      byte ? finder_.typed(static_cast<char>(*byte), TypeToFind::Clock::now(), model_.entries(), model_.selected())
           : -1;
  if (found < 0) {
    std::wstring sought;
    if (byte) {
      for (const char c : finder_.sought())
        sought.push_back(static_cast<wchar_t>(cp437ToUnicode(static_cast<unsigned char>(c))));
    } else {
      sought.push_back(static_cast<wchar_t>(key));  // a character CP437 lacks: no entry has it
    }
    if (onNotFound)
      onNotFound(sought);
    else
      finalcut::FVTerm::getFOutput()->beep();
    return;
  }
  // When the selection moves, onSelectionChanged runs before onFound; when the entry was already
  // selected, only onFound runs.
  select(found);
  if (onFound) onFound();
}

void ListView::onMouseDown(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left) return;
  if (!hasFocus()) {
    setFocus();
    redraw();
  }
  // Mouse rows count from 1: a click at y 3 with top_ 10 is row 2, entry 12.
  const int row = ev->getY() - 1;
  if (row < 0 || row >= static_cast<int>(rows()) || ev->getX() >= static_cast<int>(getWidth())) return;
  const std::size_t index = top_ + static_cast<std::size_t>(row);
  if (index < model_.count()) select(static_cast<int>(index));
}

void ListView::onMouseDoubleClick(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left) return;
  const int row = ev->getY() - 1;
  if (row < 0 || top_ + static_cast<std::size_t>(row) >= model_.count()) return;
  // The callback gets no index; the selection is left as it stands.
  if (onDoubleClick) onDoubleClick();
}

void ListView::onWheel(finalcut::FWheelEvent* ev) {
  const std::size_t maxTop = model_.count() > rows() ? model_.count() - rows() : 0;
  if (ev->getWheel() == finalcut::MouseWheel::Up)
    top_ = top_ >= 3 ? top_ - 3 : 0;
  else if (ev->getWheel() == finalcut::MouseWheel::Down)
    top_ = std::min(maxTop, top_ + 3);
  syncScrollbar();
  redraw();
}

void ListView::onFocusIn(finalcut::FFocusEvent* ev) {
  // The selected row's colour depends on the focus.
  redraw();
  finalcut::FWidget::onFocusIn(ev);
}

void ListView::onFocusOut(finalcut::FFocusEvent* ev) {
  redraw();
  finalcut::FWidget::onFocusOut(ev);
}

}  // namespace talvor::fc
