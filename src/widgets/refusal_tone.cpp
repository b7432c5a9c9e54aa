/*
 * Keeps the end time of the last warning and lets none sound before it; refusals in between do not
 * push that time back.
 */
#include "widgets/refusal_tone.h"

#include "widgets/tone_notes.h"

namespace talvor {
namespace {

RefusalTone::Clock::duration warningLength() {
  int ms = 0;
  for (const Beep& b : cueNotes(Tone::Warning)) ms += b.milliseconds;
  return std::chrono::milliseconds(ms);
}

}  // namespace

bool RefusalTone::refused(Clock::time_point now) {
  if (sounded_ && now < soundingUntil_) return false;
  sounded_ = true;
  soundingUntil_ = now + warningLength();
  return true;
}

}  // namespace talvor
