#pragma once
// The operator of the benchmark drivers: no screen, no tones. Input boxes
// get the answers given, in turn (then empty text); questions get Yes. It
// counts busy frames and keeps the last message.
#include <deque>
#include <string>

#include "widgets/operator.h"

namespace talvor::bench {

class SilentOperator final : public Operator {
 public:
  explicit SilentOperator(std::deque<std::string> answers = {}) : answers_(std::move(answers)) {}

  Answer messageBox(const std::string& message, Buttons buttons, Answer, const std::string&) override {
    lastMessage = message;
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
  }
  std::string inputBox(const std::string&, const std::string&, const std::string&, InputKind, std::size_t) override {
    if (answers_.empty()) return {};
    std::string a = std::move(answers_.front());
    answers_.pop_front();
    return a;
  }
  void answerNext(std::string text) { answers_.push_back(std::move(text)); }
  void tone(Tone) override {}
  void busyOpened(const std::string&) override {}
  void busyFrame(int, const std::string&) override { ++frames; }
  void busyClosed() override {}
  void focus(FocusTarget) override {}

  long frames = 0;
  std::string lastMessage;

 private:
  std::deque<std::string> answers_;
};

}  // namespace talvor::bench
