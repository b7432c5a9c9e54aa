// Plans every menu of a generated board and keeps a record of them, to
// show that neither grows past its bounds on a board of 65,535 conferences.
// Usage: bench_board_plan BOARD-FOLDER
// BOARD-FOLDER holds c/ (drive C:, PCBoard in C:\PCB) and state/. Prints
// the conferences and menu files planned, the milliseconds of the plan, of
// saving the record of every planned file and of loading it back, and the
// peak resident memory after each step.
#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "base/dos_path_map.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/fnv1a_hash.h"
#include "base/written_record.h"
#include "lists/pcbml_dat.h"
#include "lists/pcboard_dat.h"
#include "rip/board_plan.h"

namespace {

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

long peakKb() {
  rusage usage = {};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s BOARD-FOLDER\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1];
  try {
    talvor::DosPathMap map;
    map.add("C:=" + root + "/c");
    const talvor::PcboardDat dat = talvor::readPcboardDatFile(root + "/c/PCB/PCBOARD.DAT");
    talvor::FileByteSource languages(root + "/c/PCB/PCBML.DAT");
    const std::vector<talvor::BoardLanguage> boardLanguages = talvor::readBoardLanguages(languages);
    talvor::BoardPlanner planner(map, boardLanguages, {root + "/c/PCB/PCBOARD.DAT", "C:\\PCB", root + "/state", true});
    std::size_t conferences = 0;
    std::size_t files = 0;
    std::size_t errors = 0;
    auto start = std::chrono::steady_clock::now();
    talvor::FileByteSource cnames(root + "/c/PCB/CNAMES");
    talvor::forEachConferencePlan(cnames, dat, planner, [&](const talvor::ConferencePlan& plan) {
      ++conferences;
      errors += plan.errors.size();
      for (const talvor::PlannedMenu& menu : plan.menus) files += menu.files.size();
    });
    const double planMs = msSince(start);
    const long planKb = peakKb();

    // Every planned file noted as written, the record saved when due.
    start = std::chrono::steady_clock::now();
    talvor::WrittenRecord record = talvor::WrittenRecord::load(root + "/state/written.txt");
    talvor::BoardPlanner again(map, boardLanguages, {root + "/c/PCB/PCBOARD.DAT", "C:\\PCB", root + "/state", true});
    talvor::FileByteSource cnamesAgain(root + "/c/PCB/CNAMES");
    std::size_t saves = 0;
    talvor::forEachConferencePlan(cnamesAgain, dat, again, [&](const talvor::ConferencePlan& plan) {
      for (const talvor::PlannedMenu& menu : plan.menus)
        for (const talvor::PlannedFile& file : menu.files) record.noteWritten(file.path, talvor::fnv1a(file.path));
      if (record.saveDue()) {
        record.save();
        ++saves;
      }
    });
    record.save();
    const double recordMs = msSince(start);
    const long recordKb = peakKb();
    start = std::chrono::steady_clock::now();
    const talvor::WrittenRecord loaded = talvor::WrittenRecord::load(root + "/state/written.txt");
    const double loadMs = msSince(start);
    std::printf("%zu conferences, %zu menu files, %zu errors\n", conferences, files, errors);
    std::printf("plan: %.0f ms, peak %ld KB\n", planMs, planKb);
    std::printf("plan again, noting each file in the record, saved %zu times and at the end: %.0f ms, peak %ld KB\n",
                saves, recordMs, recordKb);
    std::printf("record of %zu files loaded: %.0f ms, peak %ld KB\n", loaded.size(), loadMs, peakKb());
  } catch (const talvor::FileError& e) {
    std::fprintf(stderr, "%s %s\n", e.where().c_str(), e.what());
    return 1;
  } catch (const talvor::DosMapError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
