#pragma once
// The layout of an item list entry: one line of CP437 text per menu item,
// its fields at fixed columns that depend on the kind of list.
//
//   doors        1-8 file name, 9 blank, 10-31 description, 32- number
//   conferences  1-22 description, 23- number
//   directories  1-36 description, 37- number
//   bulletins,   1-8 file name, 9 blank, 10- description (any length);
//   scripts      no number: an item's number is its position
#include <cstddef>
#include <string>
#include <string_view>

#include "lists/list_kind.h"

namespace talvor {

// The number field of an entry (its leading blank included); empty for an
// entry shorter than its fixed columns and for the kinds numbered by
// position.
std::string_view numberField(std::string_view entry, const KindInfo& kind);

// The item number the entry carries: the numeric value of its number field.
// Description text never counts, however full its field is.
double itemNumber(std::string_view entry, const KindInfo& kind);

// The highest item number of a list of the kind, or 0 for an empty list
// (or one whose numbers are all 0 or below).
template <typename Entries>
double highestItemNumber(const Entries& entries, const KindInfo& kind) {
  double high = 0;
  for (const auto& e : entries) {
    const double n = itemNumber(e, kind);
    if (n > high) high = n;
  }
  return high;
}

// A new entry of a sorted kind as Insert builds it. name (doors only) is at
// most 8 bytes and is followed by blanks up to column 9; description is cut
// to the field's width and blank-filled; numberText is appended as given.
std::string buildEntry(const KindInfo& kind, std::string_view name, std::string_view description,
                       std::string_view numberText);

// The colour of Label1 after every successful load (red).
inline constexpr int kHeaderColor = 4;

}  // namespace talvor
