/*
 * Feeds the bytes of PCBoard list files to their readers and compares the menu entries that come
 * back, byte for byte. The cases sit in tables: helpers from the fixtures build the records and
 * the expected entries, and a loop runs the reader on each row. Where progress matters, the read
 * goes through counted(), which also counts the tick callbacks. A rule runs through the tables: an
 * entry's number or place comes from its position in the file, so a record that is skipped or
 * empty must not shift the ones after it.
 */
#include "lists/readers.h"

#include <gtest/gtest.h>
#include <functional>

#include "base/file_errors.h"
#include "lists/fixtures.h"

namespace talvor {
namespace {

using Entries = std::vector<std::string>;
using test::confEntry;
using test::conferenceRecord;
using test::dirEntry;
using test::dirRecord;
using test::doorEntry;
using test::field;

// Entries and ticks are kept apart because they can differ: a skipped line or a final Ctrl-Z
// record ticks without making an entry.
struct Counted {
  Entries entries;
  int ticks = 0;
};

// The caller passes a lambda that takes a tick and runs one reader with it. The tick holds a
// reference to the local c, so it is good only during that call; a reader that kept it for later
// would write to a dead object.
template <typename Read>
Counted counted(Read read) {
  Counted c;
  c.entries = read([&c] { ++c.ticks; });
  return c;
}

// ---------------------------------------------------------------- DOORS.LST

struct DoorsCase {
  const char* what;
  std::string file;
  // The highest level still listed: a door at exactly this level stays, one above it is left out.
  double maxLevel;
  Entries expected;
};

// The door number is the line number counted from 1, and blank lines, empty names and doors over
// the maximum use theirs up. With levels 10, 50 and 20 against 30, the doors left are 1 and 3, not
// 1 and 2. The level is the third field whether the line has three, ten or eleven; a level that is
// missing or no number counts as 0, so the door is listed.
TEST(DoorsList, Table) {
  // Strings with NULs give their length, since a plain literal would end at the first one.
  // Literals are split after a hex escape when the next letter is a hex digit: "\x1AB" would be
  // read as one escape. In the Ctrl-Z case inside a line, "BB" is left without commas, so it has
  // level 0 and is listed as door 2.
  const DoorsCase cases[] = {
      {"levels 10, 50, 20 with maximum 30: the second door keeps its number",
       "ONE,,10,X\r\nTWO,,50,X\r\nTHREE,,20,X\r\n",
       30,
       {doorEntry("ONE", 1), doorEntry("THREE", 3)}},
      {"a level equal to the maximum is accepted", "EDGE,,30,X\r\n", 30, {doorEntry("EDGE", 1)}},
      {"a blank line takes its number",
       "ALPHA,,10,X\r\n\r\nGAMMA,,10,X\r\n",
       30,
       {doorEntry("ALPHA", 1), doorEntry("GAMMA", 3)}},
      {"a line of blanks takes its number", "   \r\nGAMMA,,10,X\r\n", 30, {doorEntry("GAMMA", 2)}},
      {"an empty name with an accepted level takes its number",
       ",PW,10,X\r\nNEXT,,10,X\r\n",
       30,
       {doorEntry("NEXT", 2)}},
      {"an empty name over the maximum takes its number", ",PW,99,X\r\nNEXT,,10,X\r\n", 30, {doorEntry("NEXT", 2)}},
      {"PCBoard 14.x: three fields, name, password, level",
       "CHESS,SECRET,20\r\nPOKER,,40\r\n",
       30,
       {doorEntry("CHESS", 1)}},
      {"PCBoard 15.2: ten fields",
       "SAMPLE,,0,0,0,..\\GEN\\,0,N,0.0000,0.0000\r\nHIGH,,200,0,0,..\\GEN\\,0,N,0,0\r\n",
       100,
       {doorEntry("SAMPLE", 1)}},
      {"PCBoard 15.3: eleven fields",
       "OS2DOOR,,5,0,0,..\\GEN\\,0,N,0.0000,0.0000,Y\r\n",
       30,
       {doorEntry("OS2DOOR", 1)}},
      {"no comma: the whole line is the name, level 0", "LORD\r\n", 0, {doorEntry("LORD", 1)}},
      {"one comma: no third field, level 0", "GAMES,X\r\n", 0, {doorEntry("GAMES", 1)}},
      {"two commas and nothing after: level 0", "GAMES,X,\r\n", 0, {doorEntry("GAMES", 1)}},
      {"a level with blanks around it", "GAMES,, 25 ,X\r\n", 25, {doorEntry("GAMES", 1)}},
      {"a level that is not a number counts as 0", "GAMES,,abc,X\r\n", 0, {doorEntry("GAMES", 1)}},
      {"LF alone ends a line",
       "A,,1\nB,,1\nC,,99\nD,,1\n",
       30,
       {doorEntry("A", 1), doorEntry("B", 2), doorEntry("D", 4)}},
      {"CR alone ends a line", "A,,1\rB,,1\r\rD,,1\r", 30, {doorEntry("A", 1), doorEntry("B", 2), doorEntry("D", 4)}},
      {"mixed line ends",
       "A,,1\r\nB,,1\nC,,1\rD,,1",
       30,
       {doorEntry("A", 1), doorEntry("B", 2), doorEntry("C", 3), doorEntry("D", 4)}},
      {"the first Ctrl-Z ends the file",
       "A,,1\r\n\x1A"
       "B,,1\r\n",
       30,
       {doorEntry("A", 1)}},
      {"Ctrl-Z inside a line ends the file there",
       "A,,1\r\nBB\x1A,,1\r\n",
       30,
       {doorEntry("A", 1), doorEntry("BB", 2)}},
      {"a last line without a line end counts", "A,,1\r\nB,,1", 30, {doorEntry("A", 1), doorEntry("B", 2)}},
      {"an empty file", "", 30, {}},
      {"a name of 40 characters is cut to 31",
       "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD,,1\r\n",
       30,
       {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 1"}},
      {"trailing blanks go, leading blanks and case stay", "  my door   ,,1\r\n", 30, {doorEntry("  my door", 1)}},
      {"bytes above 127 are kept",
       "\x8E\x99\xE1"
       "DOOR,,1\r\n",
       30,
       {doorEntry("\x8E\x99\xE1"
                  "DOOR",
                  1)}},
      {"a NUL ends the name", std::string("AB\0\0CD,,1\r\n", 11), 30, {doorEntry("AB", 1)}},
      {"a name of only NULs is empty", std::string("\0\0,,1\r\nB,,1\r\n", 12), 30, {doorEntry("B", 2)}},
      {"entries keep the order of the file",
       "ZORK,,1\r\nARENA,,1\r\n",
       30,
       {doorEntry("ZORK", 1), doorEntry("ARENA", 2)}},
      {"door numbers of two and more digits", std::string(9, '\n') + "TENTH,,1\r\n", 30, {doorEntry("TENTH", 10)}},
  };
  for (const auto& c : cases) {
    // The rows share the assertions below, so without this trace a failure would not say which row
    // it belongs to.
    SCOPED_TRACE(c.what);
    const Counted got = counted([&](const RecordTick& tick) { return readDoorsList(c.file, c.maxLevel, tick); });
    EXPECT_EQ(got.entries, c.expected);
  }
}

// Four lines give four ticks though only A and D become entries: the blank line and C, at level
// 99, are counted as well, and so is D without a line end.
TEST(DoorsList, OneTickPerLine) {
  const Counted got = counted([](const RecordTick& tick) { return readDoorsList("A,,1\r\n\r\nC,,99\r\nD", 30, tick); });
  EXPECT_EQ(got.ticks, 4);
}

// ------------------------------------------------------------------- CNAMES

struct CnamesCase {
  const char* what;
  std::string file;
  double maxLevel;
  Entries expected;
};

// Conferences are numbered from 0 by their record, not from 1 as doors are. A blank name or a
// level over the maximum drops the entry but keeps the number, so Open after Main and Sysop Lounge
// is 2. Blank lines behind the last record do not begin another one. The 60-character name starts
// with 40 A, so its first 22 characters are A alone.
TEST(Conferences, Table) {
  const CnamesCase cases[] = {
      {"the first conference is number 0",
       conferenceRecord("Main Board", "0") + conferenceRecord("Programmers Corner", "10"),
       30,
       {confEntry("Main Board", 0), confEntry("Programmers Corner", 1)}},
      {"LF-only file with an unused conference number",
       conferenceRecord("Main Board", "0", "\n") + conferenceRecord("", "0", "\n") +
           conferenceRecord("Retro Computing", "20", "\n"),
       30,
       {confEntry("Main Board", 0), confEntry("Retro Computing", 2)}},
      {"CR-only file",
       conferenceRecord("Main", "0", "\r") + conferenceRecord("Second", "0", "\r"),
       30,
       {confEntry("Main", 0), confEntry("Second", 1)}},
      {"a conference over the maximum keeps its number",
       conferenceRecord("Main", "0") + conferenceRecord("Sysop Lounge", "100") + conferenceRecord("Open", "5"),
       30,
       {confEntry("Main", 0), confEntry("Open", 2)}},
      {"a level equal to the maximum is accepted", conferenceRecord("Edge", "30"), 30, {confEntry("Edge", 0)}},
      {"the level is on line 23, not on line 20", conferenceRecord("Main", "200"), 30, {}},
      {"a name of blanks is an unused number",
       conferenceRecord("    ", "0") + conferenceRecord("Next", "0"),
       30,
       {confEntry("Next", 1)}},
      {"a name of 60 characters is cut to 22",
       conferenceRecord(std::string(40, 'A') + std::string(20, 'B'), "0"),
       30,
       {std::string(22, 'A') + " 0"}},
      {"blank lines after the last record are ignored",
       conferenceRecord("Main", "0") + "\r\n\r\n   \r\n",
       30,
       {confEntry("Main", 0)}},
      {"a Ctrl-Z after the last record ends the file",
       conferenceRecord("Main", "0") + "\x1A" + "junk\r\n",
       30,
       {confEntry("Main", 0)}},
      {"bytes above 127 are kept", conferenceRecord("Caf\x82 \x84rger", "0"), 30, {confEntry("Caf\x82 \x84rger", 0)}},
      {"a NUL ends the name", conferenceRecord(std::string("Main\0Board", 10), "0"), 30, {confEntry("Main", 0)}},
      {"an empty file", "", 30, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // No tick is given here, so the reader has to work without one.
    EXPECT_EQ(readConferences(c.file, c.maxLevel, {}), c.expected);
  }
}

// The third record has no name and makes no entry, but it still ticks. The count goes by whole
// records, not by the lines inside them.
TEST(Conferences, OneTickPerRecord) {
  const std::string file = conferenceRecord("A", "0") + conferenceRecord("B", "0") + conferenceRecord("", "0");
  EXPECT_EQ(counted([&](const RecordTick& t) { return readConferences(file, 30, t); }).ticks, 3);
}

TEST(Conferences, AFileEndingInsideARecordNamesTheMissingLine) {
  struct Cut {
    const char* what;
    std::string file;
    std::string where;
  };
  const Cut cuts[] = {
      {"40 lines: the second record is cut", test::textLines(40), "Line 41"},
      {"one line", "Main Board\r\n", "Line 2"},
      {"LF only, 33 + 34 lines", conferenceRecord("A", "0", "\n") + test::textLines(34, "\n"), "Line 68"},
      {"a Ctrl-Z inside a record", conferenceRecord("A", "0") + "B\r\n\x1A" + test::textLines(40), "Line 35"},
      {"a blank line then text after the last record", conferenceRecord("A", "0") + "\r\nx\r\n", "Line 36"},
  };
  for (const auto& c : cuts) {
    SCOPED_TRACE(c.what);
    try {
      readConferences(c.file, 30, {});
      // Reached only when the read did not throw. The failure is not fatal, so the remaining cuts
      // are still tried.
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.description(), "Input past end of file");
      EXPECT_EQ(e.where(), c.where);
    }
  }
}

// ------------------------------------------------------------------ DIR.LST

struct RecordCase {
  const char* what;
  std::string file;
  Entries expected;
  // Kept separate from the number of expected entries: two directory records and a final Ctrl-Z
  // give 3 ticks but 2 entries.
  int ticks;
};

// The names count from 1 like the directory numbers, so the file pairs up with
// numberedDirEntries(n) for the same n.
std::string repeatedDirRecords(int n) {
  std::string file;
  for (int i = 1; i <= n; ++i) file += dirRecord("Area " + std::to_string(i));
  return file;
}

Entries numberedDirEntries(int n) {
  Entries e;
  for (int i = 1; i <= n; ++i) e.push_back(dirEntry("Area " + std::to_string(i), i));
  return e;
}

// A record is 96 bytes with the description from byte 60: cut to 70 bytes, "Cut Off Description"
// keeps ten characters, "Cut Off De". A blank description still makes an entry, because the
// directory exists under its number. A last short record makes none if it holds only Ctrl-Z, with
// or without NULs around it.
TEST(Directories, Table) {
  const std::string full35 = "Shareware Games for DOS and Windows";  // 35 characters
  // Stops the test if the text is edited to another length, since the first row relies on it
  // filling the description exactly. That row expects two blanks before the number: one pads 35
  // characters to 36, the other separates.
  ASSERT_EQ(full35.size(), 35u);
  Entries eleven = numberedDirEntries(10);
  // For the 961-byte file: its one extra byte opens an eleventh record and lies before the
  // description, which therefore reads as blank.
  eleven.push_back(dirEntry("", 11));
  const RecordCase cases[] = {
      {"a 35-character description is kept whole", dirRecord(full35), {full35 + "  1"}, 1},
      {"blank padded descriptions, the sort type byte is not part of it",
       dirRecord("New Uploads") + dirRecord("DOS Utilities", ' ', '\x04'),
       {dirEntry("New Uploads", 1), dirEntry("DOS Utilities", 2)},
       2},
      {"NUL terminated descriptions",
       dirRecord(std::string("New Uploads\0", 12) + "old text") + dirRecord("", '\0'),
       {dirEntry("New Uploads", 1), dirEntry("", 2)},
       2},
      {"an all-blank description gives 36 blanks and the number", dirRecord(""), {dirEntry("", 1)}, 1},
      {"a record of NULs only gives an empty description", std::string(96, '\0'), {dirEntry("", 1)}, 1},
      {"960 bytes: ten records numbered 1 to 10", repeatedDirRecords(10), numberedDirEntries(10), 10},
      {"961 bytes: eleven records, the last one blank", repeatedDirRecords(10) + "x", eleven, 11},
      {"a final Ctrl-Z makes no record", repeatedDirRecords(2) + "\x1A", numberedDirEntries(2), 3},
      {"a final short record of NUL and Ctrl-Z makes no record", repeatedDirRecords(1) + std::string("\0\x1A\0", 3),
       numberedDirEntries(1), 2},
      {"a final short record counts its missing bytes as blanks",
       dirRecord("Full") + dirRecord("Cut Off Description").substr(0, 70),
       {dirEntry("Full", 1), dirEntry("Cut Off De", 2)},
       2},
      {"bytes above 127 are kept",
       dirRecord("\xB0\xB1\xB2 Graphics \x9B"),
       {dirEntry("\xB0\xB1\xB2 Graphics \x9B", 1)},
       1},
      {"leading blanks stay", dirRecord("   Indented"), {dirEntry("   Indented", 1)}, 1},
      {"an empty file", "", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Counted got = counted([&](const RecordTick& t) { return readDirectories(c.file, t); });
    EXPECT_EQ(got.entries, c.expected);
    EXPECT_EQ(got.ticks, c.ticks);
  }
}

// ----------------------------------------------------------------- BLT.LST

TEST(Bulletins, Table) {
  // Records are 30 bytes: the 15 characters of "C:\PCB\GEN\BLT1", one NUL and 14 blanks fill one.
  // The entry is what follows the last backslash, slash or drive colon. The path must be cut at
  // the NUL before that search, or "OLD\JUNK" behind it would give JUNK instead of NEWS. Empty
  // records, and a path that ends in a backslash, stay as empty entries so that BLT5 remains the
  // fifth.
  const RecordCase cases[] = {
      {"NUL padded, as the 15.x setup program writes",
       field("C:\\PCB\\GEN\\BLT1", 30, '\0') + field("C:\\PCB\\GEN\\BLT2", 30, '\0') +
           field("C:\\PCB\\GEN\\RULES", 30, '\0'),
       {"BLT1", "BLT2", "RULES"},
       3},
      {"a path, one NUL and blanks", "C:\\PCB\\GEN\\BLT1" + std::string(1, '\0') + std::string(14, ' '), {"BLT1"}, 1},
      {"blank padded without a terminator", field("C:\\PCB\\GEN\\BLT1", 30), {"BLT1"}, 1},
      {"a bare name, blank padded", field("BLT1", 30), {"BLT1"}, 1},
      {"relative paths", field("..\\GEN\\BLT2", 30) + field("GEN\\NEWS", 30), {"BLT2", "NEWS"}, 2},
      {"a name after a drive letter or a slash", field("C:BLT4", 30) + field("/pcb/gen/blt5", 30), {"BLT4", "blt5"}, 2},
      {"an empty record keeps its place",
       field("BLT1", 30) + field("", 30) + field("", 30, '\0') + field("..\\GEN\\", 30) + field("BLT5", 30),
       {"BLT1", "", "", "", "BLT5"},
       5},
      {"blanks before a NUL and text after it", field(std::string("C:\\A\\NEWS  \0OLD\\JUNK", 20), 30), {"NEWS"}, 1},
      {"a final short record is read", field("BLT1", 30) + "BLT2", {"BLT1", "BLT2"}, 2},
      {"a final Ctrl-Z makes no record", field("BLT1", 30, '\0') + "\x1A", {"BLT1"}, 2},
      {"bytes above 127 are kept",
       field("C:\\PCB\\\x8E\x99\\\x81"
             "BER",
             30),
       {"\x81"
        "BER"},
       1},
      {"an empty file", "", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Counted got = counted([&](const RecordTick& t) { return readBulletins(c.file, t); });
    EXPECT_EQ(got.entries, c.expected);
    EXPECT_EQ(got.ticks, c.ticks);
  }
}

// -------------------------------------------------------------- SCRIPT.LST

TEST(Scripts, Table) {
  // An entry is 60 bytes, the script's path in the first 30 and the answer file's in the last 30.
  // Only the first gives the name, extension included.
  const std::string entry1 = field("..\\GEN\\SCRIPT1", 30) + field("..\\GEN\\SCRIPT1.ANS", 30);
  const std::string entry2 = field("..\\GEN\\SCRIPT2.PPE", 30) + field("..\\GEN\\SCRIPT2.ANS", 30);
  // A short last entry is read as far as it goes: cut in the answer path it loses nothing, cut in
  // its own path it gives what is left, "LA". Sixty blanks are an empty entry that keeps the later
  // scripts in place.
  const RecordCase cases[] = {
      {"blank padded relative paths; the answer path is not used", entry1 + entry2, {"SCRIPT1", "SCRIPT2.PPE"}, 2},
      {"120 bytes: the names at 0-29 and 60-89",
       field("A\\ONE", 30) + field("X\\NOT", 30) + field("B\\TWO", 30) + field("Y\\NOT", 30),
       {"ONE", "TWO"},
       2},
      {"NUL padded", field("C:\\PCB\\GEN\\Q1", 30, '\0') + field("C:\\PCB\\GEN\\Q1.ANS", 30, '\0'), {"Q1"}, 1},
      {"an empty entry keeps its place", entry1 + std::string(60, ' ') + entry2, {"SCRIPT1", "", "SCRIPT2.PPE"}, 3},
      {"a final short entry with its path whole",
       entry1 + field("..\\GEN\\LAST", 30) + "..\\GEN",
       {"SCRIPT1", "LAST"},
       2},
      {"a final short entry cut inside its path", entry1 + "..\\GEN\\LA", {"SCRIPT1", "LA"}, 2},
      {"a final Ctrl-Z makes no entry", entry1 + "\x1A", {"SCRIPT1"}, 2},
      {"bytes above 127 are kept",
       field("..\\GEN\\\xA4"
             "ANDU",
             60),
       {"\xA4"
        "ANDU"},
       1},
      {"an empty file", "", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Counted got = counted([&](const RecordTick& t) { return readScripts(c.file, t); });
    EXPECT_EQ(got.entries, c.expected);
    EXPECT_EQ(got.ticks, c.ticks);
  }
}

// ------------------------------------------------------- control bytes

// A CR, LF or Ctrl-Z left in an entry would split it when the converted file
// is read back, shifting every later bulletin: every byte below 32 in a
// field becomes a blank, and so does DEL (0x7F), the one control byte above.
TEST(EveryReader, ControlBytesInAFieldBecomeBlanks) {
  struct Row {
    const char* what;
    // A callable, because the rows use different readers with different arguments; the reader runs
    // only when the loop below calls it.
    std::function<Entries()> read;
    Entries expected;
  };
  // One byte becomes one blank, so CR LF between "Q1" and "Q" leaves two. At the end of a name the
  // new blanks go with the padding. In the fixed-length lists a Ctrl-Z inside a field does not end
  // the file: BLT2, in the record after it, is still read.
  const Row rows[] = {
      {"BLT.LST, CR inside the path",
       [] { return readBulletins(field("C:\\PCB\\GEN\\NEWS\rX", 30, '\0') + field("BLT2", 30), {}); },
       {"NEWS X", "BLT2"}},
      {"BLT.LST, LF and Ctrl-Z before the padding",
       [] { return readBulletins(field("C:\\GEN\\NEWS\n\x1A", 30) + field("BLT2", 30), {}); },
       {"NEWS", "BLT2"}},
      {"BLT.LST, every control byte",
       [] {
         // Eight control bytes stand between A and B, so eight blanks are expected. A tab counts
         // as one byte and is not expanded.
         return readBulletins(field("A\x01\x07\x08\t\x0B\x0C\x1B\x1F"
                                    "B",
                                    30, '\0'),
                              {});
       },
       {"A        B"}},
      {"SCRIPT.LST, CR LF in the path",
       [] { return readScripts(field("..\\GEN\\Q1\r\nQ", 30) + field("..\\GEN\\Q1.ANS", 30), {}); },
       {"Q1  Q"}},
      {"DIR.LST, CR LF and Ctrl-Z in the description",
       [] { return readDirectories(test::dirRecord("New\r\nFiles\x1A"), {}); },
       {test::dirEntry("New  Files", 1)}},
      {"DOORS.LST, a tab in the name",
       [] { return readDoorsList("MY\tDOOR,,1\r\n", 30, {}); },
       {test::doorEntry("MY DOOR", 1)}},
      {"CNAMES, an escape in the name",
       [] { return readConferences(test::conferenceRecord("Main\x1B[1m", "0"), 30, {}); },
       {test::confEntry("Main [1m", 0)}},
      {"DOORS.LST, DEL (0x7F) in the name and at its end",
       [] {
         // The first DEL becomes the blank in "MY DOOR"; the one before the comma becomes a
         // trailing blank and is trimmed, so the conversion has to come before the trimming.
         return readDoorsList(
             "MY\x7F"
             "DOOR\x7F,,1\r\n",
             30, {});
       },
       {test::doorEntry("MY DOOR", 1)}},
      {"BLT.LST, DEL in the path", [] { return readBulletins(field("C:\\GEN\\NE\x7FWS", 30), {}); }, {"NE WS"}},
  };
  for (const Row& r : rows) EXPECT_EQ(r.read(), r.expected) << r.what;
}

}  // namespace
}  // namespace talvor
