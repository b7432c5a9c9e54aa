#pragma once
// The notes of each speaker cue: pitch and length. Lengths are given in
// clock ticks of 1/18.2 second and kept here in milliseconds.
#include <vector>

#include "widgets/operator.h"

namespace talvor {

struct Beep {
  int hertz;
  int milliseconds;
  friend bool operator==(const Beep&, const Beep&) = default;
};

std::vector<Beep> cueNotes(Tone cue);

}  // namespace talvor
