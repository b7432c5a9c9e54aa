#pragma once
// The names of a folder that begin with a prefix in any case, as DOS would
// match them: the versions of a display file (DOORS, DoorsR, doors20g.fre)
// or the level copies of a list (DOORS20.LST) beside it. Only the names
// that match are kept, however many the folder holds.
#include <string>
#include <string_view>
#include <vector>

namespace talvor {

// True when text begins with prefix, ASCII letters compared ignoring case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
// True when both are the same, ASCII letters compared ignoring case.
bool equalIgnoringCase(std::string_view a, std::string_view b);

// The names of folder beginning with prefix (ignoring case), sorted
// bytewise, without "." and "..". Throws FileError when the folder cannot
// be read.
std::vector<std::string> namesStartingWith(const std::string& folder, std::string_view prefix);

}  // namespace talvor
