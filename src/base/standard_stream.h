#pragma once
// "-" among the files of a run: standard input where a file is read,
// standard output where one is written.
#include <string>
#include <string_view>

namespace talvor {

inline bool isStandardStream(std::string_view name) { return name == "-"; }

// A name as messages give it: "standard input" for "-".
inline std::string shownInputName(const std::string& name) { return isStandardStream(name) ? "standard input" : name; }

}  // namespace talvor
