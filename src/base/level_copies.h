#pragma once
// The security-level copies of a PCBoard list: beside DOORS.LST, PCBoard
// gives a caller of level 20 DOORS20.LST when it exists (the level before
// the extension, the name in any case, as DOS matches it). A door's number
// is its place in the list that caller uses, so that level's menu must be
// made from the copy.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvor {

// The level of digits written as PCBoard names levels ("20", not "020"),
// 0 to 255, or nullopt.
std::optional<unsigned> levelOfDigits(std::string_view digits);

struct LevelCopy {
  unsigned level = 0;
  std::string path;  // listPath with its last component replaced by the copy's name
};

// The level copies beside listPath, sorted by level; two names of one level
// (in two cases) keep the first in byte order. Throws FileError when the
// folder cannot be read.
std::vector<LevelCopy> findLevelCopies(const std::string& listPath);

}  // namespace talvor
