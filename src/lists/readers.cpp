#include "lists/readers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "base/dos_line_reader.h"
#include "base/file_errors.h"
#include "base/record_reader.h"
#include "base/text_helpers.h"
#include "lists/list_kind.h"

namespace talvor {
namespace {

constexpr char kCtrlZ = '\x1A';

void tickOnce(const RecordTick& tick) {
  if (tick) tick();
}

// No control byte (below 32, or DEL) belongs in an entry: a CR, LF or
// Ctrl-Z would split it when the converted file is read back (and shift
// every later bulletin). Each becomes a blank.
bool controlByte(char c) { return static_cast<unsigned char>(c) < 32 || c == '\x7F'; }

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighs = 0x8080808080808080u;

// The high bit of every zero byte of x, and of no other.
std::uint64_t zeroBytes(std::uint64_t x) { return ~(((x & ~kHighs) + ~kHighs) | x | ~kHighs); }

// True when one of the bytes is a control byte (NUL included);
// else text tells whether one is not a blank. Eight bytes at a time:
// fields are copied into millions of entries.
bool anyControlByte(std::string_view bytes, bool& text) {
  const char* const p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    // Bytes below 32 (their top three bits clear), or DEL.
    if ((zeroBytes(word & (kOnes * 0xE0)) | zeroBytes(word ^ (kOnes * 0x7F))) != 0) return true;
    text = text || word != kOnes * ' ';
  }
  for (; i < n; ++i) {
    if (controlByte(p[i])) return true;
    text = text || p[i] != ' ';
  }
  return false;
}

// A text field up to its first NUL.
std::string_view upToNul(std::string_view field) {
  if (const std::size_t nul = field.find('\0'); nul != std::string_view::npos) return field.substr(0, nul);
  return field;
}

// A text field as pcbTextField makes it, into out (its room kept).
void assignTextField(std::string& out, std::string_view field) {
  out.assign(upToNul(field));
  for (char& c : out)
    if (controlByte(c)) c = ' ';
  out.resize(trimTrailingBlanksView(out).size());
}

// True when the field's text (pcbTextField) is not empty.
bool hasText(std::string_view field) {
  const std::string_view text = upToNul(field);
  return std::any_of(text.begin(), text.end(), [](char c) { return c != ' ' && !controlByte(c); });
}

// A count in decimal, as numberText writes a whole number, kept up to date
// digit by digit: millions of entries are numbered one after another.
class Counter {
 public:
  explicit Counter(std::uint64_t start) {
    first_ = static_cast<std::size_t>(std::to_chars(digits_.data(), digits_.data() + digits_.size(), start).ptr -
                                      digits_.data());
    std::memmove(digits_.data() + digits_.size() - first_, digits_.data(), first_);
    first_ = digits_.size() - first_;
  }
  void increment() {
    std::size_t i = digits_.size();
    while (i-- > first_) {
      if (digits_[i] != '9') {
        ++digits_[i];
        return;
      }
      digits_[i] = '0';
    }
    digits_[--first_] = '1';
  }
  std::string_view digits() const { return {digits_.data() + first_, digits_.size() - first_}; }

