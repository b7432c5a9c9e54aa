#include "lists/readers.h"

#include <algorithm>
#include <cstring>

#include "base/file_errors.h"
#include "base/text_helpers.h"
#include "lists/list_kind.h"

namespace talvor {
namespace {

constexpr char kCtrlZ = '\x1A';

void tickOnce(const RecordTick& tick) {
  if (tick) tick();
}

// Field n (from 1) of a comma-separated line; empty when the line has fewer.
std::string_view commaField(std::string_view line, int n) {
  std::size_t start = 0;
  for (int i = 1; i < n; ++i) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
  const std::size_t comma = line.find(',', start);
  return line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
}

// A text field as pcbTextField makes it, into out (its room kept).
void assignTextField(std::string& out, std::string_view field) {
  if (const std::size_t nul = field.find('\0'); nul != std::string_view::npos) field = field.substr(0, nul);
  out.assign(field);
  // A CR, LF or Ctrl-Z would split the entry when the converted file is read
  // back (and shift every later bulletin); no control byte belongs in a
  // name, DEL (127) no more than those below 32.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32 || c == '\x7F') c = ' ';
  out.resize(trimTrailingBlanksView(out).size());
}

// The entry of a text field: its text padded (or cut) to width, then " n";
// made in one piece. Empty when the field's text is.
std::string numberedEntry(std::string_view field, std::size_t width, double number) {
  std::string entry;
  entry.reserve(std::max(field.size(), width) + 16);
  assignTextField(entry, field);
  if (entry.empty()) return entry;
  entry.resize(width, ' ');
  entry += numberText(number);  // short: no allocation
  return entry;
}

// The same, for a field whose text may be empty (DIR.LST).
std::string numberedEntryOfAny(std::string_view field, std::size_t width, double number) {
  std::string entry = numberedEntry(field, width, number);
  if (entry.empty()) entry = std::string(width, ' ') + numberText(number);
  return entry;
}

// Lines of a text file, for reserving room for its entries.
std::size_t lineCount(std::string_view bytes) {
  return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

// The text of a numbered entry fills every column before its number field.
std::size_t textWidth(ListKind kind) { return kindInfo(kind)->numberColumn - 1; }

bool blankLine(std::string_view line) { return trimTrailingBlanksView(line).empty(); }

bool onlyNulOrCtrlZ(std::string_view bytes) {
  for (char c : bytes)
    if (c != '\0' && c != kCtrlZ) return false;
  return true;
}

// Calls use(recordNumber, record) for each record of size `step` (the last
// one possibly short), skipping a final short record of NUL and Ctrl-Z only.
template <typename Use>
void forEachRecord(std::string_view bytes, std::size_t step, const RecordTick& tick, Use use) {
  std::size_t number = 0;
  for (std::size_t pos = 0; pos < bytes.size(); pos += step) {
    tickOnce(tick);
    ++number;
    const std::string_view record = bytes.substr(pos, step);
    if (record.size() < step && onlyNulOrCtrlZ(record)) break;
    use(number, record);
  }
}

// Calls use(number, name field, level) for each door of DOORS.LST: the
// door number is the line number, used or not.
template <typename Use>
void forEachDoor(std::string_view bytes, const RecordTick& tick, Use use) {
  DosLines lines(bytes, CtrlZ::EndsText);
  std::string_view line;
  double number = 0;
  while (lines.next(line)) {
    tickOnce(tick);
    ++number;
    use(number, commaField(line, 1), numericValue(commaField(line, 3)));
  }
}

// Calls use(number, name line, level) for each 33-line record of CNAMES,
// conference 0 first. Throws FileError for a record cut short.
template <typename Use>
void forEachConference(std::string_view bytes, const RecordTick& tick, Use use) {
  DosLines lines(bytes, CtrlZ::EndsText);
  std::string_view first;
  std::size_t lineNumber = 0;
  double conference = -1;
  while (lines.next(first)) {
    tickOnce(tick);
    ++lineNumber;
    ++conference;
    std::string_view levelText;
    bool allBlank = blankLine(first);
    for (std::size_t k = 2; k <= kCnamesLinesPerRecord; ++k) {
      std::string_view line;
      if (!lines.next(line)) {
        if (allBlank) return;  // blank lines after the last record
        throw FileError(errtext::kInputPastEnd, "Line " + std::to_string(lineNumber + 1));
      }
      ++lineNumber;
      allBlank = allBlank && blankLine(line);
      if (k == kCnamesLevelLine) levelText = line;
    }
    use(conference, first, numericValue(levelText));
  }
}

}  // namespace

std::string pcbTextField(std::string_view field) {
  std::string text;
  assignTextField(text, field);
  return text;
}

std::string nameFromPathField(std::string_view field) {
  std::string path = pcbTextField(field);
  if (const std::size_t sep = path.find_last_of("\\/:"); sep != std::string::npos) path.erase(0, sep + 1);
  return path;
}

std::vector<std::string> readDoorsList(std::string_view bytes, double maxLevel, const RecordTick& tick) {
  std::vector<std::string> entries;
  entries.reserve(lineCount(bytes));
  forEachDoor(bytes, tick, [&](double number, std::string_view name, double level) {
    if (level > maxLevel) return;
    std::string entry = numberedEntry(name, textWidth(kDoors), number);
    if (!entry.empty()) entries.push_back(std::move(entry));
  });
  return entries;
}

std::vector<std::string> readConferences(std::string_view bytes, double maxLevel, const RecordTick& tick) {
  std::vector<std::string> entries;
  entries.reserve(lineCount(bytes) / kCnamesLinesPerRecord + 1);
  forEachConference(bytes, tick, [&](double conference, std::string_view name, double level) {
    if (level > maxLevel) return;
    std::string entry = numberedEntry(name, textWidth(kConferences), conference);
    if (!entry.empty()) entries.push_back(std::move(entry));  // empty: an unused conference number
  });
  return entries;
}

std::vector<double> readItemLevels(ListKind kind, std::string_view bytes) {
  std::vector<double> levels;
  std::string name;
  const auto keep = [&](double, std::string_view field, double level) {
    assignTextField(name, field);
    if (!name.empty()) levels.push_back(level);
  };
  if (kind == kDoors) forEachDoor(bytes, {}, keep);
  if (kind == kConferences) forEachConference(bytes, {}, keep);
  return levels;
}

std::vector<std::string> readDirectories(std::string_view bytes, const RecordTick& tick) {
  std::vector<std::string> entries;
  entries.reserve(bytes.size() / kDirRecordSize + 1);
  forEachRecord(bytes, kDirRecordSize, tick, [&](std::size_t number, std::string_view record) {
    const std::string_view field = record.size() > kDirDescriptionOffset
                                       ? record.substr(kDirDescriptionOffset, kDirDescriptionSize)
                                       : std::string_view{};
    entries.push_back(numberedEntryOfAny(field, textWidth(kDirectories), static_cast<double>(number)));
  });
  return entries;
}

std::vector<std::string> readBulletins(std::string_view bytes, const RecordTick& tick) {
  std::vector<std::string> entries;
  entries.reserve(bytes.size() / kBltRecordSize + 1);
  forEachRecord(bytes, kBltRecordSize, tick,
                [&](std::size_t, std::string_view record) { entries.push_back(nameFromPathField(record)); });
  return entries;
}

std::vector<std::string> readScripts(std::string_view bytes, const RecordTick& tick) {
  std::vector<std::string> entries;
  entries.reserve(bytes.size() / kScriptRecordSize + 1);
  forEachRecord(bytes, kScriptRecordSize, tick, [&](std::size_t, std::string_view record) {
    entries.push_back(nameFromPathField(record.substr(0, kScriptPathSize)));
  });
  return entries;
}

}  // namespace talvor
