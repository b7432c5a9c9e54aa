#pragma once
// A whole RIP menu from an item list: what each kind of list looks like on
// its pages, the text of each item's button, and the paging.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ripgen/rip_page.h"

namespace talvor {

// What a kind of list (FileType 1-5) makes of its entries.
struct MenuKind {
  int fileType;
  const char* defaultFileName;  // offered by the file-name prompt
  const char* menuTitle;        // in every page title
  PageLayout layout;
  std::size_t itemColumn;   // 1-based column where the item part starts
  std::size_t labelWidth;   // kinds 1-3; 0 for kinds numbered by position
  bool numberedByPosition;  // bulletins and scripts
};

// The kind of FileType 1-5; nullptr for anything else.
const MenuKind* menuKindFor(int fileType);

struct ItemText {
  std::string label;            // empty: the button shows and sends nothing
  std::string selectionNumber;  // what the button types after "N" and Enter
};

// The label and selection number of the entry at 1-based position
// `listPosition` of a list of this kind.
ItemText itemText(const MenuKind& kind, std::string_view entry, std::size_t listPosition);

// "<>label<>N^Mnumber^M" with both texts made safe for RIPscrip, or "<><>"
// when the label is empty.
std::string buttonText(const ItemText& item);

// The button text of an entry, appended to out: buttonText(itemText(...))
// without the copies.
void appendButtonText(std::string& out, const MenuKind& kind, std::string_view entry, std::size_t listPosition);

// True when at least one entry gives a button with a label.
bool hasDescriptions(const MenuKind& kind, const std::vector<std::string>& entries);

// The most characters the title button of a page shows inside its frame.
inline constexpr std::size_t kTitleLength = 45;

// "BBS name, menu title, p-n", e.g. "Sample BBS Doors Menu 2-3". When that
// is longer than kTitleLength the BBS name is cut to fit (and loses the
// blanks at the end of what is left).
std::string pageTitle(std::string_view bbsName, const MenuKind& kind, std::size_t page, std::size_t pages);

// Number of pages for count entries (0 for none).
std::size_t pageCount(const MenuKind& kind, std::size_t count);

struct MenuColours {
  int menuScheme = 0;
  int itemScheme = 0;
};

// Writes every page of the menu (not the closing line). onEntry runs once
// for each entry, before it is placed.
void writeMenuPages(RipSink& out, const MenuKind& kind, MenuColours colours, std::string_view bbsName,
                    const std::vector<std::string>& entries, const std::function<void()>& onEntry);

}  // namespace talvor
