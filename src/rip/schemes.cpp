/*
 * Holds the menu and item colour schemes in two tables indexed by scheme number, and finds them by
 * number or name. The name functions read the item table alone, which serves menu schemes too
 * because its first seven names are the same; keep both tables in that order.
 */
#include "rip/schemes.h"

#include <array>

namespace talvor {
namespace {

constexpr std::array<MenuSchemeInfo, kHighestMenuScheme + 1> kMenuSchemes = {{
    {"Normal", "Normal (&0)", 15, 7},
    {"Blue", "Blue Menu (&1)", 9, 1},
    {"Green", "Green Menu (&2)", 10, 2},
    {"Cyan", "Cyan Menu (&3)", 11, 3},
    {"Red", "Red Menu (&4)", 12, 4},
    {"Magenta", "Magenta Menu (&5)", 13, 5},
    {"Brown", "Brown Menu (&6)", 14, 6},
}};

constexpr unsigned kWhite = 15;
constexpr unsigned kYellow = 14;

constexpr std::array<ItemSchemeInfo, kHighestItemScheme + 1> kItemSchemes = {{
    {"Normal", "Normal (Recommended) (&0)", 0, true, 0},
    {"Blue", "Blue Scheme (&1)", 1, false, kWhite},
    {"Green", "Green Scheme (&2)", 2, false, kYellow},
    {"Cyan", "Cyan Scheme (&3)", 3, false, kWhite},
    {"Red", "Red Scheme (&4)", 4, false, kYellow},
    {"Magenta", "Magenta Scheme (&5)", 5, false, kWhite},
    {"Brown", "Brown Scheme (&6)", 6, false, kYellow},
    {"Gray", "Gray Scheme (&7)", 7, false, kWhite},
}};

// Folds ASCII letters without the locale; other bytes must match exactly.
bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    if (up(a[i]) != up(b[i])) return false;
  }
  return true;
}

}  // namespace

const MenuSchemeInfo& menuScheme(int n) {
  return kMenuSchemes[(n >= 0 && n <= kHighestMenuScheme) ? static_cast<std::size_t>(n) : 0];
}

const ItemSchemeInfo& itemScheme(int n) {
  return kItemSchemes[(n >= 0 && n <= kHighestItemScheme) ? static_cast<std::size_t>(n) : 0];
}

std::string_view schemeName(int n) {
  return (n >= 0 && n <= kHighestItemScheme) ? kItemSchemes[static_cast<std::size_t>(n)].name : std::string_view();
}

// Numbers are compared as text, so "3" matches but "03" does not. When nothing matches, scheme
// keeps its value.
bool schemeByName(std::string_view text, int highest, int& scheme) {
  for (int n = 0; n <= highest; ++n) {
    if (text == std::to_string(n) || sameLetters(text, schemeName(n))) {
      scheme = n;
      return true;
    }
  }
  return false;
}

// The last separator brings its own blanks: highest 2 with " or " gives "Normal, Blue or Green",
// and highest 0 gives just "Normal".
std::string schemeNameList(int highest, std::string_view lastSeparator) {
  std::string names;
  for (int n = 0; n <= highest; ++n) {
    if (n > 0) names += n == highest ? lastSeparator : std::string_view(", ");
    names += schemeName(n);
  }
  return names;
}

}  // namespace talvor
