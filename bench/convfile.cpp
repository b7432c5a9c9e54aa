// Loads a converted file into the main window's list and saves it again, as
// the file window's OK and the Save button do, with an operator that answers
// at once. Usage: bench_convfile CONVERTED-FILE SAVE-NAME
// Prints the entry count and the milliseconds of the load and of the save.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/app.h"
#include "app/list/convfile_commands.h"
#include "base/file_errors.h"
#include "silent_operator.h"

namespace {

using talvor::bench::SilentOperator;

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CONVERTED-FILE SAVE-NAME\n", argv[0]);
    return 2;
  }
  SilentOperator op;
  talvor::App app(op);
  app.state.CurrentFile = argv[1];
  try {
    auto start = std::chrono::steady_clock::now();
    if (!talvor::loadConvertedFile(app)) {
      std::fprintf(stderr, "%s: not a converted file\n", argv[1]);
      return 1;
    }
    const double loadMs = msSince(start);
    const std::size_t count = app.main.listFor(app.state.FileType).count();
    const long loadFrames = op.frames;
    start = std::chrono::steady_clock::now();
    op.answerNext(argv[2]);
    talvor::saveCommand(app);
    const double saveMs = msSince(start);
    if (app.state.UnsavedChanges != 0) {
      std::fprintf(stderr, "%s: save failed\n", argv[2]);
      return 1;
    }
    std::printf("entries %zu frames %ld/%ld load_ms %.1f save_ms %.1f\n", count, loadFrames, op.frames - loadFrames,
                loadMs, saveMs);
  } catch (const talvor::FileError& e) {
    std::fprintf(stderr, "Error!!!  %s\n", e.description().c_str());
    return 1;
  }
  return 0;
}
