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

// Columns of the description field: 22 for doors and conferences, 36 for
// file directories; 0 for the kinds without a fixed-width field.
std::size_t descriptionWidth(int fileType);

// Column (1-based) where the description field starts: 10 for doors,
// bulletins and scripts, 1 for conferences and directories.
std::size_t descriptionColumn(int fileType);

// Column (1-based) where the number field starts: 32, 23 or 37 for kinds
// 1 to 3; 0 for bulletins and scripts, which have no number field.
std::size_t numberColumn(int fileType);

// The number field of an entry (its leading blank included); empty for an
// entry shorter than its fixed columns and for kinds 4 and 5.
std::string_view numberField(std::string_view entry, int fileType);

// The item number the entry carries: the numeric value of its number field.
// Description text never counts, however full its field is.
double itemNumber(std::string_view entry, int fileType);

// The highest item number of a list of the kind, or 0 for an empty list
// (or one whose numbers are all 0 or below).
template <typename Entries>
double highestItemNumber(const Entries& entries, int fileType) {
  double high = 0;
  for (const auto& e : entries) {
    const double n = itemNumber(e, fileType);
    if (n > high) high = n;
  }
  return high;
}

// A new entry of kind 1 to 3 as Insert builds it. name (doors only) is at
// most 8 bytes and is followed by blanks up to column 9; description is cut
// to the field's width and blank-filled; numberText is appended as given.
std::string buildEntry(int fileType, std::string_view name, std::string_view description, std::string_view numberText);

// The caption of the main window's column header (Label1) for a list of the
// kind, CP437 bytes; code 25 is the downward arrow that marks each end of
// the description column. Bulletins and scripts have two variants: after
// reading BLT.LST or SCRIPT.LST, and after loading a converted file (the
// word one column further left). Empty for kind 0.
std::string headerCaption(int fileType, bool afterConvertedLoad);

// The name Save offers for a converted file of the kind ("Ripdoors" ...);
// empty for kind 0.
std::string defaultConvertedFileName(int fileType);

// The colour of Label1 after every successful load (red).
inline constexpr int kHeaderColor = 4;

}  // namespace talvor
