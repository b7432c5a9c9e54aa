#pragma once
// The operator at the terminal: real message and input boxes, the speaker
// cues and the busy window. The busy window is redrawn at most every 30 ms
// while a command runs, and always before a box is shown or it closes, so a
// long loop pays for its ticks, not for drawing them.
#include <final/final.h>

#include <chrono>
#include <functional>
#include <memory>

#include "tui/busy_window.h"
#include "tui/tone.h"
#include "widgets/operator.h"
#include "widgets/refusal_tone.h"

namespace talvor::fc {

class TerminalOperator final : public Operator {
 public:
  explicit TerminalOperator(finalcut::FWidget* windowParent);

  // Where focus requests go (the application moves the real focus).
  std::function<void(FocusTarget)> onFocus;

  Answer messageBox(const std::string& message, Buttons buttons, Answer defaultButton,
                    const std::string& title) override;
  std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                       InputKind kind, std::size_t maxLength) override;
  void tone(Tone cue) override;
  void busyOpened(const std::string& message) override;
  void busyFrame(int frameIndex, const std::string& frame) override;
  void busyClosed() override;
  void focus(FocusTarget target) override;
  // A key a box or the editor refused: the warning tone, once while it sounds.
  void keyRefused();

 private:
  void flushBusy();

  finalcut::FWidget* parent_;
  TonePlayer tones_;
  RefusalTone refusalTone_;
  std::unique_ptr<BusyDialog> busy_;
  finalcut::FWidget* focusBeforeBusy_ = nullptr;  // gets the keys back when the busy window closes
  std::chrono::steady_clock::time_point lastBusyDraw_{};
  bool busyDirty_ = false;
};

}  // namespace talvor::fc
