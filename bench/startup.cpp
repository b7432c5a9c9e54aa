// Start-up time of talvor: from exec to the About window fully drawn on a
// pseudo-terminal of 80 x 25. The screen counts as drawn when the last text
// of the About window (its Info button) has arrived and the program has then
// been quiet for 300 ms; the time is that of the last byte before the quiet.
// With a yardstick after "--" (bench/startup.sh gives dialog --msgbox with
// the text "Info"), the two take turns, so that both meet the same moments
// of a shared machine, and the ratio of their best times is printed too.
//   bench_startup PATH-TO-TALVOR [RUNS] [-- YARDSTICK ARG...]
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

static double oneRun(char* const* argv) {
  int master = -1;
  struct winsize ws = {};
  ws.ws_row = 25;
  ws.ws_col = 80;
  const auto start = Clock::now();
  const pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    execv(argv[0], argv);
    _exit(127);
  }
  std::string seen;
  auto last = start;
  bool complete = false;
  for (;;) {
    struct pollfd p = {master, POLLIN, 0};
    const int r = poll(&p, 1, complete ? 300 : 5000);
    if (r <= 0) break;
    char buf[65536];
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    last = Clock::now();
    seen.append(buf, static_cast<std::size_t>(n));
    if (seen.find("nfo") != std::string::npos) complete = true;
  }
  kill(pid, SIGTERM);
  // Drain until it has gone.
  for (int i = 0; i < 100; ++i) {
    char buf[4096];
    struct pollfd p = {master, POLLIN, 0};
    if (poll(&p, 1, 20) > 0 && read(master, buf, sizeof buf) <= 0) break;
    if (waitpid(pid, nullptr, WNOHANG) == pid) break;
  }
  waitpid(pid, nullptr, 0);
  close(master);
  if (!complete) return -1;
  return std::chrono::duration<double, std::milli>(last - start).count();
}

struct Times {
  std::vector<double> ms;
  void print(const char* what) {
    std::sort(ms.begin(), ms.end());
    std::printf("%s: best %.1f ms, median %.1f ms, worst %.1f ms (%zu runs)\n", what, ms.front(), ms[ms.size() / 2],
                ms.back(), ms.size());
  }
};

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_startup PATH-TO-TALVOR [RUNS] [-- YARDSTICK ARG...]\n");
    return 2;
  }
  const int runs = argc > 2 && std::string(argv[2]) != "--" ? std::atoi(argv[2]) : 10;
  char* talvor[] = {argv[1], nullptr};
  char** yardstick = nullptr;
  for (int i = 2; i < argc; ++i)
    if (std::string(argv[i]) == "--" && i + 1 < argc) yardstick = argv + i + 1;
  Times own, other;
  for (int i = 0; i < runs; ++i) {
    const double t = oneRun(talvor);
    if (t < 0) {
      std::fprintf(stderr, "run %d: the About window was not drawn\n", i + 1);
      return 1;
    }
    own.ms.push_back(t);
    if (yardstick == nullptr) continue;
    const double y = oneRun(yardstick);
    if (y < 0) {
      std::fprintf(stderr, "run %d: %s drew no \"Info\"\n", i + 1, yardstick[0]);
      return 1;
    }
    other.ms.push_back(y);
  }
  own.print("start-up to About window drawn");
  if (yardstick == nullptr) return 0;
  other.print(yardstick[0]);
  std::printf("ratio of the best times: %.2f\n", own.ms.front() / other.ms.front());
  return 0;
}
