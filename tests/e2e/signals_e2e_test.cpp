// The real program under signals: a storm of window size changes neither
// stops it nor keeps an ending signal from saving the unsaved work.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "e2e_support.h"

namespace talvor::e2e {
namespace {

using namespace std::chrono_literals;

using SignalsE2E = TalvorTest;

// Signals of one kind sent together arrive as one: these are spread out,
// so that each reaches the program while it does something else.
void sendSizeChanges(int pid, int count) {
  for (int i = 0; i < count; ++i) {
    ASSERT_EQ(::kill(pid, SIGWINCH), 0);
    std::this_thread::sleep_for(200us);
  }
}

// A handler that takes a lock the loop holds deadlocks on one of these;
// then the ending signal must still save the description and end.
TEST_F(SignalsE2E, ManySizeChangesThenAnEndingSignalStillSaveTheDescriptions) {
  start(true);
  loadDoors();
  describe(0, "Card Game", "BLACKJCK Card Game");
  const int pid = term->pid();
  sendSizeChanges(pid, 5000);
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  EXPECT_EQ(term->waitExit(15s), 128 + SIGTERM) << screen();
  ASSERT_TRUE(dir.exists("Ripdoors.recovered"));
  EXPECT_NE(dir.read("Ripdoors.recovered").find("BLACKJCK Card Game"), std::string::npos);
}

// After the storm the program goes on: it still follows the terminal's
// size, and keys work.
TEST_F(SignalsE2E, TheProgramAnswersAfterManySizeChanges) {
  start(true);
  const int pid = term->pid();
  sendSizeChanges(pid, 5000);
  term->resize(60, 20);
  EXPECT_TRUE(term->waitFor("Talvor needs at least 80 x 25.", 10s)) << screen();
  term->resize(80, 25);
  EXPECT_TRUE(term->waitGone("Talvor needs at least 80 x 25.")) << screen();
  term->keys({"M-f"});
  EXPECT_TRUE(term->waitFor("Load File")) << screen();
}

}  // namespace
}  // namespace talvor::e2e
