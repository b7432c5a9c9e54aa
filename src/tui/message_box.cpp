#include "tui/message_box.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>

#include "base/text_helpers.h"
#include "tui/text.h"

namespace talvor::fc {
namespace {

constexpr const char* kDefaultTitle = "TALVOR";

// A button of the box that gives no answer to a key typed ahead of it.
class AnswerButton final : public finalcut::FButton {
 public:
  AnswerButton(const char* caption, MessageDialog* box) : finalcut::FButton{caption, box}, box_(box) {}

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override {
    if (box_->typedAhead()) {
      ev->accept();  // nor does it reach an access key
      return;
    }
    finalcut::FButton::onKeyPress(ev);
  }

 private:
  MessageDialog* box_;
};

int boxWidth(const std::vector<std::string_view>& lines, const std::string& title, int buttonsWidth) {
  std::size_t w = title.size() + 4;
  for (const auto& l : lines) w = std::max(w, fromUtf8(l).getLength() + 4);
  return std::min(78, std::max(static_cast<int>(w), buttonsWidth + 4));
}

// The lines of a message, split at CR LF (or a lone CR or LF).
std::vector<std::string_view> messageLines(const std::string& text) {
  std::vector<std::string_view> lines = splitTextLines(text, CtrlZ::IsData);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

MessageDialog::MessageDialog(finalcut::FWidget* parent, const std::string& messageUtf8, Buttons buttons,
                             Answer defaultButton, const std::string& titleUtf8)
    : PcWindow(parent, titleUtf8.empty() ? kDefaultTitle : titleUtf8, 0, 0, 1, 1, 7, 0),
      defaultButton_(defaultButton),
      result_(buttons == Buttons::Ok ? Answer::Ok : Answer::No) {
  setModal();  // exec() runs its own event loop only for a modal dialog
  const auto text = messageLines(messageUtf8);
  if (buttons == Buttons::Ok) {
    buttons_.push_back(std::make_unique<AnswerButton>("&OK", this));
    answers_ = {Answer::Ok};
  } else {
    buttons_.push_back(std::make_unique<AnswerButton>("&Yes", this));
    buttons_.push_back(std::make_unique<AnswerButton>("&No", this));
    answers_ = {Answer::Yes, Answer::No};
  }
  const int buttonWidth = 8;
  const int buttonsWidth = static_cast<int>(buttons_.size()) * (buttonWidth + 2);
  const int width = boxWidth(text, titleUtf8.empty() ? kDefaultTitle : titleUtf8, buttonsWidth);
  const int height = static_cast<int>(text.size()) + 6;
  setScreenGeometry(std::max(1, (25 - height) / 2), (80 - width) / 2, height, width);

  int row = 1;
  for (const auto& line : text) {
    auto label = std::make_unique<finalcut::FLabel>(fromUtf8(line), this);
    place(*label, row++, 1, 1, width - 4);
    label->setBackgroundColor(pcColor(7));
    label->setForegroundColor(pcColor(0));
    lines_.push_back(std::move(label));
  }
  int column = (width - 2 - buttonsWidth) / 2 + 1;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->unsetShadow();
    place(*buttons_[i], row + 1, column, 1, buttonWidth);
    column += buttonWidth + 2;
    const Answer a = answers_[i];
    onClicked(*buttons_[i], [this, a] { answer(a); });
  }
}

Answer MessageDialog::run() {
  std::size_t first = 0;
  for (std::size_t i = 0; i < answers_.size(); ++i)
    if (answers_[i] == defaultButton_) first = i;
  buttons_[first]->setFocus();
  exec();
  return result_;
}

void MessageDialog::onShow(finalcut::FShowEvent* ev) {
  PcWindow::onShow(ev);
  // From here on the operator sees the question. What was typed before it
  // goes: the bytes not yet read, the start of a key sequence, and (one by
  // one as they come) the keys the library has already read.
  forceTerminalUpdate();
  ::tcflush(STDIN_FILENO, TCIFLUSH);
  auto& keyboard = finalcut::FKeyboard::getInstance();
  keyboard.clearKeyBuffer();
  droppingTypedAhead_ = keyboard.hasDataInQueue();
}

bool MessageDialog::typedAhead() {
  if (!droppingTypedAhead_) return false;
  // The library hands out a read key before it looks for the next one: the
  // keys behind this one were typed before the box showed too.
  droppingTypedAhead_ = finalcut::FKeyboard::getInstance().hasDataInQueue();
  return true;
}

void MessageDialog::answer(Answer a) {
  result_ = a;
  done(finalcut::FDialog::ResultCode::Accept);
}

void MessageDialog::moveFocus(int step) {
  const int n = static_cast<int>(buttons_.size());
  for (int i = 0; i < n; ++i) {
    if (buttons_[static_cast<std::size_t>(i)]->hasFocus()) {
      auto& next = buttons_[static_cast<std::size_t>((i + step + n) % n)];
      next->setFocus();
      redraw();
      return;
    }
  }
  buttons_.front()->setFocus();
  redraw();
}

void MessageDialog::onKeyPress(finalcut::FKeyEvent* ev) {
  using finalcut::FKey;
  if (typedAhead()) {
    ev->accept();
    return;
  }
  switch (ev->key()) {
    case FKey::Escape:
    case FKey::Escape_mintty:
      ev->accept();
      answer(answers_.size() == 1 ? Answer::Ok : Answer::No);
      return;
    case FKey::Left:
    case FKey::Up:
    case FKey::Back_tab:
      ev->accept();
      moveFocus(-1);
      return;
    case FKey::Right:
    case FKey::Down:
    case FKey::Tab:
      ev->accept();
      moveFocus(1);
      return;
    default: PcWindow::onKeyPress(ev);
  }
}

}  // namespace talvor::fc
