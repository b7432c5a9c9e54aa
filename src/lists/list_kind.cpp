#include "lists/list_kind.h"

#include <array>

namespace talvor {
namespace {

// "\x19" is the downward arrow of the PC character set.
constexpr std::array<KindInfo, 5> kKinds = {{
    {kDoors, "doors", "DOORS.LST", true, true, 8, 10, 22, 32, "         \x19    Description     \x19",
     "         \x19    Description     \x19", "Ripdoors", "DoorsR", "Doors Menu", PageLayout::ThreeColumn,
     RefreshKey::Name, 22},
    {kConferences, "conferences", "CNAMES", true, true, 0, 1, 22, 23, "\x19    Description     \x19",
     "\x19    Description     \x19", "Ripconfs", "CnfnR", "Conferences", PageLayout::ThreeColumn, RefreshKey::Number,
     22},
    {kDirectories, "directories", "DIR.LST", true, false, 0, 1, 36, 37, "\x19           Description            \x19",
     "\x19           Description            \x19", "RipDirs", "DirsR", "File Directories", PageLayout::TwoColumn,
     RefreshKey::Number, 36},
    {kBulletins, "bulletins", "BLT.LST", false, false, 8, 10, 0, 0,
     "         \x19                         Description                         \x19",
     "         \x19                        Description                          \x19", "RipBlt", "BltR",
     "Bulletins Menu", PageLayout::OneColumn, RefreshKey::PositionAndName, 74},
    {kScripts, "scripts", "SCRIPT.LST", false, false, 8, 10, 0, 0,
     "         \x19                         Description                         \x19",
     "         \x19                        Description                          \x19", "RipScrpt", "ScriptR",
     "Questionaire Menu", PageLayout::OneColumn, RefreshKey::PositionAndName, 74},
}};

}  // namespace

const KindInfo* kindInfo(int fileType) {
  if (fileType < 1 || fileType > 5) return nullptr;
  return &kKinds[static_cast<std::size_t>(fileType - 1)];
}

const KindInfo* kindByCliName(std::string_view name) {
  for (const KindInfo& k : kKinds)
    if (k.cliName == name) return &k;
  return nullptr;
}

const KindInfo* allKinds(std::size_t& count) {
  count = kKinds.size();
  return kKinds.data();
}

bool sortedKind(int fileType) {
  const KindInfo* k = kindInfo(fileType);
  return k == nullptr || k->sorted;
}

}  // namespace talvor
