#pragma once
// The menus of one run of make-rip: given what the command line asked, it
// opens every input once, refuses an output that is an input or two outputs
// that are one file, reads the list, and writes every menu set as one set of
// files (base/output_set.h): all replaced once all are complete.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "lists/list_kind.h"
#include "rip/rip_menu.h"
#include "rip/text_menu.h"

namespace talvor {

// What to make, as plain values checked by the command line.
struct MenuJob {
  std::string input;               // a name, or "-" for standard input
  const KindInfo* kind = nullptr;  // a PCBoard list of kind; null: a converted file
  double maxLevel = 255;           // a list is read up to this level
  // One menu set per level: those listed, or (allLevels) every level the
  // list names; neither: one menu set.
  bool perLevel = false;
  bool allLevels = false;
  std::vector<int> levels;
  std::optional<std::string> keepDescriptions;  // OLD, a converted file
  MenuColours colours;
  std::optional<std::string> bbsText;  // --bbs as typed (UTF-8); else ripcfg.cfg
  std::optional<std::string> out;      // the RIP menu's name; else the kind's
  bool textMenus = false;
  ColourCodes colourCodes = ColourCodes::Ansi;
  std::string language;  // ".SPA", or empty
};

// The names of the text menus of the RIP menu ripName. Throws RunRefused
// when it does not end in R.
TextMenuNames textMenuNamesFor(const std::string& ripName);

// Makes the menus, "-" as a name writing to standardOutput. A level made
// from the list's own copy for it (DOORS20.LST beside DOORS.LST) is said
// on standardError, one line each. Throws RunRefused before anything is
// written, InputError for a file that cannot be read or written (every old
// output then kept).
void makeMenus(const MenuJob& job, std::ostream& standardOutput, std::ostream& standardError);

}  // namespace talvor
