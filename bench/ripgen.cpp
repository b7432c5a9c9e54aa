// Makes the RIP menu of a list of conferences with the Make Rip command, with
// an operator that answers at once. Usage: bench_ripgen OUTPUT-NAME [COUNT]
// (COUNT defaults to 65,535; the conferences are numbered from 0).
// Prints the entry count, pages, bytes and milliseconds of the command.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/menus/make_rip.h"
#include "base/text_helpers.h"
#include "silent_operator.h"

namespace {

using talvor::bench::SilentOperator;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT-NAME [COUNT]\n", argv[0]);
    return 2;
  }
  const long count = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 65535;
  if (count < 1) {
    std::fprintf(stderr, "COUNT must be at least 1\n");
    return 2;
  }
  SilentOperator op({argv[1], "Benchmark Bulletin Board"});  // the BBS name is cut to 21 characters
  talvor::App app(op);
  std::vector<std::string> entries;
  entries.reserve(static_cast<std::size_t>(count));
  static const char* const kWords[] = {"General", "Sysops", "Games", "Files", "Chat", "Adult", "Tech", "Local"};
  for (long i = 0; i < count; ++i)
    entries.push_back(talvor::padTo(std::string(kWords[i % 8]) + " Conference " + std::to_string(i), 22) +
                      talvor::numberText(static_cast<double>(i)));
  app.state.FileType = talvor::kConferences;
  app.state.MenuScheme = 1;
  app.state.ItemScheme = 3;
  app.main.showListFor(app.state.FileType);
  app.main.de.assign(std::move(entries));

  const auto start = std::chrono::steady_clock::now();
  talvor::makeRipCommand(app);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // "<name> Created ", then the full path on a second line.
  if (op.lastMessage.rfind(std::string(argv[1]) + " Created \r\n", 0) != 0) {
    std::fprintf(stderr, "Make Rip failed: %s\n", op.lastMessage.c_str());
    return 1;
  }
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(argv[1], ec);
  std::printf("entries %ld pages %ld bytes %ju frames %ld make_ms %.1f\n", count, (count + 47) / 48,
              static_cast<std::uintmax_t>(bytes), op.frames, ms);
  return 0;
}
