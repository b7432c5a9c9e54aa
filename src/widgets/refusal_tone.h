#pragma once
// When a refused key sounds the warning tone: once, and again only after
// that tone has ended. A paste of a thousand refused characters then rings
// once instead of queueing a thousand warnings (nine minutes of them).
#include <chrono>

namespace talvor {

class RefusalTone {
 public:
  using Clock = std::chrono::steady_clock;

  // A key was refused at now: true when the warning tone is to sound.
  bool refused(Clock::time_point now);

 private:
  Clock::time_point soundingUntil_{};
  bool sounded_ = false;
};

}  // namespace talvor