 private:
  std::array<char, 24> digits_{};
  std::size_t first_ = 0;
};

// The entry of a text field: its text (up to a NUL, each control byte a
// blank) padded (or cut) to width, then a blank and the number, made in
// buffer (room for the widest kind and any number). Returns whether the
// text is not empty; only the first width bytes are copied, since the
// blanks at the end of the text would be padding anyway.
constexpr std::size_t kEntryRoom = 64;
bool numberedEntry(std::array<char, kEntryRoom>& buffer, std::string_view field, std::size_t width,
                   std::string_view number, std::string_view& entry) {
  char* const p = buffer.data();
  const std::size_t n = std::min(field.size(), width);
  bool text = false;
  std::size_t i = 0;
  if (!anyControlByte(field.substr(0, n), text)) {
    if (n > 0) std::memcpy(p, field.data(), n);
    i = n;
  } else {
    text = false;
    for (; i < n && field[i] != '\0'; ++i) {
      const char c = field[i];
      text = text || (c != ' ' && !controlByte(c));
      p[i] = controlByte(c) ? ' ' : c;
    }
  }
  if (!text && i == width) text = hasText(field.substr(width));
  std::memset(p + i, ' ', width + 1 - i);  // and the blank of the number field
  std::memcpy(p + width + 1, number.data(), number.size());
  entry = {p, width + 1 + number.size()};
  return text;
}

// The text of a numbered entry fills every column before its number field.
std::size_t textWidth(ListKind kind) { return kindInfo(kind)->numberColumn - 1; }

bool blankLine(std::string_view line) { return trimTrailingBlanksView(line).empty(); }

bool onlyNulOrCtrlZ(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0' || c == kCtrlZ; });
}

// Fields 1 and 3 of a comma-separated line; a missing one is empty.
struct DoorFields {
  std::string_view name;
  std::string_view level;
};

DoorFields doorFields(std::string_view line) {
  std::size_t commas[3];
  std::size_t found = 0;
  std::size_t i = 0;
  // Eight bytes at a time up to the third comma (door lines are short, and
  // millions).
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= line.size() && found < 3; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, line.data() + i, 8);
      for (std::uint64_t bits = zeroBytes(word ^ (kOnes * ',')); bits != 0 && found < 3; bits &= bits - 1)
        commas[found++] = i + static_cast<std::size_t>(std::countr_zero(bits)) / 8;
    }
  }
  for (; i < line.size() && found < 3; ++i)
    if (line[i] == ',') commas[found++] = i;
  DoorFields fields;
  fields.name = line.substr(0, found > 0 ? commas[0] : line.size());
  if (found >= 2) fields.level = line.substr(commas[1] + 1, found > 2 ? commas[2] - commas[1] - 1 : line.size());
  return fields;
}

// Calls use(recordNumber, record) for each record of size `step` (the last
// one possibly short), skipping a final short record of NUL and Ctrl-Z only.
template <typename Use>
void forEachRecord(ByteSource& in, std::size_t step, const RecordTick& tick, Use use) {
  RecordReader records(in, step);
  std::string_view record;
  Counter number(0);
  while (records.next(record)) {
    tickOnce(tick);
    number.increment();
    if (record.size() < step && onlyNulOrCtrlZ(record)) break;
    use(number.digits(), record);
  }
}

// The name of a path field into out, as nameFromPathField makes it.
void assignNameFromPath(std::string& out, std::string_view field) {
  assignTextField(out, field);
  if (const std::size_t sep = out.find_last_of("\\/:"); sep != std::string::npos) out.erase(0, sep + 1);
}

// Calls use(door number, name field, level) for each line of DOORS.LST:
// the door number is the line number, used or not.
template <typename Use>
void forEachDoor(ByteSource& in, const RecordTick& tick, Use use) {
  DosLineReader lines(in, CtrlZ::EndsText);
  std::string_view line;
  Counter number(0);
  while (lines.next(line)) {
    tickOnce(tick);
    number.increment();
    const DoorFields fields = doorFields(line);
    use(number.digits(), fields.name, numericValue(fields.level));
  }
}

// For each 33-line record of CNAMES, conference 0 first: name(number, line
// 1) while line 1 is there (each line is gone once the next is read), then
// record(level) once the record is whole. Throws FileError for a record cut
// short.
template <typename Name, typename Record>
void forEachConference(ByteSource& in, const RecordTick& tick, Name name, Record record) {
  DosLineReader lines(in, CtrlZ::EndsText);
  std::string_view line;
  std::size_t lineNumber = 0;
  for (Counter conference(0); lines.next(line); conference.increment()) {
    tickOnce(tick);
    ++lineNumber;
    name(conference.digits(), line);
    bool allBlank = blankLine(line);
    double level = 0;
    // Lines 2 to 33; once one is not blank, the others up to the level and
    // after it are only counted.
    for (std::size_t k = 2; k <= kCnamesLinesPerRecord;) {
      const std::size_t wanted = allBlank || k == kCnamesLevelLine
                                     ? 1
                                     : (k < kCnamesLevelLine ? kCnamesLevelLine : kCnamesLinesPerRecord + 1) - k;
      const std::size_t got = wanted == 1 ? (lines.next(line) ? 1 : 0) : lines.skip(wanted);
      lineNumber += got;
      if (got < wanted) {
        if (allBlank) return;  // blank lines after the last record
        throw FileError(errtext::kInputPastEnd, "Line " + std::to_string(lineNumber + 1));
      }
      if (wanted == 1) {
        allBlank = allBlank && blankLine(line);
        if (k == kCnamesLevelLine) level = numericValue(line);
      }
      k += wanted;
    }
    record(level);
  }
}

