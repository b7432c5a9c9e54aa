// The cost of the busy window: 100,000 BusyTicks with the real busy window
// on the terminal (drawn at most every 30 ms) against the same loop with an
// operator that draws nothing. Run it in a terminal (bench/busy.sh runs it
// in tmux); the figures go to the file named as the argument.
//   bench_fc_busy RESULT-FILE [TICKS]   (default 100,000 ticks)
#include <final/final.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/busy.h"
#include "silent_operator.h"
#include "tui/terminal_operator.h"

namespace {

using talvor::bench::SilentOperator;

using Clock = std::chrono::steady_clock;
double ticks(talvor::App& app, int count) {
  const auto t0 = Clock::now();
  talvor::busyShow(app, talvor::kBusyLoading);
  for (int i = 0; i < count; ++i) talvor::busyTick(app);
  talvor::busyClose(app);
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) return 2;
  const int tickCount = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;
  int fargc = 1;
  finalcut::FApplication fapp{fargc, argv};
  fapp.initTerminal();
  finalcut::FWidget root{&fapp};
  finalcut::FWidget::setMainWidget(&root);
  root.show();

  talvor::fc::TerminalOperator terminal(&root);
  talvor::App drawn(terminal);
  SilentOperator silent;
  talvor::App quiet(silent);

  double best[2] = {1e9, 1e9};
  for (int round = 0; round < 3; ++round) {
    best[0] = std::min(best[0], ticks(drawn, tickCount));
    best[1] = std::min(best[1], ticks(quiet, tickCount));
  }
  if (FILE* f = std::fopen(argv[1], "w")) {
    std::fprintf(f,
                 "%d busy ticks: %.1f ms with the busy window on screen, %.1f ms drawing nothing; "
                 "%.3f us per tick for the window\n",
                 tickCount, best[0], best[1], (best[0] - best[1]) * 1000.0 / tickCount);
    std::fclose(f);
  }
  return 0;
}
