#pragma once
// Names as the board has them: a display file written beside an existing
// one (DOORSR beside DOORS) takes the existing file's case, so that a board
// whose files are all lower case (as Linux ports keep them) finds it.
#include <string>
#include <string_view>

namespace talvor {

// name written in the case pattern of existing, a file name found on disk
// that name derives from: existing all lower case ("doors") gives name in
// lower case ("doorsr"), all upper case ("DOORS") in upper case
// ("DOORSR"); mixed case ("Doors") or no letter at all leaves name as it is.
// Only ASCII letters count and change.
std::string inCasePatternOf(std::string_view existing, std::string_view name);

}  // namespace talvor
