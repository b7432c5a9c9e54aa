#pragma once
// What a run over a whole PCBoard system writes, planned one conference at
// a time from PCBOARD.DAT, CNAMES and PCBML.DAT: for each menu a conference
// names, the list it is made from (found on Linux through the DOS path
// map), that list's level copies, the converted file that keeps the list's
// descriptions, and every menu file to be written (RIP, and ANSI and plain
// text when asked; per security level for doors menus; per language). A
// conference's errors are reported with their line of CNAMES and the rest
// of the board goes on.
//
// Converted files: one per list file and kind, kept under the board's state
// folder at <state>/lists<the list's real path>/<the kind's converted name>
// ("/srv/pcb/MAIN/DOORS.LST" as doors gives
// "<state>/lists/srv/pcb/MAIN/DOORS.LST/Ripdoors"). The list's real path
// (links followed, "." and ".." gone) is a folder of its own there, so two
// different lists never share a converted file, and two conferences (or two
// drive letters) naming one list always do.
//
// Memory: the plan of one conference at a time, and what the later
// conferences are checked against: for each menu planned, a 64-bit key of
// its folder and name with the key of its list and the conference that
// planned it first, and for each converted file its key (about 100 bytes a
// menu in all, some 13 MB for 65,535 conferences of 2 menus each; see
// bench/board_plan.sh). The keys are 64-bit FNV-1a hashes: two different
// menus taken for one would need a collision of those.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/byte_source.h"
#include "base/dos_path_map.h"
#include "base/level_copies.h"  // the level copies of each list
#include "lists/board_conferences.h"
#include "lists/list_kind.h"
#include "lists/pcbml_dat.h"
#include "lists/pcboard_dat.h"

namespace talvor {

enum class MenuGraphics { Rip, Ansi, Plain };

// One menu file to write.
struct PlannedFile {
  std::string path;      // the Linux path, its name in the case of the menu's existing versions
  unsigned level = 0;    // 0: for every level without a menu of its own
  std::string language;  // the extension ("FRE"), empty for the default language
  MenuGraphics graphics = MenuGraphics::Rip;
};

// A list file and the converted file of its descriptions.
struct PlannedList {
  std::string path;       // the Linux path of the list; empty when problem says why there is none
  std::string problem;    // why the list cannot be read
  std::string converted;  // its converted file (see above)
  // False when an earlier conference (or the join menu) uses the converted
  // file already: it is read or made once.
  bool firstUse = true;
};

// A level copy of a doors list (DOORS20.LST beside DOORS.LST): the menus of
// that level are made from it.
struct LevelList {
  unsigned level = 0;
  PlannedList list;
};

struct PlannedMenu {
  ListKind kind = kDoors;
  std::string menu;          // the display file's base name as its file names it (a DOS path)
  std::string listDosPath;   // the list as its file names it
  std::size_t menuLine = 0;  // the lines of CNAMES (PCBOARD.DAT for the join menu)
  std::size_t listLine = 0;
  PlannedList list;
  std::vector<LevelList> levels;  // doors menus only, by level
  // Empty when the menu cannot be made (see the errors) or sameAs is set.
  std::vector<PlannedFile> files;
  // An earlier conference makes this same menu from the same list: its
  // files are planned there.
  std::optional<unsigned> sameAs;
  std::vector<std::string> warnings;
};

// An error of one conference (or of the join menu): the file and its line.
struct BoardProblem {
  std::string file;  // "CNAMES" or "PCBOARD.DAT"
  std::size_t line = 0;
  std::optional<unsigned> conference;  // none for the join menu
  std::string message;
};
// "CNAMES line 56 (conference 1): ..."
std::string boardProblemText(const BoardProblem& problem);

struct ConferencePlan {
  unsigned number = 0;
  std::string name;
  std::size_t firstLine = 0;  // the first line of its record in CNAMES
  std::vector<PlannedMenu> menus;
  std::vector<BoardProblem> errors;
};

struct JoinMenuPlan {
  PlannedMenu menu;  // made from CNAMES itself
  std::vector<BoardProblem> errors;
};

struct BoardPlanSettings {
  std::string pcboardDat;   // the Linux path of PCBOARD.DAT, which no list may be
  std::string dosHome;      // PCBoard's own DOS folder ("C:\PCB"), for relative paths
  std::string stateFolder;  // the board's state: converted files and the record of what was written
  bool textMenus = false;   // ANSI (G) and plain text menus beside the RIP ones
};

// The first line of conference number's record in CNAMES: 33 lines each.
constexpr std::size_t cnamesRecordLine(unsigned number) { return 33 * static_cast<std::size_t>(number) + 1; }

// The converted file of a list (an absolute, real path) of a kind.
std::string convertedFileFor(const std::string& stateFolder, const std::string& listRealPath, ListKind kind);

class BoardPlanner {
 public:
  BoardPlanner(const DosPathMap& map, std::vector<BoardLanguage> languages, BoardPlanSettings settings);

  // The conference join menu, PCBOARD.DAT's line 42, made from CNAMES
  // (line 31). Planned first: its files count against every conference's.
  JoinMenuPlan planJoinMenu(const PcboardDat& dat);
  // One conference. An unused one (no name) plans nothing. Conferences are
  // planned in order: a menu is checked against those planned before.
  ConferencePlan plan(const BoardConference& conference);

 private:
  struct MenuAsked;
  PlannedMenu planMenu(const MenuAsked& asked, std::vector<BoardProblem>& errors);
  PlannedList planList(const std::string& path, ListKind kind);
  std::optional<std::string> resolveList(const MenuAsked& asked, PlannedMenu& menu, std::vector<BoardProblem>& errors);
  bool planFiles(const MenuAsked& asked, PlannedMenu& menu, std::vector<BoardProblem>& errors);

  const DosPathMap& map_;
  std::vector<BoardLanguage> languages_;
  BoardPlanSettings settings_;
  struct MenuOwner {
    std::uint64_t listKey;
    unsigned conference;  // kJoinMenuOwner for the join menu
    std::uint32_t line;
  };
  std::unordered_map<std::uint64_t, MenuOwner> menus_;  // by the key of the menu's folder and name
  std::unordered_set<std::uint64_t> converted_;         // the converted files planned
};

using ConferencePlanVisit = std::function<void(const ConferencePlan&)>;

// Plans every conference of CNAMES up to dat's highest, one at a time,
// through forEachBoardConference (its errors thrown as it throws them).
void forEachConferencePlan(ByteSource& cnames, const PcboardDat& dat, BoardPlanner& planner,
                           const ConferencePlanVisit& visit);

}  // namespace talvor
