#include "tui/signal_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <mutex>
#include <string_view>
#include <thread>

#include "base/atomic_file_writer.h"
#include "base/file_errors.h"

namespace talvor::fc {
namespace {

using namespace std::chrono_literals;

// How long the loop has to answer an ending signal before the watchdog
// saves and ends instead, and how long a loop that has saved has to end.
constexpr auto kLoopAnswerTime = 2s;
constexpr auto kLoopEndTime = 5s;

enum Ending : int { kRunning, kLoopSaving, kLoopSaved, kWatchdogSaving };

static_assert(std::atomic<int>::is_always_lock_free, "the handlers' atomics must not take a lock");
std::atomic<int> gEndingSignal{0};
std::atomic<int> gResized{0};
std::atomic<int> gEnding{kRunning};
int gWakeRead = -1;
int gWakeWrite = -1;
struct termios gTerminalModes = {};
bool gHaveTerminalModes = false;

// The work the watchdog writes; never destroyed, so that a signal during
// the program's last steps finds it still there.
std::mutex& workMutex() {
  static auto* m = new std::mutex;
  return *m;
}
std::vector<RecoveryCopy>& keptWork() {
  static auto* work = new std::vector<RecoveryCopy>;
  return *work;
}

// What the library switches on (mouse reports, colours, the hidden cursor,
// the alternate screen), switched off in the sequences terminals share.
constexpr std::string_view kTerminalReset = "\033[0m\033[?1000l\033[?1002l\033[?1003l\033[?1006l\033[?25h\033[?1049l";

// Writes to the terminal without waiting on it: a terminal that takes
// nothing (its reader stopped, which may be why the loop is stuck) must not
// keep the program from ending. Pieces smaller than the room a terminal
// reports when it polls writable, each after a short poll; what does not
// go is dropped. poll and write are safe in a signal handler.
void writeAll(int fd, std::string_view bytes) {
  constexpr std::size_t kPiece = 128;
  constexpr int kWaitMs = 100;
  while (!bytes.empty()) {
    struct pollfd out = {fd, POLLOUT, 0};
    const int ready = ::poll(&out, 1, kWaitMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (out.revents & POLLOUT) == 0) return;
    const ssize_t n = ::write(fd, bytes.data(), std::min(bytes.size(), kPiece));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Safe in a signal handler: tcsetattr and write only.
void restoreTerminal() {
  if (gHaveTerminalModes) ::tcsetattr(STDIN_FILENO, TCSANOW, &gTerminalModes);
  writeAll(STDOUT_FILENO, kTerminalReset);
}

extern "C" void onEndingSignal(int sig) {
  const int savedErrno = errno;
  int none = 0;
  gEndingSignal.compare_exchange_strong(none, sig);  // the first one counts
  const char wake = 1;
  if (gWakeWrite >= 0 && ::write(gWakeWrite, &wake, 1) < 0) {
    // A full pipe holds a wake-up already.
  }
  errno = savedErrno;
}

extern "C" void onResize(int) { gResized.store(1); }

extern "C" void onCrash(int sig) {
  // Installed with SA_RESETHAND: the signal raised again takes its default course.
  restoreTerminal();
  ::raise(sig);
}

[[noreturn]] void saveAndEnd(int sig) {
  std::vector<RecoveryCopy> work;
  {
    const std::lock_guard lock(workMutex());
    work.swap(keptWork());
  }
  std::string report;
  for (const RecoveryCopy& copy : work) {
    try {
      report += "talvor: unsaved changes were written to " + writeRecoveryCopy(copy) + "\n";
    } catch (const FileError& e) {
      report += "talvor: the unsaved changes could not be saved: " + e.description() + "\n";
    }
  }
  restoreTerminal();
  writeAll(STDERR_FILENO, "talvor: the screen did not answer the signal in time; the program was ended\n");
  writeAll(STDERR_FILENO, report);
  ::_exit(128 + sig);
}

// The watchdog: waits for an ending signal, gives the loop its time, and
// does the loop's part when it does not answer. It makes no library call.
void watch() {
  for (;;) {
    char wake = 0;
    const ssize_t n = ::read(gWakeRead, &wake, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    if (gEndingSignal.load() != 0) break;
  }
  const int sig = gEndingSignal.load();
  const auto answerBy = std::chrono::steady_clock::now() + kLoopAnswerTime;
  while (gEnding.load() == kRunning && std::chrono::steady_clock::now() < answerBy) std::this_thread::sleep_for(10ms);
  int running = kRunning;
  if (gEnding.compare_exchange_strong(running, kWatchdogSaving)) saveAndEnd(sig);
  // The loop has it; once its work is saved, it has a while to end.
  while (gEnding.load() != kLoopSaved) std::this_thread::sleep_for(10ms);
  std::this_thread::sleep_for(kLoopEndTime);
  restoreTerminal();
  ::_exit(128 + sig);
}

void handle(int sig, void (*handler)(int), int flags = 0) {
  struct sigaction sa = {};
  sa.sa_handler = handler;
  sa.sa_flags = flags;
  sigemptyset(&sa.sa_mask);
  ::sigaction(sig, &sa, nullptr);
}

}  // namespace

void startSignalWatch() {
  gHaveTerminalModes = ::tcgetattr(STDIN_FILENO, &gTerminalModes) == 0;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return;  // no watchdog: the loop alone answers
  ::fcntl(fds[1], F_SETFL, O_NONBLOCK);      // a handler never waits
  gWakeRead = fds[0];
  gWakeWrite = fds[1];
  // The watchdog takes no signal: they all reach the loop's thread.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  std::thread(watch).detach();
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void installSignalHandlers() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) handle(sig, onEndingSignal);
  handle(SIGWINCH, onResize, SA_RESTART);
  for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) handle(sig, onCrash, SA_RESETHAND | SA_NODEFER);
  ignoreFileSizeSignal();
}

bool takeResize() { return gResized.exchange(0) != 0; }

int endingSignal() { return gEndingSignal.load(); }

bool claimEnding() {
  int running = kRunning;
  return gEnding.compare_exchange_strong(running, kLoopSaving);
}

void endingSaved() { gEnding.store(kLoopSaved); }

void keepUnsavedWork(std::vector<RecoveryCopy> work) {
  const std::lock_guard lock(workMutex());
  keptWork().swap(work);
}

}  // namespace talvor::fc
