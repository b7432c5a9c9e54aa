#pragma once
// Where a file went: the full path of a name as typed (relative names are
// taken from the current directory), for the messages that report a write.
#include <string>

namespace talvor {

// The absolute, normalised path of name ("./a/../DoorsR" in /bbs gives
// "/bbs/DoorsR"); name itself when it is empty or the current directory
// cannot be found.
std::string fullPathOf(const std::string& name);

// A write's message: the text, then CR LF and the full path of name.
std::string withWrittenPath(const std::string& text, const std::string& name);

}  // namespace talvor
