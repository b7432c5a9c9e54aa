/*
 * Asks the operator for one line of text in a modal box. run() focuses the field and blocks in
 * exec() until a button, Enter or Esc reaches finish(), which stores the outcome and ends the
 * loop; run() then converts the text to the bytes its kind calls for. The field filters keys
 * before the library's line edit sees them: it refuses some characters, lets the first one typed
 * replace a selected default, and passes foreign keys on to the dialog.
 */
#include "tui/input_box.h"

#include "base/cp437.h"
#include "tui/character_key.h"
#include "tui/text.h"

namespace talvor::fc {
namespace {

// Outer size, border included. The constructor centres it on an 80 x 25 screen: row (25 - 9) / 2 =
// 8, column (80 - 66) / 2 = 7.
constexpr int kWidth = 66;
constexpr int kHeight = 9;

// The keys the library's line edit acts on besides characters. It takes
// every other key too once the field is full (it rings and keeps it), so
// only these reach it.
bool isEditingKey(finalcut::FKey key) {
  using finalcut::FKey;
  switch (key) {
    case FKey::Left:
    case FKey::Right:
    case FKey::Home:
    case FKey::End:
    case FKey::Del_char:
    case FKey::Erase:
    case FKey::Backspace:
    case FKey::Insert:
    case FKey::Return:
    case FKey::Enter:
    case FKey::Tab:
    case FKey::Back_tab:
    case FKey::Up:
    case FKey::Down: return true;
    default: return false;
  }
}

}  // namespace

AnswerLineEdit::AnswerLineEdit(finalcut::FWidget* parent, bool cp437Only)
    : finalcut::FLineEdit{parent}, cp437Only_(cp437Only) {
  unsetShadow();
}

void AnswerLineEdit::setSelectedText(const finalcut::FString& value) {
  // Save the normal colours only while no highlight is on; a second call would otherwise store the
  // highlight as the colours to go back to.
  if (!selected_) {
    foreground_ = getForegroundColor();
    background_ = getBackgroundColor();
  }
  setText(value);
  // An empty value has nothing to replace, so it keeps the normal colours.
  selected_ = !value.isEmpty();
  if (selected_) {
    setForegroundColor(pcColor(15));
    setBackgroundColor(pcColor(1));
  } else {
    setForegroundColor(foreground_);
    setBackgroundColor(background_);
  }
  redraw();
}

void AnswerLineEdit::deselect() {
  if (!selected_) return;
  selected_ = false;
  setForegroundColor(foreground_);
  setBackgroundColor(background_);
  redraw();
}

void AnswerLineEdit::refuse(finalcut::FKeyEvent* ev) {
  ev->accept();
  if (onRefused) onRefused();
}

void AnswerLineEdit::onKeyPress(finalcut::FKeyEvent* ev) {
  using finalcut::FKey;
  const FKey key = ev->key();
  if (isCharacterKey(key)) {
    // Tested before the selection is cleared, so a refused character leaves the default answer in
    // place.
    if (cp437Only_ && !typedCharToCp437(static_cast<char32_t>(key))) {
      refuse(ev);
      return;
    }
    // Only the old text goes here; the library's handler at the end then inserts the typed
    // character into the empty field.
    if (selected_) {
      clear();
      deselect();
    } else if (getText().getLength() >= getMaxLength()) {
      refuse(ev);
      return;
    }
  } else if (key == FKey::Backspace || key == FKey::Del_char || key == FKey::Erase) {
    // Deleting a selected answer removes all of it, and the key is used up so the library does not
    // act on it again.
    if (selected_) {
      clear();
      deselect();
      ev->accept();
      return;
    }
  } else if (!isEditingKey(key)) {
    // Esc, Alt+C, F5 and the like are the box's. Only Esc leaves the
    // answer selected (it goes with the box).
    if (key != FKey::Escape && key != FKey::Escape_mintty) deselect();
    ev->ignore();
    return;
  } else if (key != FKey::Enter && key != FKey::Return && key != FKey::Tab) {
    // Moving the cursor keeps the text but ends the selection: the next character is added to the
    // answer instead of replacing it.
    deselect();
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
