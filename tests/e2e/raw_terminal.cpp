/*
 * Runs the program as a child on a pseudo-terminal and collects its raw output. The constructor
 * forks it onto the slave side; readFor, which type also calls after writing, is the one place
 * that drains the master into seen_, so between calls output waits in the kernel. waitExit and the
 * destructor share pid_, so the child is reaped once.
 */
#include "raw_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "e2e_support.h"

namespace talvor::e2e {

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kOutputKept = std::size_t{1} << 20;

}  // namespace

RawTerminal::RawTerminal(const std::string& dir) {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
  const std::string slave = ::ptsname(master_);
  setSize(80, 25);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setsid();
    // After setsid the child has no controlling terminal; on Linux, opening the slave without
    // O_NOCTTY makes it that terminal.
    const int fd = ::open(slave.c_str(), O_RDWR);
    for (int target : {0, 1, 2}) ::dup2(fd, target);
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    ::setenv("TERM", "xterm-256color", 1);
    const std::string binary = talvorBinary();
    ::execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
}

RawTerminal::~RawTerminal() {
  if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) ::close(master_);
}

bool RawTerminal::readFor(std::chrono::milliseconds time, const std::string& text) {
  const auto end = std::chrono::steady_clock::now() + time;
  // Text from earlier output counts too, so a match need not be new.
  bool found = !text.empty() && seen_.find(text) != std::string::npos;
  while (!found && std::chrono::steady_clock::now() < end) {
    struct pollfd p = {master_, POLLIN, 0};
    // The short poll lets the deadline be checked about every 20 ms while the program is silent.
    if (::poll(&p, 1, 20) <= 0) continue;
    char buf[65536];
    const ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) break;
    seen_.append(buf, static_cast<std::size_t>(n));
    found = !text.empty() && seen_.find(text) != std::string::npos;
    // Cut only after the search, so a match in the dropped part still counts; seen_ grows to 2
    // MiB, then falls to its last 1 MiB.
    if (seen_.size() > 2 * kOutputKept) seen_.erase(0, seen_.size() - kOutputKept);
  }
  return found || text.empty();
}

void RawTerminal::type(const std::string& bytes) {
  ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  readFor(300ms);
}

void RawTerminal::setSize(int width, int height) const {
  struct winsize ws = {};
  ws.ws_col = static_cast<unsigned short>(width);
  ws.ws_row = static_cast<unsigned short>(height);
  ::ioctl(master_, TIOCSWINSZ, &ws);
}

int RawTerminal::waitExit(std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  do {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // Clearing pid_ keeps the destructor from signalling a reaped process.
      pid_ = -1;
      // Ended by SIGKILL (9), for example, this gives 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(20ms);
  } while (std::chrono::steady_clock::now() < end);
  return -1;
}

}  // namespace talvor::e2e
