/*
 * Describes the columns of a list entry by file type, builds entries to that layout, and supplies
 * the matching caption and default file name. Columns count from 1, and a number column of 0 means
 * the type has no number field. itemNumber depends on numberField, which in turn asks
 * numberColumn.
 */
#include "items/item_layout.h"

#include "shell/state/shared_state.h"
#include "shell/state/text_helpers.h"

namespace talvor {
namespace {

constexpr char kArrow = 25;  // a downward arrow in the PC character set

}  // namespace

std::size_t descriptionWidth(int fileType) {
  switch (fileType) {
    case kDoors:
    case kConferences: return 22;
    case kDirectories: return 36;
    default: return 0;
  }
}

std::size_t descriptionColumn(int fileType) {
  return (fileType == kConferences || fileType == kDirectories) ? 1 : 10;
}

std::size_t numberColumn(int fileType) {
  switch (fileType) {
    // The number starts right after the description field: for doors 10 + 22 = 32, for directories
    // 1 + 36 = 37.
    case kDoors: return 32;
    case kConferences: return 23;
    case kDirectories: return 37;
    default: return 0;
  }
}

std::string_view numberField(std::string_view entry, int fileType) {
  const std::size_t column = numberColumn(fileType);
  if (column == 0) return {};
  return fromColumn(entry, column);
}

double itemNumber(std::string_view entry, int fileType) { return numericValue(numberField(entry, fileType)); }

std::string buildEntry(int fileType, std::string_view name, std::string_view description,
                       std::string_view numberText) {
  std::string entry;
  if (fileType == kDoors) {
    // Eight bytes of name padded to 9 put the description at column 10, and its 22 bytes put the
    // number at column 32, where numberField looks for it.
    entry = padTo(name.substr(0, 8), 9);
    entry += padTo(description, 22);
  } else {
    entry = padTo(description, descriptionWidth(fileType));
  }
  entry += numberText;
  return entry;
}

std::string headerCaption(int fileType, bool afterConvertedLoad) {
  const std::string nine(9, ' ');
  switch (fileType) {
    case kDoors: return nine + kArrow + "    Description     " + kArrow;
    // The literal is wrapped in std::string because a char added to a bare literal would offset
    // the pointer instead of joining text.
    case kConferences: return kArrow + std::string("    Description     ") + kArrow;
    case kDirectories: return kArrow + std::string("           Description            ") + kArrow;
    case kBulletins:
    case kScripts:
      // One blank fewer before the word and one more after it than in the caption below, so both
      // arrows keep their columns.
      if (afterConvertedLoad) return nine + kArrow + std::string(24, ' ') + "Description" + std::string(26, ' ') + kArrow;
      return nine + kArrow + "                         Description                         " + kArrow;
    default: return {};
  }
}

std::string defaultConvertedFileName(int fileType) {
  switch (fileType) {
    case kDoors: return "Ripdoors";
    case kConferences: return "Ripconfs";
    case kDirectories: return "RipDirs";
    case kBulletins: return "RipBlt";
    case kScripts: return "RipScrpt";
    default: return {};
  }
}

}  // namespace talvor
