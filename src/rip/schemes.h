#pragma once
// The colour schemes of a menu: seven for its panel (menu schemes 0-6) and
// eight for its item buttons (item schemes 0-7, the same names and Gray).
// The menus, the command line's help and options, and the RIP and text menu
// writers all read this table.
#include <string>
#include <string_view>

namespace talvor {

inline constexpr int kHighestMenuScheme = 6;
inline constexpr int kHighestItemScheme = 7;

struct MenuSchemeInfo {
  std::string_view name;     // "Blue"
  std::string_view caption;  // in the Color_Scheme menu, with its access key
  unsigned bright;           // the panel's bright edge colour (0-15)
  unsigned surface;          // the panel's surface colour
};

struct ItemSchemeInfo {
  std::string_view name;
  std::string_view caption;
  unsigned surface;  // the item buttons' surface colour
  // The label colour: the layout's own in the Normal scheme, else white on
  // the odd schemes and yellow on the even ones.
  bool layoutLabel;
  unsigned label;
};

// Scheme n; a number out of range counts as 0 (Normal).
const MenuSchemeInfo& menuScheme(int n);
const ItemSchemeInfo& itemScheme(int n);

// "Normal", "Blue", ... "Gray" for 0-7; empty for any other number.
std::string_view schemeName(int n);

// The scheme 0 to highest named by its number or by its name in any case.
// False when none is.
bool schemeByName(std::string_view text, int highest, int& scheme);

// "Normal, Blue, ... or Brown": the names of 0 to highest, for messages.
std::string schemeNameList(int highest, std::string_view lastSeparator);

}  // namespace talvor
