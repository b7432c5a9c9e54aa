// The real program on terminals it cannot use as they are: a TERM that is
// not set or names a type terminfo does not know is said before the screen
// starts, and a terminal shrunk to a few cells is waited out.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "e2e_support.h"

namespace talvor::e2e {
namespace {

using namespace std::chrono_literals;

TEST(TerminalTypeE2E, ATypeTheProgramCannotUseIsSaidWithHowToMendIt) {
  const struct {
    const char* name;
    std::string environment;
    std::string said;
  } cases[] = {
      {"not set", "env -u TERM", "talvor: TERM is not set: "},
      {"empty", "TERM=", "talvor: TERM is not set: "},
      {"unknown", "TERM=no-such-terminal",
       "talvor: the terminal type 'no-such-terminal' is unknown (no terminfo entry): set TERM to the"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    // A wide window: the message on one line.
    TmuxTerminal term(dir.path(), 300, 25, c.environment + " '" + talvorBinary() + "'");
    EXPECT_EQ(term.waitExit(), 2) << term.screen();
    EXPECT_NE(term.screen().find(c.said), std::string::npos) << term.screen();
    EXPECT_NE(term.screen().find("xterm-256color"), std::string::npos) << term.screen();
  }
}

using TinyTerminalE2E = TalvorTest;

// Each size once, then back to 80 x 25: the whole screen returns as it
// was, and the windows take keys. A terminal of one cell never reaches the
// library, which then still holds the screen it drew and would draw only
// what it thinks changed on a terminal that kept nothing.
TEST_F(TinyTerminalE2E, ATerminalOfAFewCellsIsWaitedOut) {
  start(true);
  const std::string before = screen();
  for (const auto& [width, height] : {std::pair{1, 1}, {2, 1}, {1, 2}, {15, 4}, {44, 4}, {79, 25}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    term->resize(width, height);
    EXPECT_EQ(term->waitExit(1s), -1) << "the program ended";
    term->resize(80, 25);
    EXPECT_TRUE(term->waitGone("Talvor needs at least 80 x 25.")) << screen();
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (screen() != before && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(40ms);
    EXPECT_EQ(screen(), before);
  }
  term->keys({"M-f"});
  expectScreen("Load File");
  term->keys({"Escape"});
  ::kill(term->pid(), SIGTERM);
  EXPECT_EQ(term->waitExit(), 128 + SIGTERM);
}

}  // namespace
}  // namespace talvor::e2e
