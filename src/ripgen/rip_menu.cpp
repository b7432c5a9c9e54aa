/*
 * Turns list entries into the pages of a RIP menu. Each entry is split by itemText() into a label
 * and a selection number, which buttonText() joins into one button string; writeMenuPages()
 * gathers these strings into page-sized groups and passes each group to writePage(). The MenuKind
 * row chosen by menuKindFor() steers the columns, the numbering and the layout.
 */
#include "ripgen/rip_menu.h"

#include <array>

#include "ripgen/rip_text.h"
#include "shell/state/text_helpers.h"

namespace talvor {
namespace {

// Rows must stay in fileType order from 1, because menuKindFor() uses fileType - 1 as the index.
constexpr std::array<MenuKind, 5> kKinds = {{
    {1, "DoorsR", "Doors Menu", PageLayout::ThreeColumn, 10, 22, false},
    {2, "CnfnR", "Conferences", PageLayout::ThreeColumn, 1, 22, false},
    {3, "DirsR", "File Directories", PageLayout::TwoColumn, 1, 36, false},
    {4, "BltR", "Bulletins Menu", PageLayout::OneColumn, 10, 0, true},
    {5, "ScriptR", "Questionaire Menu", PageLayout::OneColumn, 10, 0, true},
}};

// Columns after the label that never belong to it: the number field's blank
// and up to seven digits.
constexpr std::size_t kNumberGap = 8;

}  // namespace

const MenuKind* menuKindFor(int fileType) {
  if (fileType < 1 || fileType > 5) return nullptr;
  return &kKinds[static_cast<std::size_t>(fileType - 1)];
}

ItemText itemText(const MenuKind& kind, std::string_view entry, std::size_t listPosition) {
  const std::string_view text = trimTrailingBlanksView(entry);
  const std::string_view part = fromColumn(text, kind.itemColumn);
  ItemText item;
  if (kind.numberedByPosition) {
    item.label = trimTrailingBlanks(part);
    item.selectionNumber = std::to_string(listPosition);
    return item;
  }
  const std::size_t w = kind.labelWidth;
  // With w = 22 the label fills columns 1 to 22 of the part, column 23 is the gap and the number
  // starts at column 24. For doors, whose part starts at column 10, that is column 33 of the
  // entry.
  item.selectionNumber = trimTrailingBlanks(fromColumn(part, w + 2));
  // The item part, blanks over columns w+1 to w+8, trailing blanks removed.
  std::string label(part);
  for (std::size_t c = w; c < label.size() && c < w + kNumberGap; ++c) label[c] = ' ';
  item.label = trimTrailingBlanks(label);
  return item;
}

// Label "Chess" with number "7" gives "<>Chess<>N^M7^M".
std::string buttonText(const ItemText& item) {
  if (item.label.empty()) return std::string(kEmptyButton);
  std::string text = "<>";
  text += ripText(item.label);
  text += "<>N^M";
  text += ripText(item.selectionNumber);
  text += "^M";
  return text;
}

bool hasDescriptions(const MenuKind& kind, const std::vector<std::string>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!itemText(kind, entries[i], i + 1).label.empty()) return true;
  return false;
}

std::string pageTitle(std::string_view bbsName, const MenuKind& kind, std::size_t page, std::size_t pages) {
  std::string title(bbsName);
  title += ' ';
  title += kind.menuTitle;
  title += ' ';
  title += std::to_string(page);
  title += '-';
  title += std::to_string(pages);
  return title;
}

std::size_t pageCount(const MenuKind& kind, std::size_t count) {
  const auto perPage = static_cast<std::size_t>(positionsPerPage(kind.layout));
  // Rounds up: if a page held 20 items, 40 entries would need 2 pages and 41 would need 3.
  return (count + perPage - 1) / perPage;
}

void writeMenuPages(RipSink& out, const MenuKind& kind, MenuColours colours, std::string_view bbsName,
                    const std::vector<std::string>& entries, const std::function<void()>& onEntry) {
  const auto perPage = static_cast<std::size_t>(positionsPerPage(kind.layout));
  const std::size_t pages = pageCount(kind, entries.size());
  std::vector<std::string> slots;
  slots.reserve(perPage);
  std::size_t page = 0;
  const auto flush = [&](bool last) {
    ++page;
    const std::string title = pageTitle(bbsName, kind, page, pages);
    PageSpec spec;
    spec.layout = kind.layout;
    spec.menuScheme = colours.menuScheme;
    spec.itemScheme = colours.itemScheme;
    spec.title = title;
    spec.nextPage = !last;
    spec.positions = slots;
    writePage(out, spec);
    slots.clear();
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (onEntry) onEntry();
    // A full page is written only when another entry follows, so the last one always reaches
    // flush(true), even when the entries fill their pages exactly.
    if (slots.size() == perPage) flush(false);
    // An entry without a label still takes a slot, so later items keep their places.
    slots.push_back(buttonText(itemText(kind, entries[i], i + 1)));
  }
  if (slots.empty()) return;  // no entries: no page
  // Fills the rest of the last page with empty buttons, so writePage() gets a full set of
  // positions.
  slots.resize(perPage, std::string(kEmptyButton));
  flush(true);
}

}  // namespace talvor
