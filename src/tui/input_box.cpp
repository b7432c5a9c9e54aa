#include "tui/input_box.h"

#include <algorithm>

#include "base/cp437.h"
#include "tui/character_key.h"
#include "tui/text.h"

namespace talvor::fc {
namespace {

// Outer size, border included. The constructor centres it on an 80 x 25 screen: row (25 - 9) / 2 =
// 8, column (80 - 66) / 2 = 7.
constexpr int kWidth = 66;
constexpr int kHeight = 9;

// What a key is to a field (widgets/field_selection.h). The library's line
// edit takes every key once the field is full (it rings and keeps it), so
// only typed characters and the keys it edits with reach it.
FieldKey fieldKeyOf(finalcut::FKey key) {
  using finalcut::FKey;
  if (isCharacterKey(key)) return FieldKey::Typed;
  switch (key) {
    case FKey::Del_char:
    case FKey::Erase:
    case FKey::Backspace: return FieldKey::Erase;
    case FKey::Left:
    case FKey::Right:
    case FKey::Home:
    case FKey::End:
    case FKey::Insert: return FieldKey::Move;
    case FKey::Return:
    case FKey::Enter:
    case FKey::Tab:
    case FKey::Back_tab:
    case FKey::Up:
    case FKey::Down: return FieldKey::Confirm;
    case FKey::Ctrl_a: return FieldKey::SelectAll;
    case FKey::Shift_end: return FieldKey::SelectToEnd;
    case FKey::Shift_home: return FieldKey::SelectToStart;
    case FKey::Ctrl_u: return FieldKey::ClearAll;
    case FKey::Ctrl_k: return FieldKey::ClearToEnd;
    case FKey::Escape:
    case FKey::Escape_mintty: return FieldKey::Escape;
    default: return FieldKey::Other;
  }
}

}  // namespace

SelectionMark::SelectionMark(AnswerLineEdit* field) : finalcut::FWidget{field}, field_(field) {
  setDisable();  // a disabled widget is passed over for the mouse
  hide();
}

void SelectionMark::draw() {
  const FieldRange& selected = field_->selection();
  const finalcut::FString text = field_->getText();
  const std::size_t length = text.getLength();
  // The line edit draws a blank column, then the text from its scroll
  // offset on, and puts the cursor where it stands in that text: the
  // offset follows from the cursor.
  const long cursor = static_cast<long>(std::min(field_->getCursorPosition(), length));
  const long offset = cursor + 2 - field_->getCursorPos().getX();
  if (offset < 0) return;
  const auto width = static_cast<long>(getWidth());
  setColor(pcColor(15), pcColor(1));
  for (std::size_t i = selected.from; i < selected.to && i < length; ++i) {
    const long column = 2 + static_cast<long>(i) - offset;
    if (column >= 2 && column <= width) print() << finalcut::FPoint{static_cast<int>(column), 1} << text[i];
  }
}

AnswerLineEdit::AnswerLineEdit(finalcut::FWidget* parent, bool cp437Only)
    : finalcut::FLineEdit{parent}, cp437Only_(cp437Only) {
  unsetShadow();
}

void AnswerLineEdit::adjustSize() {
  finalcut::FLineEdit::adjustSize();
  mark_.setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{getWidth(), 1}, false);
}

void AnswerLineEdit::setSelectedText(const finalcut::FString& value) {
  setText(value);
  select(value.isEmpty() ? FieldRange{} : FieldRange{0, value.getLength()});
}

std::size_t AnswerLineEdit::cursorIndex() const { return std::min(getCursorPosition(), getText().getLength()); }

void AnswerLineEdit::select(FieldRange range) {
  const std::size_t length = getText().getLength();
  range.to = std::min(range.to, length);
  const bool whole = !range.empty() && range.from == 0 && range.to == length;
  if (whole && !wholeShown_) {
    foreground_ = getForegroundColor();
    background_ = getBackgroundColor();
  }
  if (whole) {
    setForegroundColor(pcColor(15));
    setBackgroundColor(pcColor(1));
  } else if (wholeShown_) {
    setForegroundColor(foreground_);
    setBackgroundColor(background_);
  }
  wholeShown_ = whole;
  selection_ = range;
  mark_.setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{getWidth(), 1}, false);
  if (!whole && !range.empty())
    mark_.show();
  else
    mark_.hide();
  redraw();
}

