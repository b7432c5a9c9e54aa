#pragma once
// The conferences of a board as CNAMES names them: for each conference, the
// display file of each of its menus and the list it is made from. Read one
// conference at a time and handed on: a CNAMES may hold 65,535 of them.
#include <functional>
#include <string>

#include "base/byte_source.h"

namespace talvor {

// A menu of a conference: its display file's base name and the list (a
// DOS path) it shows.
struct ConferenceMenu {
  std::string menu;  // "DOORS", no extension (PCBoard adds language and graphics)
  std::string list;  // "C:\PCB\MAIN\DOORS.LST"
};

struct BoardConference {
  unsigned number = 0;
  std::string name;  // empty for an unused number
  bool isPublic = false;
  ConferenceMenu doors;        // CNAMES lines 21 and 22
  ConferenceMenu bulletins;    // lines 24 and 25
  ConferenceMenu scripts;      // lines 27 and 28
  ConferenceMenu directories;  // lines 30 and 31
};

using BoardConferenceVisit = std::function<void(const BoardConference&)>;

// No line of CNAMES comes near this: a longer one is no CNAMES.
inline constexpr std::size_t kCnamesMaxLineBytes = 1024;

// Calls visit for conferences 0 to highest, in order, from the 33-line
// records of CNAMES; records past highest are not read. Text fields as
// pcbTextField (lists/readers.h) makes them; the public flag is any number
// but 0 (PCBoard writes -1). Throws FileError with where = "line N" at the
// first missing line when the text ends before conference highest is
// whole (fewer records, or one cut in the middle), for a line longer than
// kCnamesMaxLineBytes, and what the source throws; the conferences before
// it have been visited.
void forEachBoardConference(ByteSource& cnames, unsigned highest, const BoardConferenceVisit& visit);

}  // namespace talvor
