/*
 * Builds each cue as a list of notes, with ticks turned into milliseconds: ten ticks give 549 ms,
 * a tenth of one 5 ms.
 */
#include "widgets/tone_notes.h"

#include <algorithm>

namespace talvor {
namespace {

constexpr double kTickMs = 1000.0 / 18.2;

// A tick fraction rounded to whole milliseconds, at least one.
int ticks(double n) { return std::max(1, static_cast<int>(n * kTickMs + 0.5)); }

}  // namespace

std::vector<Beep> cueNotes(Tone cue) {
  switch (cue) {
    case Tone::Click: return {{1000, ticks(0.1)}};
    case Tone::Warning: return {{100, ticks(10)}};
    case Tone::ShortWarning: return {{100, ticks(5)}};
    case Tone::Cancelled: return {{100, ticks(1)}};
    case Tone::DoubleTone: return {{1000, ticks(5)}, {2000, ticks(5)}};
    case Tone::StartSweep: {
      std::vector<Beep> notes;
      // Eight notes of 55 ms, from 5000 to 19000 Hz; the next step, 21000, is past the limit.
      for (int hz = 5000; hz <= 20000; hz += 2000) notes.push_back({hz, ticks(1)});
      return notes;
    }
  }
  return {};
}

}  // namespace talvor
