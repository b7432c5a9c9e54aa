/*
 * Plays the user's part in command tests. The test queues answers in script_; each box writes its
 * line to log_ first and then takes the front answer if its sort fits, while tones, focus moves
 * and busy-window calls are only logged. A box that finds no fitting answer records a failure and
 * returns a fallback, so the command under test runs on. Answers left in the queue are reported by
 * expectScriptDone or, failing that, by the destructor.
 */
#include "support/scripted_operator.h"

#include <gtest/gtest.h>
#include <cstdio>

namespace talvor::test {
namespace {

const char* toneName(Tone cue) {
  switch (cue) {
    case Tone::Click: return "click";
    case Tone::Warning: return "warning";
    case Tone::ShortWarning: return "short warning";
    case Tone::Cancelled: return "cancelled";
    case Tone::DoubleTone: return "double";
    case Tone::StartSweep: return "sweep";
  }
  return "?";
}

const char* focusName(FocusTarget t) {
  switch (t) {
    case FocusTarget::De: return "de";
    case FocusTarget::De4: return "de4";
    case FocusTarget::MainWindow: return "main";
    case FocusTarget::FileWindow: return "file window";
    case FocusTarget::Editor: return "editor";
  }
  return "?";
}

}  // namespace

std::string visible(const std::string& text) {
  std::string out;
  // Read as unsigned, bytes above 127 stay out of the c < 32 test and are copied unchanged; 0x1B
  // becomes \x1B.
  for (unsigned char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c < 32 || c == 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else
      out.push_back(static_cast<char>(c));
  }
  return out;
}

ScriptedOperator::~ScriptedOperator() {
  // After expectScriptDone the destructor stays quiet, so leftover answers are not reported twice.
  if (!checkedDone_ && !script_.empty()) ADD_FAILURE() << script_.size() << " scripted answer(s) never asked for";
}

ScriptedOperator& ScriptedOperator::answerInput(std::string text) {
  script_.push_back({true, std::move(text), Answer::Ok});
  return *this;
}

ScriptedOperator& ScriptedOperator::answerMessage(Answer answer) {
  script_.push_back({false, {}, answer});
  return *this;
}

std::vector<std::string> ScriptedOperator::takeLog() {
  std::vector<std::string> out;
  // The swap leaves log_ empty, so the next takeLog holds only what came after this one; frames_
  // is kept.
  out.swap(log_);
  return out;
}

void ScriptedOperator::expectScriptDone() {
  checkedDone_ = true;
  EXPECT_TRUE(script_.empty()) << script_.size() << " scripted answer(s) never asked for";
}

Answer ScriptedOperator::messageBox(const std::string& message, Buttons buttons, Answer defaultButton,
                                    const std::string& title) {
  std::string kind = "ok";
  if (buttons == Buttons::YesNo) kind = defaultButton == Answer::No ? "yes/no default no" : "yes/no default yes";
  // Both sides must agree: an Ok box needs Ok as its default, and a yes/no box must not have it. A
  // mismatch fails the test but the box is still answered.
  if ((buttons == Buttons::Ok) != (defaultButton == Answer::Ok))
    ADD_FAILURE() << "default button does not fit the box: " << visible(message);
  log_.push_back("message \"" + visible(message) + "\" title \"" + title + "\" " + kind);
  // A plain Ok box needs no scripted answer: with an empty script, or an input answer in front, it
  // returns Ok and leaves the queue alone. A message answer in front is used up even by an Ok box.
  if (buttons == Buttons::Ok && (script_.empty() || script_.front().isInput)) return Answer::Ok;
  if (script_.empty() || script_.front().isInput) {
    ADD_FAILURE() << "unexpected message box: " << log_.back();
    return Answer::No;
  }
  const Answer a = script_.front().answer;
  script_.pop_front();
  return a;
}

std::string ScriptedOperator::inputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText, InputKind kind, std::size_t maxLength) {
  log_.push_back("input \"" + prompt + "\" title \"" + title + "\" default \"" + visible(defaultText) + "\"" +
                 (kind == InputKind::Path ? " path" : "") +
                 (maxLength == kNoLengthLimit ? "" : " max " + std::to_string(maxLength)));
  // The front answer has to be an input one; a message answer there stays queued for the next
  // message box.
  if (script_.empty() || !script_.front().isInput) {
    ADD_FAILURE() << "unexpected input box: " << log_.back();
    return {};
  }
  std::string answer = std::move(script_.front().text);
  script_.pop_front();
  return answer;
}

void ScriptedOperator::tone(Tone cue) { log_.push_back(std::string("tone ") + toneName(cue)); }

void ScriptedOperator::busyOpened(const std::string& message) { log_.push_back("busy open \"" + message + "\""); }

void ScriptedOperator::busyFrame(int frameIndex, const std::string&) {
  frames_.push_back(frameIndex);
  // Runs of frames share one log line; long runs are counted, not listed.
  static const std::string kPrefix = "busy frames";
  // Any other log entry, or a takeLog, ends the run, and the next frame starts a new line.
  if (log_.empty() || log_.back().rfind(kPrefix, 0) != 0) log_.push_back(kPrefix);
  std::string& line = log_.back();
  // Numbers are added until the line reaches 80 characters; the next frame adds " ..." and later
  // ones see the final dot and add nothing. frames_ still gets every index.
  if (line.size() < 80)
    line += " " + std::to_string(frameIndex);
  else if (line.back() != '.')
    line += " ...";
}

void ScriptedOperator::busyClosed() { log_.push_back("busy close"); }

void ScriptedOperator::focus(FocusTarget target) { log_.push_back(std::string("focus ") + focusName(target)); }

}  // namespace talvor::test
