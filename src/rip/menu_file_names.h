#pragma once
// How PCBoard names the versions of a display file, and so the menu files:
// the base name, a security level appended (DOORS20 for callers of level
// 20), G for ANSI or R for RIP, then a language extension (DOORSR.SPA);
// it falls back to the less specific names.
#include <optional>
#include <string>
#include <string_view>

namespace talvor {

// A language extension: 1 to 3 ASCII letters or digits, without the dot.
// RIP is none (in any case): DOORSR.RIP is how a DOS user names the RIP
// menu DOORSR.
bool isLanguageExtension(std::string_view extension);

// A name split before the language extension of its last path component:
// "menus/DoorsR.SPA" gives "menus/DoorsR" and ".SPA"; a name without one is
// all stem. As in DOS, that component has no other dot ("MENU.TAR.GZ" has
// no language), and a leading dot, as in ".SPA", starts no extension.
struct LanguageSplit {
  std::string_view stem;
  std::string_view language;  // with its dot; empty when there is none
};
LanguageSplit splitLanguage(std::string_view name);

// True when the stem of the name ends in R or r: a RIP menu's name.
bool endsInRipLetter(std::string_view name);

// The name of the RIP menu for callers of a security level: the level put
// before the final R of the stem ("DoorsR" gives "Doors20R", "DoorsR.SPA"
// gives "Doors20R.SPA"); nullopt when the stem does not end in R.
std::optional<std::string> levelMenuName(std::string_view ripName, int level);

}  // namespace talvor
