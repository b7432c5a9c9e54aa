// Random and truncated input for every reader: each call ends, and gives
// either entries of the reader's layout (never holding a byte below 32) or one of the
// standard error texts.
#include <gtest/gtest.h>
#include <functional>
#include <random>

#include "base/file_errors.h"
#include "lists/fixtures.h"
#include "lists/pcb_list.h"
#include "lists/readers.h"
#include "support/piece_source.h"

namespace talvor {
namespace {

using Entries = std::vector<std::string>;

struct Reader {
  const char* name;
  std::function<Entries(std::string_view, const RecordTick&)> read;
  // Checks one entry's layout; returns an empty text when it is right.
  std::function<std::string(const std::string&)> checkEntry;
  // The record size: one tick is due for each record begun, so the expected tick count follows
  // from the file size.
  std::size_t bytesPerTick;  // 0 for the text files
};

bool holdsAControlByte(const std::string& e) {
  // Read as unsigned, since where char is signed the bytes from 128 up would be negative and pass
  // for control bytes.
  for (unsigned char c : e)
    if (c < 32) return true;
  return false;
}

// With a width of 22, byte 22 is the blank and the digits run from byte 23 to the end. The
// smallest valid size is width + 2, a blank and one digit, and that check also keeps e[width]
// inside the string.
std::string numberedLayout(const std::string& e, std::size_t width) {
  if (e.size() < width + 2) return "too short";
  if (e[width] != ' ') return "no blank before the number";
  for (std::size_t i = width + 1; i < e.size(); ++i)
    if (e[i] < '0' || e[i] > '9') return "number field not digits";
  if (holdsAControlByte(e)) return "holds a byte below 32";
  return {};
}

// An empty name passes, because an empty record keeps its place in the list. The 30 is the size of
// the path field the name is taken from.
std::string nameLayout(const std::string& e) {
  if (holdsAControlByte(e)) return "holds a byte below 32";
  if (!e.empty() && e.back() == ' ') return "ends in a blank";
  if (e.find_first_of("\\/:") != std::string::npos) return "holds a path separator";
  if (e.size() > 30) return "longer than its field";
  return {};
}

// The order must follow the kinds from kDoors to kScripts: InPiecesAsInMemory picks a reader by
// kind - 1, and EveryPrefixOfRealFiles pairs this array with its files by index.
const Reader kReaders[] = {
    {"DOORS.LST", [](std::string_view b, const RecordTick& t) { return readDoorsList(b, 30, t); },
     [](const std::string& e) { return numberedLayout(e, 31); }, 0},
    {"CNAMES", [](std::string_view b, const RecordTick& t) { return readConferences(b, 30, t); },
     [](const std::string& e) { return numberedLayout(e, 22); }, 0},
    {"DIR.LST", [](std::string_view b, const RecordTick& t) { return readDirectories(b, t); },
     [](const std::string& e) { return numberedLayout(e, 36); }, 96},
    {"BLT.LST", [](std::string_view b, const RecordTick& t) { return readBulletins(b, t); }, nameLayout, 30},
    {"SCRIPT.LST", [](std::string_view b, const RecordTick& t) { return readScripts(b, t); }, nameLayout, 60},
};

// Bytes that mean something to one reader or another, and some others.
std::string randomBytes(std::mt19937& rng, std::size_t maxLength) {
  static const char kInteresting[] = {',', '\r', '\n', '\0', '\x1A', ' ', '\\',   '/',    ':',    '1',  '3',
                                      '0', '-',  '&',  'H',  'A',    'z', '\x80', '\xFF', '\xE1', '\t', '.'};
  std::uniform_int_distribution<std::size_t> length(0, maxLength);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kInteresting - 1);
  std::string s(length(rng), ' ');
  // 160 of 256 draws, or 62.5%, take a byte from the table; the rest draw again from all 256
  // values, so they can hit a table byte too.
  for (char& c : s) c = byte(rng) < 160 ? kInteresting[pick(rng)] : static_cast<char>(byte(rng));
  return s;
}

// A failed ASSERT leaves only this function, so callers test HasFatalFailure afterwards to stop at
// the first bad input.
void checkOneInput(const Reader& reader, const std::string& bytes) {
  int ticks = 0;
  Entries entries;
  try {
    entries = reader.read(bytes, [&ticks] { ++ticks; });
  } catch (const FileError& e) {
    ASSERT_STREQ(reader.name, "CNAMES") << "only a cut CNAMES record is an error";
    ASSERT_EQ(e.description(), errtext::kInputPastEnd);
    ASSERT_EQ(e.where().rfind("Line ", 0), 0u) << e.where();
    return;
  }
  for (const auto& e : entries) {
    const std::string fault = reader.checkEntry(e);
    ASSERT_TRUE(fault.empty()) << reader.name << ": entry \"" << e << "\" " << fault;
  }
  if (reader.bytesPerTick > 0) {
    // Rounds up to count a short last record: 97 bytes of DIR.LST give (97 + 95) / 96 = 2 ticks. A
    // record may tick without making an entry, hence only an upper bound for the entries.
    ASSERT_EQ(static_cast<std::size_t>(ticks), (bytes.size() + reader.bytesPerTick - 1) / reader.bytesPerTick);
    ASSERT_LE(entries.size(), static_cast<std::size_t>(ticks));
  } else {
    // Each line but an unended last one uses up at least its line end, so the ticks cannot run far
    // past the bytes.
    ASSERT_LE(static_cast<std::size_t>(ticks), bytes.size() + 1);
  }
}

TEST(ReadersOnRandomInput, EndWithEntriesOrAnErrorText) {
  std::mt19937 rng(20240229);
  for (const auto& reader : kReaders) {
    SCOPED_TRACE(reader.name);
    for (int i = 0; i < 3000; ++i) {
      const std::string bytes = randomBytes(rng, i % 10 == 0 ? 4000 : 300);
      checkOneInput(reader, bytes);
      if (HasFatalFailure()) return;
    }
  }
}

TEST(ReadersOnRandomInput, CnamesOfRandomLinesInWholeRecords) {
  // Whole records of random lines reach the level and name rules, not only the cut-record error.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> records(0, 4);
  for (int i = 0; i < 500; ++i) {
    std::string file;
    const int n = records(rng);
    for (int r = 0; r < n; ++r) {
      std::string record;
      for (int line = 0; line < 33; ++line) {
        std::string text = randomBytes(rng, 12);
        // A line end or Ctrl-Z inside the text would add a line or end the file early and break
        // the count of 33 lines per record.
        std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\x1A'; });
        record += text + "\n";
      }
      file += record;
    }
    const Entries entries = readConferences(file, 1e9, {});
    ASSERT_LE(entries.size(), static_cast<std::size_t>(n));
    for (const auto& e : entries) ASSERT_EQ(numberedLayout(e, 22), "") << e;
  }
}

// The entries a reader makes, or the error it throws (then no entries).
struct Outcome {
  Entries entries;
  std::string error;
  bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to print both outcomes when they
// differ.
void PrintTo(const Outcome& o, std::ostream* out) {
  *out << testing::PrintToString(o.entries) << (o.error.empty() ? "" : ", " + o.error);
}

template <typename Read>
Outcome outcomeOf(Read read) {
  Outcome o;
  try {
    read(o.entries);
  } catch (const FileError& e) {
    // A reader that fills the list as it goes may have stored entries before the error; left in,
    // they could make two equal errors compare as different.
    o.entries.clear();
    o.error = e.description() + " at " + e.where();
  }
  return o;
}

// Read a few bytes at a time, as files are read, every reader gives the
// entries (or the error) it gives on the same bytes in memory.
TEST(ReadersOnRandomInput, InPiecesAsInMemory) {
  std::mt19937 rng(1806);
  std::uniform_int_distribution<std::size_t> pieceSize(1, 70);
  for (int kind = kDoors; kind <= kScripts; ++kind) {
    SCOPED_TRACE(kind);
    const Reader& reader = kReaders[kind - 1];
    for (int i = 0; i < 1500; ++i) {
      std::string bytes = randomBytes(rng, i % 10 == 0 ? 4000 : 300);
      // Short random inputs seldom hold 33 lines, so every second one starts with a built record.
      // Its name is random too and may itself contain a line end, which shifts the lines after it.
      if (kind == kConferences && i % 2 == 0) bytes = test::conferenceRecord(bytes.substr(0, 30), "0") + bytes;
      const Outcome whole = outcomeOf([&](Entries& e) { e = reader.read(bytes, {}); });
      const Outcome pieces = outcomeOf([&](Entries& e) {
        test::PieceSource source(bytes, {pieceSize(rng), pieceSize(rng), pieceSize(rng)});
        EntryStrings out(e);
        // The level must be the same 30 as in kReaders, or the two results would differ by
        // filtering alone.
        readPcbList(*kindInfo(kind), source, 30, {}, out);
      });
      ASSERT_EQ(pieces, whole) << testing::PrintToString(bytes);
    }
  }
}

TEST(ReadersOnTruncatedInput, EveryPrefixOfRealFiles) {
  const std::string doors = "BLACKJCK,,10,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\nCHESS,SECRET,20\r\nLORD\r\n";
  std::string cnames;
  for (const char* name : {"Main Board", "", "Retro Computing"}) cnames += test::conferenceRecord(name, "0");
  const std::string dir = test::dirRecord("New Uploads") + test::dirRecord("Shareware Games for DOS and Windows");
  // One record padded with NULs and one with blanks, so the cuts fall inside both kinds of
  // padding.
  const std::string blt = test::field("C:\\PCB\\GEN\\BLT1", 30, '\0') + test::field("..\\GEN\\BLT2", 30);
  const std::string script = test::field("..\\GEN\\SCRIPT1", 60) + test::field("..\\GEN\\SCRIPT2.PPE", 60);
  const std::string files[] = {doors, cnames, dir, blt, script};
  for (std::size_t r = 0; r < std::size(kReaders); ++r) {
    SCOPED_TRACE(kReaders[r].name);
    for (std::size_t n = 0; n <= files[r].size(); ++n) {
      checkOneInput(kReaders[r], files[r].substr(0, n));
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace talvor
