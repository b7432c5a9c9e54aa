#pragma once
// What the menus of one run are made from: the list read from the run's
// input (a converted file, or a PCBoard list with the descriptions of an
// earlier converted file), and for each menu set how its entries are got
// when it is written. A list is read a piece at a time once, or, for a
// menu per level, its bytes kept and read again for each level, so that
// one level's entries are held at a time.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/entry_list.h"
#include "base/input_file.h"
#include "lists/list_kind.h"

namespace talvor {

// How the input is read, as plain values.
struct MenuSourcePlan {
  const KindInfo* kind = nullptr;  // a PCBoard list of kind; null: a converted file
  double maxLevel = 255;           // a list is read up to this level
  // One menu set per level: those listed, or (allLevels) every level the
  // list names; neither: one menu set.
  bool perLevel = false;
  bool allLevels = false;
  std::vector<int> levels;
};

// The entries of one menu set as the writers take them, without a string
// each: the list as the reader keeps it, or a level's (or a refreshed
// list's) made for the set.
struct SetEntries {
  const EntryList* kept = nullptr;
  EntryList made;
  const EntryList& entries() const { return kept != nullptr ? *kept : made; }
};

// One menu set: its level (for a menu per level), and its entries, in the
// list's order, got when it is written (once).
struct MenuSource {
  std::optional<int> level;
  std::function<SetEntries()> entries;
  const InputFile* levelCopy = nullptr;  // the level's own list it is made from, if any
};

// A level's own copy of the list (DOORS20.LST beside DOORS.LST, see
// base/level_copies.h), opened with the run's inputs.
struct LevelListInput {
  int level = 0;
  const InputFile* file = nullptr;
};

// The menu sets of a run and what they are read from, kept while they are
// written (the sets refer to it: it stays where it is).
struct MenuSources {
  MenuSources() = default;
  MenuSources(const MenuSources&) = delete;
  MenuSources& operator=(const MenuSources&) = delete;
  MenuSources(MenuSources&&) = delete;
  MenuSources& operator=(MenuSources&&) = delete;
  ~MenuSources() = default;

  const KindInfo* kind = nullptr;
  std::vector<MenuSource> sets;

  std::string listBytes;                // a list read again for each level
  EntryList listEntries;                // a list or a converted file read once
  std::vector<std::string> oldEntries;  // in OLD's order
};

// Reads input (and old, the converted file of the descriptions, when
// given) into out. For a menu per level, a level with a copy in
// levelCopies is made from the copy (read when its set is written), and
// every level with a copy is one of all levels. Throws InputError: a file
// that cannot be read, an old of another kind, a menu per level of a list
// that names no level.
void readMenuSources(const MenuSourcePlan& plan, const InputFile& input, const std::vector<LevelListInput>& levelCopies,
                     const InputFile* old, MenuSources& out);

}  // namespace talvor
