#include "tui/input_box.h"

#include "base/cp437.h"
#include "tui/character_key.h"
#include "tui/text.h"
#include "widgets/field_selection.h"

namespace talvor::fc {
namespace {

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
    case FKey::Ctrl_u: return FieldKey::ClearAll;
    case FKey::Ctrl_k: return FieldKey::ClearToEnd;
    case FKey::Escape:
    case FKey::Escape_mintty: return FieldKey::Escape;
    default: return FieldKey::Other;
  }
}

}  // namespace

AnswerLineEdit::AnswerLineEdit(finalcut::FWidget* parent, bool cp437Only)
    : finalcut::FLineEdit{parent}, cp437Only_(cp437Only) {
  unsetShadow();
}

void AnswerLineEdit::setSelectedText(const finalcut::FString& value) {
  setText(value);
  showSelected(!value.isEmpty());
}

void AnswerLineEdit::showSelected(bool selected) {
  if (selected && !selected_) {
    foreground_ = getForegroundColor();
    background_ = getBackgroundColor();
  }
  if (selected) {
    setForegroundColor(pcColor(15));
    setBackgroundColor(pcColor(1));
  } else if (selected_) {
    setForegroundColor(foreground_);
    setBackgroundColor(background_);
  }
  selected_ = selected;
  redraw();
}

void AnswerLineEdit::refuse(finalcut::FKeyEvent* ev) {
  ev->accept();
  if (onRefused) onRefused();
}

void AnswerLineEdit::onFocusIn(finalcut::FFocusEvent* ev) {
  finalcut::FLineEdit::onFocusIn(ev);  // which puts back the colours of a focused field
  selected_ = false;
  // Tabbed or clicked into, the field offers its text to be typed over.
  showSelected(fieldStep(FieldKey::FocusIn, false, !getText().isEmpty()).selected);
}

void AnswerLineEdit::onFocusOut(finalcut::FFocusEvent* ev) {
  finalcut::FLineEdit::onFocusOut(ev);  // the colours of a field without the focus
  selected_ = false;
}

void AnswerLineEdit::onKeyPress(finalcut::FKeyEvent* ev) {
  const finalcut::FKey key = ev->key();
  const FieldKey what = fieldKeyOf(key);
  if (what == FieldKey::Typed) {
    if (cp437Only_ && !typedCharToCp437(static_cast<char32_t>(key))) {
      refuse(ev);
      return;
    }
    if (!selected_ && getText().getLength() >= getMaxLength()) {
      refuse(ev);
      return;
    }
  }
  const FieldStep step = fieldStep(what, selected_, !getText().isEmpty());
  if (step.change == FieldChange::ClearAll) {
    clear();
  } else if (step.change == FieldChange::ClearToEnd) {
    setText(getText().left(getCursorPosition()));  // the cursor stays, at the new end
  }
  showSelected(step.selected);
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
  if (!confirmed_) return {};
  return kind_ == InputKind::Text ? toCp437(field_.getText()) : toUtf8(field_.getText());
}

void InputDialog::finish(bool confirmed) {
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
