// The program on terminals of every kind: one that never answers a query,
// one that shrinks below 80 x 25 and grows again, keys behind sequences
// the widget library does not know. Each holds on FINAL CUT 0.8.0 and 0.9.1
// alike (scripts/test-finalcut.sh runs them against 0.9.1).
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "e2e_support.h"

namespace talvor::e2e {
namespace {

using namespace std::chrono_literals;

// What the program writes to a pseudo-terminal of 80 x 25 that never
// answers, until the About window is drawn (its Info button, the last of
// it) or 5 s have passed.
std::string outputOnASilentTerminal(const std::string& dir) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return "no pseudo-terminal";
  const std::string slave = ::ptsname(master);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setsid();
    const int fd = ::open(slave.c_str(), O_RDWR);
    struct winsize ws {};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ::ioctl(fd, TIOCSWINSZ, &ws);
    for (int target : {0, 1, 2}) ::dup2(fd, target);
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    ::setenv("TERM", "xterm-256color", 1);
    const std::string binary = talvorBinary();
    ::execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::string seen;
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (seen.find("nfo") == std::string::npos && std::chrono::steady_clock::now() < end) {
    struct pollfd p {
      master, POLLIN, 0
    };
    if (::poll(&p, 1, 100) <= 0) continue;
    char buf[4096];
    const ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<std::size_t>(n));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(master);
  return seen;
}

// The library's terminal queries: the answer-back message (ENQ), the device
// attributes, the cursor position, the window title, a colour or the font
// (OSC ...;? BEL). Each waits for an answer that never comes here.
TEST(TerminalE2E, StartsWithoutAskingTheTerminal) {
  test::TempDir dir;
  const std::string out = outputOnASilentTerminal(dir.path());
  ASSERT_NE(out.find("nfo"), std::string::npos) << "the About window was not drawn";
  for (const char* query : {"\x05", "\x1b[c", "\x1b[>c", "\x1b[6n", "\x1b[21t", ";?\x07"})
    EXPECT_EQ(out.find(query), std::string::npos) << testing::PrintToString(std::string(query));
}

using TerminalWindowsE2E = TalvorTest;

// The main window (with its list) is drawn again when the terminal grows
// back to 80 x 25, not only the desktop.
TEST_F(TerminalWindowsE2E, WindowsComeBackWhenTheTerminalGrows) {
  start(true);
  loadDoors();
  term->resize(70, 20);
  expectScreen("Talvor needs at least 80 x 25.");
  term->resize(80, 25);
  EXPECT_TRUE(term->waitGone("Talvor needs at least 80 x 25.")) << screen();
  for (const char* text : {"DOORS.LST", "TRADEWAR", "Make Rip", "F10 Menu"}) expectScreen(text);
  // And once more, from a size far too small.
  term->resize(40, 12);
  expectScreen("Talvor needs at least 80 x 25.");
  term->resize(80, 25);
  EXPECT_TRUE(term->waitGone("Talvor needs at least 80 x 25.")) << screen();
  for (const char* text : {"DOORS.LST", "TRADEWAR", "Make Rip", "F10 Menu"}) expectScreen(text);
}

// Letters typed one by one after a sequence the library does not know,
// each sooner than the Esc timeout after the one before: none is lost.
TEST_F(TerminalWindowsE2E, KeysTypedAfterAnUnknownSequenceAllCount) {
  for (const char* termType : {"tmux-256color", "xterm-256color"}) {
    SCOPED_TRACE(termType);
    term = std::make_unique<TmuxTerminal>(dir.path(), 80, 25, std::string("TERM=") + termType + " " + talvorBinary());
    ASSERT_TRUE(term->waitFor("T A L V O R  for PC Board BBS")) << screen();
    term->keys({"M-o"});
    ASSERT_TRUE(term->waitFor("TAL VOR 1.2")) << screen();
    term->keys({"M-c"});
    ASSERT_TRUE(term->waitFor("Enter the Name of your BBS")) << screen();
    for (const char* unknown : {"\x1b[99~", "\x1b[5;7z", "\x1b[2;9X"}) {
      term->type(unknown);
      for (const char* letter : {"a", "b", "c", "d"}) {
        term->type(letter);
        std::this_thread::sleep_for(90ms);
      }
    }
    expectScreen("abcdabcdabcd");
    term->keys({"Escape"});
    ASSERT_TRUE(term->waitGone("Enter the Name of your BBS")) << screen();
    term.reset();
  }
}

}  // namespace
}  // namespace talvor::e2e
