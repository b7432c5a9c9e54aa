/*
 * Checks the pitch and length of the notes each cue turns into.
 */
#include "widgets/tone_notes.h"

#include <gtest/gtest.h>

namespace talvor {
namespace {

TEST(ToneNotes, PitchAndLengthOfEveryCue) {
  using V = std::vector<Beep>;
  // A tick is 1/18.2 s, about 54.9 ms.
  EXPECT_EQ(cueNotes(Tone::Click), V({{1000, 5}}));
  EXPECT_EQ(cueNotes(Tone::Warning), V({{100, 549}}));
  // Five ticks are 274.7 ms, expected as 275: lengths are rounded to the nearest millisecond, not
  // cut off.
  EXPECT_EQ(cueNotes(Tone::ShortWarning), V({{100, 275}}));
  EXPECT_EQ(cueNotes(Tone::Cancelled), V({{100, 55}}));
  EXPECT_EQ(cueNotes(Tone::DoubleTone), V({{1000, 275}, {2000, 275}}));
  EXPECT_EQ(cueNotes(Tone::StartSweep),
            V({{5000, 55}, {7000, 55}, {9000, 55}, {11000, 55}, {13000, 55}, {15000, 55}, {17000, 55}, {19000, 55}}));
}

}  // namespace
}  // namespace talvor
