/*
 * Notes wait in a queue and a timer measures each one: play appends a cue's notes and starts the
 * first only when no timer runs. Each timer event starts the next, so timer_ is 0 while nothing
 * sounds.
 */
#include "tui/tone.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace talvor::fc {
TonePlayer::TonePlayer(finalcut::FObject* parent) : finalcut::FObject{parent} {
  const char* term = std::getenv("TERM");
  console_ = term && std::strcmp(term, "linux") == 0;
}

TonePlayer::~TonePlayer() {
  if (console_) send("\033[10]\033[11]");  // the console's own bell again
}

void TonePlayer::send(const char* bytes) {
  const ssize_t n = ::write(STDOUT_FILENO, bytes, std::strlen(bytes));
  (void)n;
}

void TonePlayer::play(Tone cue) {
  if (!console_) {
    if (cue == Tone::Warning || cue == Tone::ShortWarning) send("\a");
    return;
  }
  for (const Beep& b : cueNotes(cue)) queue_.push_back(b);
  if (timer_ == 0) startNext();
}

void TonePlayer::startNext() {
  if (queue_.empty()) return;
  const Beep b = queue_.front();
  queue_.pop_front();
  char buf[64];
  std::snprintf(buf, sizeof buf, "\033[10;%d]\033[11;%d]\a", b.hertz, b.milliseconds);
  send(buf);
  timer_ = addTimer(b.milliseconds);
}

void TonePlayer::onTimer(finalcut::FTimerEvent*) {
  // The timer would repeat on its own, and the next note may have another length.
  delTimer(timer_);
  timer_ = 0;
  startNext();
}

}  // namespace talvor::fc