// Entries read from bytes in memory, as strings.
template <typename Read>
std::vector<std::string> inMemory(std::string_view bytes, Read read) {
  std::vector<std::string> entries;
  EntryStrings out(entries);
  MemorySource in(bytes);
  read(in, out);
  return entries;
}

}  // namespace

std::string pcbTextField(std::string_view field) {
  std::string text;
  assignTextField(text, field);
  return text;
}

std::string nameFromPathField(std::string_view field) {
  std::string name;
  assignNameFromPath(name, field);
  return name;
}

void readDoorsList(ByteSource& in, double maxLevel, const RecordTick& tick, EntrySink& out) {
  std::array<char, kEntryRoom> room;
  std::string_view entry;
  const std::size_t width = textWidth(kDoors);
  forEachDoor(in, tick, [&](std::string_view number, std::string_view name, double level) {
    if (level <= maxLevel && numberedEntry(room, name, width, number, entry)) out.add(entry);
  });
}

void readConferences(ByteSource& in, double maxLevel, const RecordTick& tick, EntrySink& out) {
  std::array<char, kEntryRoom> room;
  std::string_view entry;
  bool named = false;
  const std::size_t width = textWidth(kConferences);
  forEachConference(
      in, tick,
      [&](std::string_view number, std::string_view nameLine) {
        named = numberedEntry(room, nameLine, width, number, entry);
      },
      [&](double level) {
        if (level <= maxLevel && named) out.add(entry);  // not named: an unused number
      });
}

std::vector<double> readItemLevels(ListKind kind, std::string_view bytes) {
  std::vector<double> levels;
  MemorySource in(bytes);
  if (kind == kDoors)
    forEachDoor(in, {}, [&](std::string_view, std::string_view name, double level) {
      if (hasText(name)) levels.push_back(level);
    });
  bool named = false;
  if (kind == kConferences)
    forEachConference(
        in, {}, [&](std::string_view, std::string_view nameLine) { named = hasText(nameLine); },
        [&](double level) {
          if (named) levels.push_back(level);
        });
  return levels;
}

void readDirectories(ByteSource& in, const RecordTick& tick, EntrySink& out) {
  std::array<char, kEntryRoom> room;
  std::string_view entry;
  const std::size_t width = textWidth(kDirectories);
  forEachRecord(in, kDirRecordSize, tick, [&](std::string_view number, std::string_view record) {
    const std::string_view field = record.size() > kDirDescriptionOffset
                                       ? record.substr(kDirDescriptionOffset, kDirDescriptionSize)
                                       : std::string_view{};
    // An empty description is an entry of blanks and the number.
    numberedEntry(room, field, width, number, entry);
    out.add(entry);
  });
}

void readBulletins(ByteSource& in, const RecordTick& tick, EntrySink& out) {
  std::string name;
  forEachRecord(in, kBltRecordSize, tick, [&](std::string_view, std::string_view record) {
    assignNameFromPath(name, record);
    out.add(name);
  });
}

void readScripts(ByteSource& in, const RecordTick& tick, EntrySink& out) {
  std::string name;
  forEachRecord(in, kScriptRecordSize, tick, [&](std::string_view, std::string_view record) {
    assignNameFromPath(name, record.substr(0, kScriptPathSize));
    out.add(name);
  });
}

std::vector<std::string> readDoorsList(std::string_view bytes, double maxLevel, const RecordTick& tick) {
  return inMemory(bytes, [&](ByteSource& in, EntrySink& out) { readDoorsList(in, maxLevel, tick, out); });
}

std::vector<std::string> readConferences(std::string_view bytes, double maxLevel, const RecordTick& tick) {
  return inMemory(bytes, [&](ByteSource& in, EntrySink& out) { readConferences(in, maxLevel, tick, out); });
}

std::vector<std::string> readDirectories(std::string_view bytes, const RecordTick& tick) {
  return inMemory(bytes, [&](ByteSource& in, EntrySink& out) { readDirectories(in, tick, out); });
}

std::vector<std::string> readBulletins(std::string_view bytes, const RecordTick& tick) {
  return inMemory(bytes, [&](ByteSource& in, EntrySink& out) { readBulletins(in, tick, out); });
}

std::vector<std::string> readScripts(std::string_view bytes, const RecordTick& tick) {
  return inMemory(bytes, [&](ByteSource& in, EntrySink& out) { readScripts(in, tick, out); });
}

}  // namespace talvor
