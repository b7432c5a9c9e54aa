/*
 * Holds the constant table of list kinds and the lookups into it by number, by command-line name
 * or as a whole. The lookups hand out pointers into the table itself, which lasts as long as the
 * program, so callers own nothing and must test for nullptr where a number or name may be unknown.
 */
#include "lists/list_kind.h"

#include <array>

namespace talvor {
namespace {

// "\x19" is the downward arrow of the PC character set.
constexpr std::array<KindInfo, 5> kKinds = {{
    {kDoors, "doors", "DOORS.LST", true, true, 8, 10, 22, 32, "         \x19    Description     \x19",
     "         \x19    Description     \x19", "Ripdoors", "DoorsR", "Doors Menu", PageLayout::ThreeColumn,
     RefreshKey::Name, 22, "&Doors.Lst (Doors File)"},
    {kConferences, "conferences", "CNAMES", true, true, 0, 1, 22, 23, "\x19    Description     \x19",
     "\x19    Description     \x19", "Ripconfs", "CnfnR", "Conferences", PageLayout::ThreeColumn, RefreshKey::Number,
     22, "C&Names (Conferences File)"},
    {kDirectories, "directories", "DIR.LST", true, false, 0, 1, 36, 37, "\x19           Description            \x19",
     "\x19           Description            \x19", "RipDirs", "DirsR", "File Directories", PageLayout::TwoColumn,
     RefreshKey::Number, 36, "D&ir.Lst (File Directories)"},
    {kBulletins, "bulletins", "BLT.LST", false, false, 8, 10, 0, 0,
     "         \x19                         Description                         \x19",
     "         \x19                        Description                          \x19", "RipBlt", "BltR",
     "Bulletins Menu", PageLayout::OneColumn, RefreshKey::PositionAndName, 74, "&Blt.Lst (Bulletins File)"},
    {kScripts, "scripts", "SCRIPT.LST", false, false, 8, 10, 0, 0,
     "         \x19                         Description                         \x19",
     "         \x19                        Description                          \x19", "RipScrpt", "ScriptR",
     "Questionaire Menu", PageLayout::OneColumn, RefreshKey::PositionAndName, 74, "&Script.Lst (Questionaires)"},
}};

}  // namespace

const KindInfo* kindInfo(int number) {
  // The upper bound repeats the table's size, so a further kind needs this number raised along
  // with its new row.
  if (number < 1 || number > 5) return nullptr;
  // Kind n is found in row n - 1, for example directories (3) in row 2, so the rows must stay in
  // the order of the ListKind values.
  return &kKinds[static_cast<std::size_t>(number - 1)];
}

// The comparison is exact, letter case included: "doors" is found, "Doors" is not.
const KindInfo* kindByCliName(std::string_view name) {
  for (const KindInfo& k : kKinds)
    if (k.cliName == name) return &k;
  return nullptr;
}

const KindInfo* allKinds(std::size_t& count) {
  count = kKinds.size();
  return kKinds.data();
}

bool sortedKind(ListKind kind) {
  const KindInfo* k = kindInfo(kind);
  // kNone has no row, so the null test both answers true for it and keeps k->sorted from being
  // read through a null pointer.
  return k == nullptr || k->sorted;
}

}  // namespace talvor
