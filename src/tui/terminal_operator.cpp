/*
 * Carries out a command's requests to the user: modal boxes, cue tones, focus moves and a busy
 * window. Both box calls first paint any busy frame still held back, then run the box to its end
 * and hand its answer back to the caller. The busy methods share one window, a dirty flag and the
 * time of the last paint; a frame or a close that arrives with no window open does nothing.
 */
#include "tui/terminal_operator.h"

#include "tui/input_box.h"
#include "tui/message_box.h"
#include "tui/window.h"

namespace talvor::fc {
namespace {

constexpr auto kBusyRedrawInterval = std::chrono::milliseconds(30);

// After a modal box the keys go back to the control that had them.
class FocusKeeper {
 public:
  FocusKeeper() : widget_(finalcut::FWidget::getFocusWidget()) {}
  ~FocusKeeper() { giveKeysTo(widget_); }

 private:
  finalcut::FWidget* widget_;
};

}  // namespace

TerminalOperator::TerminalOperator(finalcut::FWidget* windowParent) : parent_(windowParent), tones_(windowParent) {}

Answer TerminalOperator::messageBox(const std::string& message, Buttons buttons, Answer defaultButton,
                                    const std::string& title) {
  flushBusy();
  // Declared before the box, so it is destroyed after it: the keys are handed back only once the
  // box is gone, even if run() throws.
  FocusKeeper keep;
  MessageDialog box(parent_, message, buttons, defaultButton, title);
  const Answer a = box.run();
  return a;
}

std::string TerminalOperator::inputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText, InputKind kind, std::size_t maxLength) {
  flushBusy();
  FocusKeeper keep;
  InputDialog box(parent_, prompt, title, defaultText, kind, maxLength, [this] { keyRefused(); });
  std::string answer = box.run();
  return answer;
}

void TerminalOperator::tone(Tone cue) { tones_.play(cue); }

void TerminalOperator::keyRefused() {
  if (refusalTone_.refused(RefusalTone::Clock::now())) tones_.play(Tone::Warning);
}

void TerminalOperator::busyOpened(const std::string& message) {
  // A second opening while the window is up changes only the message; the focus saved the first
  // time is kept.
  if (!busy_) {
    focusBeforeBusy_ = finalcut::FWidget::getFocusWidget();
    busy_ = std::make_unique<BusyDialog>(parent_);
    busy_->setFrame("");
    busy_->show();
  }
  busy_->setMessage(message);
  busy_->flushToScreen();
  lastBusyDraw_ = std::chrono::steady_clock::now();
  busyDirty_ = false;
}

void TerminalOperator::busyFrame(int, const std::string& frame) {
  if (!busy_) return;
  busy_->setFrame(frame);
  busyDirty_ = true;
  const auto now = std::chrono::steady_clock::now();
  // With frames 10, 20 and 35 ms after the last paint, the first two only set the dirty flag and
  // the third is painted.
  if (now - lastBusyDraw_ >= kBusyRedrawInterval) flushBusy();
}

void TerminalOperator::flushBusy() {
  if (!busy_ || !busyDirty_) return;
  busy_->flushToScreen();
  lastBusyDraw_ = std::chrono::steady_clock::now();
  busyDirty_ = false;
}

void TerminalOperator::busyClosed() {
  if (!busy_) return;
  // Shows a last frame that the interval had held back.
  flushBusy();
  busy_->hide();
  busy_.reset();
  // Hiding it would hand the keys to whichever window the toolkit picks.
  giveKeysTo(focusBeforeBusy_);
  focusBeforeBusy_ = nullptr;
}

void TerminalOperator::focus(FocusTarget target) {
  if (onFocus) onFocus(target);
}

}  // namespace talvor::fc
