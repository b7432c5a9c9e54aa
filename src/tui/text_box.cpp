/*
 * Shows a text model on the terminal and turns keys, mouse and scroll bars into calls on it. The
 * text, the cursor and the scroll position are the model's; the widget asks for them anew at each
 * layout and paint. An input handler changes the model first and then calls updated(), which fits
 * the bars to the model and repaints. The model is held by pointer only, so it must outlive the
 * widget.
 */
#include "tui/text_box.h"

#include <algorithm>
#include <optional>

#include "base/cp437.h"
#include "tui/text.h"

namespace talvor::fc {
namespace {

// Also the number of columns for a wheel turn on the horizontal bar.
constexpr long kWheelLines = 3;

std::optional<EditKey> editKeyOf(finalcut::FKey key) {
  using finalcut::FKey;
  switch (key) {
    case FKey::Left: return EditKey::Left;
    case FKey::Right: return EditKey::Right;
    case FKey::Up: return EditKey::Up;
    case FKey::Down: return EditKey::Down;
    case FKey::Home: return EditKey::Home;
    case FKey::End: return EditKey::End;
    case FKey::Page_up: return EditKey::PageUp;
    case FKey::Page_down: return EditKey::PageDown;
    case FKey::Ctrl_home: return EditKey::TextHome;
    case FKey::Ctrl_end: return EditKey::TextEnd;
    case FKey::Backspace:
    case FKey::Erase: return EditKey::Backspace;
    case FKey::Del_char: return EditKey::Delete;
    case FKey::Return:
    case FKey::Enter: return EditKey::Enter;
    case FKey::Tab: return EditKey::Tab;
    default: return std::nullopt;
  }
}

// A key that stands for one typed character (not a control, function or
// Alt combination).
std::optional<char32_t> typedCharOf(finalcut::FKey key) {
  const auto code = static_cast<std::uint32_t>(key);
  // Unicode ends at 0x10FFFF, so a larger key code cannot be a character. 0x41 gives the letter A,
  // while 0x1B (Esc) gives nothing.
  if (code < 0x20 || code == 0x7F || code >= 0x110000) return std::nullopt;
  return static_cast<char32_t>(code);
}

// The scroll bars take int values; a count above the largest int is held at that limit instead of
// turning negative.
int asInt(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, 0x7FFFFFFF)); }

}  // namespace

TextBox::TextBox(finalcut::FWidget* parent, TextBoxModel& model) : finalcut::FWidget{parent}, model_(&model) {
  finalcut::initScrollbar(vbar_, finalcut::Orientation::Vertical, this, &TextBox::verticalScrolled);
  finalcut::initScrollbar(hbar_, finalcut::Orientation::Horizontal, this, &TextBox::horizontalScrolled);
  vbar_->show();
  hbar_->show();
  setFocusable();
  setVisibleCursor();
}

void TextBox::setColors(int background, int foreground) {
  background_ = background;
  foreground_ = foreground;
}

void TextBox::refresh() { updated(); }

void TextBox::setGeometry(const finalcut::FPoint& pos, const finalcut::FSize& size, bool adjust) {
  // The base class stores the new size first, because layout() reads it back through getWidth()
  // and getHeight().
  finalcut::FWidget::setGeometry(pos, size, adjust);
  layout();
}

void TextBox::adjustSize() {
  finalcut::FWidget::adjustSize();
  layout();
}

void TextBox::layout() {
  // The model must know the view's size before it is asked for its scroll limits and positions
  // below.
  model_->setViewport(textRows(), textColumns());
  const int w = static_cast<int>(getWidth());
  const int h = static_cast<int>(getHeight());
  vbar_->setGeometry(finalcut::FPoint{w, 1}, finalcut::FSize{1, textRows()}, false);
  hbar_->setGeometry(finalcut::FPoint{1, h}, finalcut::FSize{textColumns(), 1}, false);

  const std::size_t lines = model_->buffer().lineCount();
  vbar_->setMaximum(asInt(model_->maxTopLine()));
  // An empty text still counts as one line, so the bar is never given a document of size zero.
  vbar_->setPageSize(asInt(std::max<std::size_t>(lines, 1)), asInt(textRows()));
  vbar_->setValue(asInt(model_->topLine()));

  const std::size_t maxLeft = model_->maxLeftColumn();
  hbar_->setMaximum(asInt(maxLeft));
  // The full width is what can be scrolled away plus what is in view: a limit of 40 with 80
  // columns showing makes 120.
  hbar_->setPageSize(asInt(maxLeft + textColumns()), asInt(textColumns()));
  hbar_->setValue(asInt(model_->leftColumn()));
}

void TextBox::updated() {
  layout();
  vbar_->redraw();
  hbar_->redraw();
  redraw();
}

// Steps, pages and wheel turns are passed on as relative moves, and the model decides how far they
// go. updated() then sets the bar from the model, so the bar shows the position really reached.
void TextBox::verticalScrolled(const finalcut::FWidget*) {
  using ST = finalcut::FScrollbar::ScrollType;
  // Signed on purpose: it is negated for a page back, and an unsigned count would wrap to a huge
  // number.
  const long page = static_cast<long>(textRows());
  switch (vbar_->getScrollType()) {
    case ST::StepBackward: model_->scrollLines(-1); break;
    case ST::StepForward: model_->scrollLines(1); break;
    case ST::WheelUp: model_->scrollLines(-kWheelLines); break;
    case ST::WheelDown: model_->scrollLines(kWheelLines); break;
    case ST::PageBackward: model_->scrollLines(-page); break;
    case ST::PageForward: model_->scrollLines(page); break;
    // Other scroll types take the bar's own value as the new top line. A negative value is raised
    // to 0 first, since the cast would make it enormous.
    default: model_->scrollToLine(static_cast<std::size_t>(std::max(0, vbar_->getValue()))); break;
  }
  updated();
}

