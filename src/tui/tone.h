#pragma once
// The speaker cues on a terminal. On the Linux console each cue plays its
// real pitch and length (the console's bell escapes, then BEL), one after
// another without holding the program up. Elsewhere only the two warnings
// ring the terminal bell; the other cues stay silent.
#include <final/final.h>

#include <deque>
#include <vector>

#include "widgets/operator.h"
#include "widgets/tone_notes.h"

namespace talvor::fc {

class TonePlayer : public finalcut::FObject {
 public:
  explicit TonePlayer(finalcut::FObject* parent);
  ~TonePlayer() override;
  void play(Tone cue);

 private:
  void onTimer(finalcut::FTimerEvent*) override;
  void startNext();
  static void send(const char* bytes);

  bool console_;
  std::deque<Beep> queue_;
  int timer_ = 0;
};

}  // namespace talvor::fc
