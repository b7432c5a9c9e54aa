#pragma once
// A run over a whole PCBoard system: every menu its conferences name, made
// from each list's converted file (refreshed from the list first, as
// convert --keep-descriptions does), one conference at a time. A run
// replaces only files it wrote itself (base/written_record.h): a menu made
// or edited by hand is left alone and reported. Each conference's files are
// one set (base/output_set.h): all complete before any replaces its old
// file. Used by the command line's board command and open to the window.
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "base/dos_path_map.h"
#include "lists/pcboard_dat.h"

namespace talvor {

struct BoardJob {
  std::string pcboardDat;  // the Linux path of PCBOARD.DAT
  PcboardDat dat;          // as read from it
  DosPathMap map;          // given or guessed; never empty
  std::string bbsName;     // the page titles' BBS name (CP437), not yet cut
  std::string stateFolder;
  bool textMenus = false;
  bool dryRun = false;  // nothing written: the plan and what each file would be
};

struct BoardOutcome {
  std::size_t errors = 0;     // conferences' problems reported
  std::size_t leftAlone = 0;  // files made or edited by hand, not replaced
};

// The state folder when none is given: "talvor" beside PCBOARD.DAT.
std::string defaultBoardStateFolder(const std::string& pcboardDat);

// Runs the job: the dry run's plan to out, every report ("talvor: ...") to
// err. Throws InputError or FileError for what stops the whole board (the
// record, CNAMES unreadable); a conference's problems are reported and
// counted and the rest goes on.
BoardOutcome runBoardJob(const BoardJob& job, std::ostream& out, std::ostream& err);

}  // namespace talvor
