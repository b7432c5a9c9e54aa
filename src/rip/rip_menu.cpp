#include "rip/rip_menu.h"

#include "base/text_helpers.h"
#include "rip/menu_file_names.h"
#include "rip/rip_text.h"

namespace talvor {
namespace {

// Columns after the first labelWidth ones that never belong to the label:
// the number field's blank and up to seven digits.
constexpr std::size_t kNumberGap = 8;

// An entry's label and number as views into it. The label is head, then,
// when tail is not empty, kNumberGap blanks and tail (text that stands
// beyond a long number field); neither ends in a blank.
struct ItemView {
  std::string_view head;
  std::string_view tail;
  std::string_view number;  // kinds numbered from the entry
};

ItemView viewOf(const KindInfo& kind, std::string_view entry) {
  const std::string_view part = fromColumn(trimTrailingBlanksView(entry), kind.descriptionColumn);
  ItemView v;
  if (kind.numberedByPosition()) {
    v.head = part;  // no width limit
    return v;
  }
  const std::size_t w = kind.descriptionWidth;
  v.number = fromColumn(part, w + 2);  // part has no trailing blanks
  v.head = trimTrailingBlanksView(part.substr(0, w));
  v.tail = fromColumn(part, w + kNumberGap + 1);
  if (!v.tail.empty()) v.head = part.substr(0, w);  // its blanks stand inside the label
  return v;
}

bool hasLabel(const ItemView& v) { return !v.head.empty() || !v.tail.empty(); }

void appendLabel(std::string& out, const ItemView& v, void (*append)(std::string&, std::string_view)) {
  append(out, v.head);
  if (!v.tail.empty()) {
    out.append(kNumberGap, ' ');
    append(out, v.tail);
  }
}

void appendPlain(std::string& out, std::string_view text) { out.append(text); }

// The answer to a file-name prompt: trailing blanks removed, then the
// extension of the last path component dropped, unless it is a language
// extension to keep (any, or only after a final R).
std::string outputName(std::string_view answer, bool keepAnyLanguage) {
  std::string name = trimTrailingBlanks(answer);
  if (!splitLanguage(name).language.empty() && (keepAnyLanguage || endsInRipLetter(name))) return name;
  const std::size_t slash = name.find_last_of("/\\");
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot < start) return name;
  if (name.find_first_not_of('.', start) == std::string::npos) return name;  // "." or ".."
  if (dot > start) name.erase(dot);
  return name;
}

template <typename Entries>
bool anyLabel(const KindInfo& kind, const Entries& entries) {
  for (const std::string_view entry : entries)
    if (hasLabel(viewOf(kind, entry))) return true;
  return false;
}

}  // namespace

ItemText itemText(const KindInfo& kind, std::string_view entry, std::size_t listPosition) {
  const ItemView v = viewOf(kind, entry);
  ItemText item;
  appendLabel(item.label, v, appendPlain);
  item.selectionNumber = kind.numberedByPosition() ? std::to_string(listPosition) : std::string(v.number);
  return item;
}

void appendButtonText(std::string& out, const KindInfo& kind, std::string_view entry, std::size_t listPosition) {
  const ItemView v = viewOf(kind, entry);
  if (!hasLabel(v)) {
    out += kEmptyButton;
    return;
  }
  out += "<>";
  appendLabel(out, v, appendRipText);
  out += "<>N^M";
  if (kind.numberedByPosition())
    out += std::to_string(listPosition);
  else
    appendRipText(out, v.number);
  out += "^M";
}

bool hasDescriptions(const KindInfo& kind, const std::vector<std::string>& entries) { return anyLabel(kind, entries); }

bool hasDescriptions(const KindInfo& kind, const EntryList& entries) { return anyLabel(kind, entries); }

std::string pageTitle(std::string_view bbsName, const KindInfo& kind, std::size_t page, std::size_t pages) {
  std::string rest = " ";
  rest += kind.menuTitle;
  rest += ' ';
  rest += std::to_string(page);
  rest += '-';
  rest += std::to_string(pages);
  // The title button holds kTitleLength characters: a long BBS name gives
  // up its end (and the blanks the cut leaves) rather than cross the frame.
  if (bbsName.size() + rest.size() > kTitleLength) {
    const std::size_t room = rest.size() < kTitleLength ? kTitleLength - rest.size() : 0;
    bbsName = bbsName.substr(0, room);
    while (!bbsName.empty() && bbsName.back() == ' ') bbsName.remove_suffix(1);
  }
  return std::string(bbsName) + rest;
}

std::size_t pageCount(const KindInfo& kind, std::size_t count) {
  const auto perPage = static_cast<std::size_t>(positionsPerPage(kind.layout));
  return (count + perPage - 1) / perPage;
}

namespace {

template <typename Entries>
void writePages(RipSink& out, const KindInfo& kind, MenuColours colours, std::string_view bbsName,
                const Entries& entries, const std::function<void()>& onEntry) {
  const auto perPage = static_cast<std::size_t>(positionsPerPage(kind.layout));
  const std::size_t pages = pageCount(kind, entries.size());
  // The slots keep their storage from page to page; pages go out together,
  // in writes of about the size a file writes at once.
  constexpr std::size_t kWriteSize = std::size_t{1} << 16;
  std::vector<std::string> slots(perPage);
  std::string bytes;
  bytes.reserve(kWriteSize + kWriteSize / 4);
  std::size_t used = 0;
  std::size_t page = 0;
  const auto flush = [&](bool last) {
    ++page;
    const std::string title = pageTitle(bbsName, kind, page, pages);
    PageContent content;
    content.layout = kind.layout;
    content.menuScheme = colours.menuScheme;
    content.itemScheme = colours.itemScheme;
    content.title = title;
    content.nextPage = !last;
    content.positions = slots;
    appendPage(bytes, content);
    if (last || bytes.size() >= kWriteSize) {
      out.write(bytes);
      bytes.clear();
    }
    used = 0;
  };
  std::size_t position = 0;
  for (const std::string_view entry : entries) {
    if (onEntry) onEntry();
    if (used == perPage) flush(false);
    std::string& slot = slots[used++];
    slot.clear();
    appendButtonText(slot, kind, entry, ++position);
  }
  if (used == 0) return;  // no entries: no page
  for (; used < perPage; ++used) slots[used].assign(kEmptyButton);
  flush(true);
}

}  // namespace

void writeMenuPages(RipSink& out, const KindInfo& kind, MenuColours colours, std::string_view bbsName,
                    const std::vector<std::string>& entries, const std::function<void()>& onEntry) {
  writePages(out, kind, colours, bbsName, entries, onEntry);
}

void writeRipMenu(RipSink& out, const KindInfo& kind, MenuColours colours, std::string_view bbsName,
                  const std::vector<std::string>& entries, const std::function<void()>& onEntry) {
  writeMenuPages(out, kind, colours, bbsName, entries, onEntry);
  writeClosingLine(out);
}

void writeRipMenu(RipSink& out, const KindInfo& kind, MenuColours colours, std::string_view bbsName,
                  const EntryList& entries, const std::function<void()>& onEntry) {
  writePages(out, kind, colours, bbsName, entries, onEntry);
  writeClosingLine(out);
}

std::string ripOutputName(std::string_view answer) { return outputName(answer, false); }

std::string textMenuOutputName(std::string_view answer) { return outputName(answer, true); }

}  // namespace talvor
