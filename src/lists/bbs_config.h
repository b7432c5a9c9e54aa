#pragma once
// The one setting the program keeps: the BBS name, the first line of
// "ripcfg.cfg" in the current directory, and how much of it a menu uses.
#include <cstddef>
#include <string>
#include <string_view>

namespace talvor {

class InputFile;

inline constexpr const char* kConfigFileName = "ripcfg.cfg";

// The page titles hold at most this much of the BBS name.
inline constexpr std::size_t kBbsNameLength = 21;

// The BBS name offered or used when none is given: the first line of
// ripcfg.cfg in the current directory, empty when there is none.
std::string storedBbsName();
// The same from ripcfg.cfg opened already.
std::string storedBbsName(const InputFile& config);

// --bbs's value, text of the locale (UTF-8), as the PC character set's
// bytes the menus hold. Throws RunRefused for a character that has no
// printable code there (a control character among them) or bytes that are
// not UTF-8.
std::string bbsNameOfText(std::string_view utf8);

// The BBS name a menu's titles use: at most kBbsNameLength characters of it.
std::string menuBbsName(std::string_view name);

}  // namespace talvor
