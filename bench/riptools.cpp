// Runs `talvor check` or `talvor preview` the way the program's command line
// will, for the benchmark script. Usage:
//   bench_riptools check FILE...
//   bench_riptools preview FILE [--page N | --all] -o OUT.png [--scale K]
// Exits with the tool's status; prints the tool's milliseconds on stderr.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_rip_tools.h"

int main(int argc, char** argv) {
  if (argc < 2 || (std::strcmp(argv[1], "check") != 0 && std::strcmp(argv[1], "preview") != 0)) {
    std::fprintf(stderr, "usage: %s check FILE... | preview FILE ... -o OUT.png\n", argv[0]);
    return 2;
  }
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 2, argv + argc);
  const auto start = std::chrono::steady_clock::now();
  const int status = std::strcmp(argv[1], "check") == 0 ? talvor::runCheckCommand(args, std::cout, std::cerr)
                                                        : talvor::runPreviewCommand(args, std::cout, std::cerr);
  std::cout.flush();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "%s_ms %.2f\n", argv[1], ms);
  return status;
}
