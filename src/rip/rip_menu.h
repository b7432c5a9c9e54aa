#pragma once
// A whole RIP menu from an item list: the text of each item's button, the
// titles and the paging. What a kind looks like comes from its KindInfo.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/entry_list.h"
#include "lists/list_kind.h"
#include "rip/rip_page.h"

namespace talvor {

struct ItemText {
  std::string label;            // empty: the button shows and sends nothing
  std::string selectionNumber;  // what the button types after "N" and Enter
};

// The label and selection number of the entry at 1-based position
// `listPosition` of a list of this kind.
ItemText itemText(const KindInfo& kind, std::string_view entry, std::size_t listPosition);

// The button text of an entry, appended to out: "<>label<>N^Mnumber^M"
// with both texts made safe for RIPscrip, or "<><>" when the label is empty.
void appendButtonText(std::string& out, const KindInfo& kind, std::string_view entry, std::size_t listPosition);

// True when at least one entry gives a button with a label.
bool hasDescriptions(const KindInfo& kind, const std::vector<std::string>& entries);
bool hasDescriptions(const KindInfo& kind, const EntryList& entries);

// The most characters the title button of a page shows inside its frame.
inline constexpr std::size_t kTitleLength = 45;

// "BBS name, menu title, p-n", e.g. "Sample BBS Doors Menu 2-3". When that
// is longer than kTitleLength the BBS name is cut to fit (and loses the
// blanks at the end of what is left).
std::string pageTitle(std::string_view bbsName, const KindInfo& kind, std::size_t page, std::size_t pages);

// Number of pages for count entries (0 for none).
std::size_t pageCount(const KindInfo& kind, std::size_t count);

struct MenuColours {
  int menuScheme = 0;
  int itemScheme = 0;
};

// Writes every page of the menu (not the closing line). onEntry runs once
// for each entry, before it is placed.
void writeMenuPages(RipSink& out, const KindInfo& kind, MenuColours colours, std::string_view bbsName,
                    const std::vector<std::string>& entries, const std::function<void()>& onEntry);

// The whole RIP menu file: every page, then the closing line.
void writeRipMenu(RipSink& out, const KindInfo& kind, MenuColours colours, std::string_view bbsName,
                  const std::vector<std::string>& entries, const std::function<void()>& onEntry);
// The same from entries as a reader keeps them (in the list's order), not
// copied into a string each.
void writeRipMenu(RipSink& out, const KindInfo& kind, MenuColours colours, std::string_view bbsName,
                  const EntryList& entries, const std::function<void()>& onEntry);

// The file the answer to "Enter Filename to Save to" names: trailing blanks
// removed, then the extension of the last path component dropped
// ("DOORSR.RIP" gives "DOORSR"; "menus.d/DOORSR" and "./DOORSR" stay as
// they are; a leading dot, as in ".menu", is no extension) unless it is a
// language extension after a final R ("DoorsR.SPA" stays; see
// menu_file_names.h).
std::string ripOutputName(std::string_view answer);

// The same for the plain text menu's name, which keeps any language
// extension ("Doors.SPA" stays, "Doors.TEXT" gives "Doors").
std::string textMenuOutputName(std::string_view answer);

}  // namespace talvor
