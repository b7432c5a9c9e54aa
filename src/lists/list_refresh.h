#pragma once
// Refresh: a PCBoard list that changed since it was loaded, read again,
// without losing the descriptions typed for it. Pure: lists in, list out.
//
// Every entry of the list read anew is matched with at most one entry of
// the loaded list, by the kind's RefreshKey:
//   Name             doors: the name field (columns 1-8, trailing blanks
//                    removed), letters compared without regard to case
//   Number           conferences, directories: the number field, blanks
//                    around it removed; an entry without one matches none
//   PositionAndName  bulletins, scripts: the entry at the same place whose
//                    name field (columns 1-8) is the same, case aside
// Where several loaded entries have the same key, they are taken in the
// loaded list's order. A matched entry is the new entry with the loaded
// entry's description field put in (columns 10-31 of a door, 1-22 of a
// conference, 1-36 of a directory, 10 to the end of a bulletin or script
// that has a description); everything else (name, number) comes from the
// new entry. A loaded entry that is one of asRead (the entries as the list
// gave them when it was loaded, when known) was never edited: the new entry
// replaces it whole, so a renamed conference or directory shows its new
// name.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_kind.h"

namespace talvor {

struct RefreshResult {
  std::vector<std::string> entries;  // the new list, in its order
  std::size_t kept = 0;              // new entries that took a loaded description
  std::size_t added = 0;             // new entries that matched none
  std::size_t dropped = 0;           // loaded entries that no new entry matched
  // The first of the added and dropped entries by name (refreshItemName),
  // in list order, as many as kRefreshNamesWidth characters hold.
  std::vector<std::string> addedNames;
  std::vector<std::string> droppedNames;
};

// How many characters of names a summary lists for the added or dropped
// entries before "and N more", so that a huge list keeps its message short.
inline constexpr std::size_t kRefreshNamesWidth = 40;

// What a summary calls an entry: the name field of the kinds that have one,
// else the description, else the number.
std::string refreshItemName(const KindInfo& kind, std::string_view entry);

RefreshResult refreshEntries(const KindInfo& kind, const std::vector<std::string>& loaded,
                             const std::vector<std::string>& reread, const std::vector<std::string>* asRead = nullptr);

// The key an entry is matched by (RefreshKey): the name field, upper case,
// without trailing blanks; or the number field without blanks around it.
// An empty key matches nothing, but by place and name two empty names match.
std::string refreshKeyOf(const KindInfo& kind, std::string_view entry);
// A matched entry: the new one with the loaded one's description put in.
std::string refreshedEntry(const KindInfo& kind, std::string_view fresh, std::string_view loaded);
// Of the names of the added or dropped entries, in list order, those a
// summary lists (RefreshResult::addedNames); at most kRefreshNamesMost of
// them are ever kept, so that the first kRefreshNamesMost + 1 decide.
std::vector<std::string> refreshNamesThatFit(const std::vector<std::string>& names);
inline constexpr std::size_t kRefreshNamesMost = kRefreshNamesWidth / 2 + 1;

// "3 kept, 1 added (SYSOPDOR), 2 dropped (LORD, ZORK)"; a count of 0 has
// no names, names that do not fit end in "and N more".
std::string refreshSummary(const RefreshResult& result);

}  // namespace talvor
