/*
 * Checks that a run of refused keys sounds one tone per warning length, with each key's time given
 * as an offset from one start, so that no test has to sleep.
 */
#include "widgets/refusal_tone.h"

#include <gtest/gtest.h>

namespace talvor {
namespace {

using namespace std::chrono_literals;

TEST(RefusalToneTest, SoundsOnceWhileTheWarningLastsAndAgainAfterIt) {
  RefusalTone tone;
  const auto t0 = RefusalTone::Clock::now();
  // The warning lasts 10 ticks of 1/18.2 s: 549 ms.
  const struct {
    std::chrono::milliseconds at;
    bool sounds;
  } keys[] = {{0ms, true}, {1ms, false}, {300ms, false}, {548ms, false}, {549ms, true}, {900ms, false}, {1098ms, true}};
  for (const auto& k : keys) EXPECT_EQ(tone.refused(t0 + k.at), k.sounds) << k.at.count() << " ms";
}

TEST(RefusalToneTest, AThousandPastedKeysRingOnce) {
  RefusalTone tone;
  const auto t0 = RefusalTone::Clock::now();
  int rings = 0;
  // The last key comes 999 * 100 us = 99.9 ms after the first, well inside the 549 ms the first
  // ring lasts.
  for (int i = 0; i < 1000; ++i) rings += tone.refused(t0 + std::chrono::microseconds(100 * i)) ? 1 : 0;
  EXPECT_EQ(rings, 1);
}

}  // namespace
}  // namespace talvor
