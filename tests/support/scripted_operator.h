#pragma once
// The operator of the command tests: answers come from a script, in order,
// and every box, prompt, tone, busy-window change and focus move is written
// to a log that the test compares with what it expects.
#include <deque>
#include <string>
#include <vector>

#include "widgets/operator.h"

namespace talvor::test {

class ScriptedOperator : public Operator {
 public:
  ~ScriptedOperator() override;

  // Script: the next input box gets this text; the next message box this answer.
  ScriptedOperator& answerInput(std::string text);
  ScriptedOperator& answerMessage(Answer answer);

  // The log so far, and clearing it.
  const std::vector<std::string>& log() const { return log_; }
  std::vector<std::string> takeLog();
  // Busy frames shown since the start (all of them, in order).
  const std::vector<int>& framesShown() const { return frames_; }

  // Fails the test when answers are left over.
  void expectScriptDone();

  // Logged as: message "<text>" title "<title>" ok | yes/no default yes | yes/no default no
  Answer messageBox(const std::string& message, Buttons buttons, Answer defaultButton,
                    const std::string& title) override;
  // Logged as: input "<prompt>" title "<title>" default "<text>" [path] [max N]
  std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                       InputKind kind, std::size_t maxLength) override;
  void tone(Tone cue) override;
  void busyOpened(const std::string& message) override;
  void busyFrame(int frameIndex, const std::string& frame) override;
  void busyClosed() override;
  void focus(FocusTarget target) override;

 private:
  struct Step {
    bool isInput;
    std::string text;
    Answer answer;
  };
  std::deque<Step> script_;
  std::vector<std::string> log_;
  std::vector<int> frames_;
  bool checkedDone_ = false;
};

// Control bytes shown as \r, \n, \xNN so that log lines stay readable.
std::string visible(const std::string& text);

}  // namespace talvor::test