void TextBox::horizontalScrolled(const finalcut::FWidget*) {
  using ST = finalcut::FScrollbar::ScrollType;
  const long page = static_cast<long>(textColumns());
  switch (hbar_->getScrollType()) {
    case ST::StepBackward: model_->scrollColumns(-1); break;
    case ST::StepForward: model_->scrollColumns(1); break;
    case ST::WheelUp: model_->scrollColumns(-kWheelLines); break;
    case ST::WheelDown: model_->scrollColumns(kWheelLines); break;
    case ST::PageBackward: model_->scrollColumns(-page); break;
    case ST::PageForward: model_->scrollColumns(page); break;
    default: model_->scrollToColumn(static_cast<std::size_t>(std::max(0, hbar_->getValue()))); break;
  }
  updated();
}

void TextBox::draw() {
  // The size may have changed since the last layout (a parent's geometry).
  model_->setViewport(textRows(), textColumns());
  const std::size_t columns = textColumns();
  setColor(pcColor(foreground_), pcColor(background_));
  std::wstring line;
  for (std::size_t row = 0; row < textRows(); ++row) {
    line.clear();
    for (const char byte : model_->viewLine(row))
      line.push_back(static_cast<wchar_t>(cp437ToUnicode(static_cast<unsigned char>(byte))));
    // Pads a short line with blanks so that nothing from the previous paint stays behind it, and
    // cuts one that is too long.
    line.resize(columns, L' ');
    print() << finalcut::FPoint{1, static_cast<int>(row) + 1} << line;
  }
  // The cell where the two scroll bars meet.
  print() << finalcut::FPoint{static_cast<int>(getWidth()), static_cast<int>(getHeight())} << L' ';
  placeCursor();
  // The bars are drawn last so that they show from the first paint on.
  if (vbar_->isShown()) vbar_->redraw();
  if (hbar_->isShown()) hbar_->redraw();
}

void TextBox::placeCursor() {
  const TextBoxModel& m = *model_;
  const std::size_t row = m.cursorRow();
  const std::size_t column = m.cursorColumn();
  const bool inView = row >= m.topLine() && row < m.topLine() + textRows() && column >= m.leftColumn() &&
                      column < m.leftColumn() + textColumns();
  // Scrolled away by the wheel or a bar: no cursor until a key brings it back.
  setVisibleCursor(inView);
  if (inView)
    setCursorPos(
        finalcut::FPoint{static_cast<int>(column - m.leftColumn()) + 1, static_cast<int>(row - m.topLine()) + 1});
  else
    unsetCursorPos();
}

void TextBox::onKeyPress(finalcut::FKeyEvent* ev) {
  const unsigned long before = model_->revision();
  EditResult result;
  // Edit keys are looked up first: Tab and Return are control codes, which typedCharOf() turns
  // away.
  if (const auto k = editKeyOf(ev->key())) {
    result = model_->key(*k);
  } else if (const auto ch = typedCharOf(ev->key())) {
    result = model_->type(*ch);
  } else {
    finalcut::FWidget::onKeyPress(ev);  // menu keys and the like go on
    return;
  }
  ev->accept();
  if (result == EditResult::Bell) {
    if (onRefused)
      onRefused();
    else
      finalcut::FVTerm::getFOutput()->beep();
  }
  updated();
  // Called last, so the handler finds the widget already repainted, and only if this key changed
  // the model's revision.
  if (model_->revision() != before && onTextChanged) onTextChanged();
}

void TextBox::clickAt(const finalcut::FMouseEvent* ev) {
  // Mouse positions count from 1, the model's cells from 0. A position left of or above the widget
  // is ignored, but one too far right or down is pulled in: with 20 text rows, y 25 becomes row
  // 19.
  const int x = ev->getX() - 1;
  const int y = ev->getY() - 1;
  if (x < 0 || y < 0) return;
  // A drag beyond the text's edge keeps to the nearest cell.
  const auto column = std::min<std::size_t>(static_cast<std::size_t>(x), textColumns() - 1);
  const auto row = std::min<std::size_t>(static_cast<std::size_t>(y), textRows() - 1);
  model_->clickAt(row, column);
  updated();
}

void TextBox::onMouseDown(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left) return;
  // Done before the check below, so that a click outside the text area still brings the focus here
  // without moving the cursor.
  if (!hasFocus()) setFocus();
  if (ev->getX() > static_cast<int>(textColumns()) || ev->getY() > static_cast<int>(textRows())) return;
  clickAt(ev);
}

void TextBox::onMouseMove(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left) return;
  // No check against the text area as in onMouseDown(): clickAt() limits the position, so a drag
  // can run past the right or lower edge.
  clickAt(ev);
}

void TextBox::onWheel(finalcut::FWheelEvent* ev) {
  if (ev->getWheel() == finalcut::MouseWheel::Up)
    model_->scrollLines(-kWheelLines);
  else if (ev->getWheel() == finalcut::MouseWheel::Down)
    model_->scrollLines(kWheelLines);
  updated();
}

void TextBox::onFocusIn(finalcut::FFocusEvent* ev) {
  // draw() also places the cursor, so this repaint puts it where the model has it.
  redraw();
  finalcut::FWidget::onFocusIn(ev);
}

void TextBox::onFocusOut(finalcut::FFocusEvent* ev) {
  redraw();
  finalcut::FWidget::onFocusOut(ev);
}

}  // namespace talvor::fc
