#pragma once
// The five kinds of PCBoard list, and everything that differs between them:
// where an entry's fields stand, which list box holds them, the names the
// program offers, and what the menu pages look like. Every place that
// depends on the kind reads this table.
#include <cstddef>
#include <string_view>

namespace talvor {

// Kinds of list; the numbers are the ones stored in converted files and
// kept in FileType.
enum ListKind : int { kNone = 0, kDoors = 1, kConferences = 2, kDirectories = 3, kBulletins = 4, kScripts = 5 };

// Doors and conferences use three columns of buttons, file directories two,
// bulletins and scripts one; each layout has 16 rows.
enum class PageLayout { ThreeColumn, TwoColumn, OneColumn };

// How a refresh finds an entry of the loaded list again in the list read
// anew: by the name field (case folded), by the number field, or by the
// place in the list together with the name.
enum class RefreshKey { Name, Number, PositionAndName };

struct KindInfo {
  ListKind kind;
  std::string_view cliName;      // "doors", "conferences" ... on the command line
  std::string_view pcbFileName;  // the PCBoard list it is read from ("DOORS.LST")
  // Sorted kinds live in the sorted list box (de) and take Insert and
  // Delete; the others keep file order in de4 and are numbered by position.
  bool sorted;
  bool usesLevel;  // the reader asks for a maximum security level
  // Entry layout, 1-based columns. nameWidth > 0: a name field at column 1
  // (doors: 8 bytes and a blank). descriptionWidth 0: no fixed width, the
  // description runs to the end. numberColumn 0: no number field, the item
  // number is the entry's position.
  std::size_t nameWidth;
  std::size_t descriptionColumn;
  std::size_t descriptionWidth;
  std::size_t numberColumn;
  // Label1 over the list: after reading the PCBoard list, and after loading
  // a converted file (CP437; code 25 marks each end of the description).
  std::string_view header;
  std::string_view convertedHeader;
  std::string_view convertedFileName;  // offered by Save ("Ripdoors")
  std::string_view ripFileName;        // offered by Make Rip ("DoorsR")
  std::string_view menuTitle;          // in every page title
  PageLayout layout;
  RefreshKey refreshKey;
  // The most characters Description keeps: the field's width, or, where the
  // description has no field, what one button of the one-column page holds
  // (76 characters of the RIP font, less a margin).
  std::size_t descriptionLimit;
  std::string_view fileOption;  // its option in the file window, with its access key

  bool numberedByPosition() const { return numberColumn == 0; }
};

// The kind of number 1-5 (FileType, a converted file's first line);
// nullptr for anything else.
const KindInfo* kindInfo(int number);
// The kind of a command-line name ("doors"); nullptr when none has it.
const KindInfo* kindByCliName(std::string_view name);
// Kinds 1 to 5 in order.
const KindInfo* allKinds(std::size_t& count);

// True for kinds kept in the sorted list box (kind 0 too: the empty main
// window shows that list).
bool sortedKind(ListKind kind);

}  // namespace talvor