void AnswerLineEdit::apply(const FieldStep& step) {
  if (!step.erased.empty()) {
    const finalcut::FString current = getText();
    const std::size_t length = current.getLength();
    const std::size_t to = std::min(step.erased.to, length);
    const finalcut::FString kept = current.left(step.erased.from) + current.right(length - to);
    if (kept.isEmpty())
      clear();
    else
      setText(kept);
    setCursorPosition(step.erased.from + 1);  // the line edit counts its positions from 1
  }
  if (step.cursor) setCursorPosition(*step.cursor + 1);
  select(step.selected);
}

void AnswerLineEdit::refuse(finalcut::FKeyEvent* ev) {
  ev->accept();
  if (onRefused) onRefused();
}

void AnswerLineEdit::onFocusIn(finalcut::FFocusEvent* ev) {
  finalcut::FLineEdit::onFocusIn(ev);  // which puts back the colours of a focused field
  wholeShown_ = false;
  selection_ = {};
  // Tabbed or clicked into, the field offers its text to be typed over.
  apply(fieldStep(FieldKey::FocusIn, FieldState{getText().getLength(), cursorIndex(), {}}));
}

void AnswerLineEdit::onFocusOut(finalcut::FFocusEvent* ev) {
  finalcut::FLineEdit::onFocusOut(ev);  // the colours of a field without the focus
  wholeShown_ = false;
  selection_ = {};
  mark_.hide();
}

void AnswerLineEdit::onKeyPress(finalcut::FKeyEvent* ev) {
  const finalcut::FKey key = ev->key();
  const FieldKey what = fieldKeyOf(key);
  if (what == FieldKey::Typed) {
    if (cp437Only_ && !typedCharToCp437(static_cast<char32_t>(key))) {
      refuse(ev);
      return;
    }
    // A selection makes room: the character replaces it.
    if (selection_.empty() && getText().getLength() >= getMaxLength()) {
      refuse(ev);
      return;
    }
  }
  const FieldStep step = fieldStep(what, FieldState{getText().getLength(), cursorIndex(), selection_});
  apply(step);
  if (step.windowKey) {
    ev->ignore();
    return;
  }
  if (!step.libraryKey) {
    ev->accept();
    redraw();
    return;
  }
  finalcut::FLineEdit::onKeyPress(ev);
}

InputDialog::InputDialog(finalcut::FWidget* parent, const std::string& promptUtf8, const std::string& titleUtf8,
                         const std::string& defaultText, InputKind kind, std::size_t maxLength,
                         const std::function<void()>& refused)
    : PcWindow(parent, titleUtf8.empty() ? "TALVOR" : titleUtf8, (25 - kHeight) / 2, (80 - kWidth) / 2, kHeight, kWidth,
               7, 0),
      kind_(kind),
      field_(this, kind == InputKind::Text) {
  setModal();  // exec() runs its own event loop only for a modal dialog
  field_.onRefused = refused;
  prompt_.setText(fromUtf8(promptUtf8));
  place(prompt_, 1, 2, 1, kWidth - 6);
  place(field_, 3, 2, 1, kWidth - 6);
  if (maxLength != kNoLengthLimit) {
    field_.setMaxLength(maxLength);
    setFooter(L" Up to " + std::to_wstring(maxLength) + L" characters ");
  }
  // The default arrives in the same encoding run() returns: CP437 bytes for Text, UTF-8 for the
  // other kinds.
  field_.setSelectedText(kind == InputKind::Text ? fromCp437(defaultText) : fromUtf8(defaultText));
  ok_.unsetShadow();
  cancel_.unsetShadow();
  place(ok_, 5, kWidth / 2 - 13, 1, 10);
  place(cancel_, 5, kWidth / 2 + 1, 1, 10);
  onClicked(ok_, [this] { finish(true); });
  onClicked(cancel_, [this] { finish(false); });
  onActivate(field_, [this] { finish(true); });
}

std::string InputDialog::run() {
  field_.setFocus();
  exec();
  // Still false unless finish(true) ran, so any other way out counts as cancelled. Confirming an
  // empty field also returns an empty string.
  if (!confirmed_) return {};
  return kind_ == InputKind::Text ? toCp437(field_.getText()) : toUtf8(field_.getText());
}

void InputDialog::finish(bool confirmed) {
  // Stored before done() ends the loop, because run() reads it as soon as exec() returns.
  confirmed_ = confirmed;
  done(confirmed ? finalcut::FDialog::ResultCode::Accept : finalcut::FDialog::ResultCode::Reject);
}

void InputDialog::onKeyPress(finalcut::FKeyEvent* ev) {
  using finalcut::FKey;
  if (ev->key() == FKey::Escape || ev->key() == FKey::Escape_mintty) {
    ev->accept();
    finish(false);
    return;
  }
  PcWindow::onKeyPress(ev);
}

}  // namespace talvor::fc
