/*
 * Finds the numbered siblings of a list file. The folder scan matches the list's stem, the rest of
 * each name must end in the list's extension, and what lies between goes to the digit parser; the
 * hits are then ordered by level and cut to one per level.
 */
#include "base/level_copies.h"

#include <algorithm>

#include "base/folder_names.h"
#include "base/path_parts.h"

namespace talvor {
namespace {

constexpr unsigned kMaxLevel = 255;

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<unsigned> levelOfDigits(std::string_view digits) {
  // Refusing a leading zero gives each level one spelling: "0" passes, "00" does not. Three digits
  // reach 999 at most, so the sum cannot overflow.
  if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  unsigned level = 0;
  for (const char c : digits) {
    if (!isDigitChar(c)) return std::nullopt;
    level = level * 10 + static_cast<unsigned>(c - '0');
  }
  if (level > kMaxLevel) return std::nullopt;
  return level;
}

std::vector<LevelCopy> findLevelCopies(const std::string& listPath) {
  const std::string name = nameOf(listPath);
  const std::size_t dot = name.rfind('.');
  // A name with no dot, or with its only dot in front, is all stem and has an empty extension.
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  const std::string extension = name.substr(stem.size());
  // The copy is named as the list is, its folder part as given ("DOORS.LST"
  // gives "DOORS20.LST", not "./DOORS20.LST").
  const std::string folderPart = listPath.substr(0, listPath.size() - name.size());
  std::vector<LevelCopy> copies;
  for (const std::string& found : namesStartingWith(folderOf(listPath), stem)) {
    const std::string_view rest = std::string_view(found).substr(stem.size());
    // For DOORS.LST, "DOORS20.LST" leaves "20.LST" and so "20" to parse; the list itself leaves
    // only ".LST" and is passed over.
    if (rest.size() <= extension.size() || !equalIgnoringCase(rest.substr(rest.size() - extension.size()), extension))
      continue;
    if (const auto level = levelOfDigits(rest.substr(0, rest.size() - extension.size())))
      copies.push_back({*level, folderPart + found});
  }
  // The names come sorted; a level named twice keeps its first.
  std::stable_sort(copies.begin(), copies.end(),
                   [](const LevelCopy& a, const LevelCopy& b) { return a.level < b.level; });
  // unique drops only neighbours, so it needs the sort by level first.
  copies.erase(std::unique(copies.begin(), copies.end(),
                           [](const LevelCopy& a, const LevelCopy& b) { return a.level == b.level; }),
               copies.end());
  return copies;
}

}  // namespace talvor
