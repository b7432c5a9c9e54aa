// The record of the files a board run wrote: which existing files it may
// replace, and the record read back, merged and refused when damaged.
#include "base/written_record.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "base/bounded_line_reader.h"
#include "base/file_errors.h"
#include "base/fnv1a_hash.h"
#include "support/table.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using Reason = ReplaceVerdict::Reason;

// The path goes in as it is, so this suits only paths that escapeRecordPath would leave unchanged.
std::string recordLine(const std::string& bytes, const std::string& path) {
  return hashHex(fnv1a(bytes)) + " " + path + "\r\n";
}

TEST(Fnv1a, KnownValues) {
  // The published FNV-1a 64 test values.
  EXPECT_EQ(hashHex(fnv1a("")), "cbf29ce484222325");
  EXPECT_EQ(hashHex(fnv1a("a")), "af63dc4c8601ec8c");
  EXPECT_EQ(hashHex(fnv1a("foobar")), "85944171f73967e8");
  // The second argument is the hash so far: going on from the hash of "foo" with "bar" equals
  // hashing "foobar" at once, which lets a file be hashed in pieces.
  EXPECT_EQ(fnv1a("bar", fnv1a("foo")), fnv1a("foobar"));
}

TEST(Fnv1a, OfFileReadsItAll) {
  test::TempDir dir;
  std::string big(200 * 1024, 'x');
  // In a run of nothing but x, a reader that took one piece over and over could still match; the y
  // makes the place of each piece matter.
  big[150 * 1024] = 'y';  // past the first piece read
  dir.write("big", big);
  EXPECT_EQ(fnv1aOfFile(dir.file("big")), fnv1a(big));
}

// What the record allows, for the file DOORSR in each state.
struct ReplaceCase {
  const char* name;
  bool recordExists;
  // Counts only when recordExists is set, since the line is written as part of the record.
  bool recordHasFile;  // the record says "MENU BYTES" was written there
  const char* onDisk;  // nullptr: no file; "<folder>": a folder
  const char* newBytes;
};

Reason verdictOf(const ReplaceCase& c) {
  test::TempDir dir;
  const std::string menu = dir.file("DOORSR");
  if (c.recordExists)
    dir.write("written.txt", std::string(kWrittenRecordHeader) + "\r\n" +
                                 (c.recordHasFile ? recordLine("MENU BYTES", menu) : std::string()));
  if (c.onDisk && std::string(c.onDisk) == "<folder>")
    std::filesystem::create_directory(menu);
  else if (c.onDisk)
    dir.write("DOORSR", c.onDisk);
  // With no written.txt this gives an empty record instead of throwing, which the cases without a
  // record rely on.
  const WrittenRecord record = WrittenRecord::load(dir.file("written.txt"));
  return record.mayReplace(menu, fnv1a(c.newBytes)).reason;
}

TEST(WrittenRecord, SaysWhichFilesMayBeReplaced) {
  // The bytes on disk are compared with the new ones as well as with the record, and a match with
  // the new ones wins: "NEW" over "NEW" is SameBytes with no record, and also when the record
  // holds the hash of "MENU BYTES". Otherwise the recorded hash decides between AsWritten and
  // ChangedSince, and a file without a line is NotWrittenByUs.
  const test::Case<ReplaceCase, Reason> cases[] = {
      {{"missing file", true, true, nullptr, "NEW"}, Reason::Missing},
      {{"missing file, no record", false, false, nullptr, "NEW"}, Reason::Missing},
      {{"as written", true, true, "MENU BYTES", "NEW"}, Reason::AsWritten},
      {{"edited by hand", true, true, "MENU BYTES, EDITED", "NEW"}, Reason::ChangedSince},
      {{"not in the record", true, false, "MENU BYTES", "NEW"}, Reason::NotWrittenByUs},
      {{"record missing", false, false, "MENU BYTES", "NEW"}, Reason::NotWrittenByUs},
      {{"holds the new bytes already", false, false, "NEW", "NEW"}, Reason::SameBytes},
      {{"edited to the new bytes", true, true, "NEW", "NEW"}, Reason::SameBytes},
      {{"a folder", true, true, "<folder>", "NEW"}, Reason::NotARegularFile},
  };
  for (const auto& c : cases) EXPECT_EQ(verdictOf(c.input), c.expected) << c.input.name;
}

TEST(WrittenRecord, ALinkToNothingIsNotReplaced) {
  test::TempDir dir;
  // A check that follows the link finds no target and would take the file as missing, so the link
  // itself has to be looked at.
  std::filesystem::create_symlink(dir.file("elsewhere"), dir.file("DOORSR"));
  const WrittenRecord record = WrittenRecord::load(dir.file("written.txt"));
  const ReplaceVerdict verdict = record.mayReplace(dir.file("DOORSR"));
  EXPECT_FALSE(verdict.allowed());
  EXPECT_EQ(replaceVerdictText(verdict, "DOORSR"), "DOORSR is not a regular file: left as it is");
}

// The error of loading a record of these bytes: "where: description".
std::string loadError(const std::string& bytes) {
  test::TempDir dir;
  dir.write("written.txt", bytes);
  try {
    WrittenRecord::load(dir.file("written.txt"));
  } catch (const FileError& e) {
    return e.where() + ": " + e.description();
  }
  return "loaded";
}

TEST(WrittenRecord, RefusesADamagedRecordNamingItsLine) {
  const std::string header = std::string(kWrittenRecordHeader) + "\r\n";
  const std::string a = "0123456789abcdef /m/A\r\n";
  const std::string b = "0123456789abcdef /m/B\r\n";
  const std::string bad = "Damaged record of written files: ";
  const test::Case<std::string, std::string> cases[] = {
      {header + a + b, "loaded"},
      {"", "line 1: " + bad + "the first line is not \"Talvor written files 1\""},
      {"Talvor written files 2\r\n" + a, "line 1: " + bad + "the first line is not \"Talvor written files 1\""},
      {header + a + "0123456789abcdef\r\n", "line 3: " + bad + "a line is 16 hexadecimal digits, a blank and a path"},
      {header + "0123456789abcdeg /m/A\r\n", "line 2: " + bad + "the hash is not 16 hexadecimal digits"},
      {header + "0123456789abcdef\t/m/A\r\n", "line 2: " + bad + "a line is 16 hexadecimal digits, a blank and a path"},
      {header + "0123456789abcdef m/A\r\n", "line 2: " + bad + "the path is not absolute"},
      {header + "0123456789abcdef /m/A%4\r\n",
       "line 2: " + bad + "a '%' in the path is not followed by two hexadecimal digits"},
      {header + "0123456789abcdef /m/A%zz\r\n",
       "line 2: " + bad + "a '%' in the path is not followed by two hexadecimal digits"},
      {header + a + a, "line 3: " + bad + "the path of line 2 again"},
      {header + b + a, "line 3: " + bad + "the lines are not sorted by path"},
      {header + a + "0123456789abcdef /" + std::string(kWrittenRecordMaxLineBytes, 'x') + "\r\n",
       "line 3: " + lineTooLongText(kWrittenRecordMaxLineBytes)},
  };
  for (const auto& c : cases) EXPECT_EQ(loadError(c.input), c.expected) << test::printable(c.input.substr(0, 80));
}

TEST(WrittenRecord, SaveMergesTheNotedFilesIntoTheSortedLines) {
  test::TempDir dir;
  const std::string header = std::string(kWrittenRecordHeader) + "\r\n";
  dir.write("written.txt", header + recordLine("a", "/m/A") + recordLine("c", "/m/C") + recordLine("e", "/m/E"));
  WrittenRecord record = WrittenRecord::load(dir.file("written.txt"));
  // The notes come unsorted and meet each case of the merge: D falls between two saved lines, C
  // replaces one, 0 goes before the first (the digit sorts below the letters) and F after the
  // last. Three saved and four noted files with C in both make the six expected below.
  record.noteWritten("/m/D", fnv1a("d"));
  record.noteWritten("/m/C", fnv1a("c2"));
  record.noteWritten("/m/0", fnv1a("0"));
  record.noteWritten("/m/F", fnv1a("f"));
  EXPECT_EQ(record.hashOf("/m/C"), fnv1a("c2"));  // before the save too
  EXPECT_EQ(record.pendingCount(), 4U);
  record.save();
  EXPECT_EQ(record.pendingCount(), 0U);
  EXPECT_EQ(dir.read("written.txt"), header + recordLine("0", "/m/0") + recordLine("a", "/m/A") +
                                         recordLine("c2", "/m/C") + recordLine("d", "/m/D") + recordLine("e", "/m/E") +
                                         recordLine("f", "/m/F"));
  // The braced list holds copies, so the loop checks the record in memory after its save and a
  // second one read back from the file.
  for (const WrittenRecord& r : {record, WrittenRecord::load(dir.file("written.txt"))}) {
    EXPECT_EQ(r.size(), 6U);
    EXPECT_EQ(r.hashOf("/m/C"), fnv1a("c2"));
    EXPECT_EQ(r.hashOf("/m/E"), fnv1a("e"));
    EXPECT_EQ(r.hashOf("/m/B"), std::nullopt);
  }
}

TEST(WrittenRecord, KeepsPathsWithLineEndsAndCtrlZ) {
  test::TempDir dir;
  const std::string odd = dir.file("a\r\nb%41\x1a\x7f c");
  // The '%' is escaped too: "%41" is stored as "%2541", or it would read back as "A". The blank
  // can stay, as the hash before the path has a fixed length. Cutting off dir.path().size() bytes
  // works only while the folder's own path needs no escapes.
  EXPECT_EQ(escapeRecordPath(odd).substr(dir.path().size()), "/a%0D%0Ab%2541%1A%7F c");
  WrittenRecord record = WrittenRecord::load(dir.file("written.txt"));
  record.noteWritten(odd, fnv1a("x"));
  record.noteWritten(dir.file("plain"), fnv1a("y"));
  record.save();
  const WrittenRecord again = WrittenRecord::load(dir.file("written.txt"));
  EXPECT_EQ(again.size(), 2U);
  EXPECT_EQ(again.hashOf(odd), fnv1a("x"));
  dir.write("a\r\nb%41\x1a\x7f c", "x");
  EXPECT_EQ(again.mayReplace(odd).reason, Reason::AsWritten);
}

// Saves come due as the noted files grow to a quarter of those saved, so a
// run writes the record a bounded number of times over.
TEST(WrittenRecord, SaveIsDueAtAQuarterOfTheRecord) {
  test::TempDir dir;
  WrittenRecord record = WrittenRecord::load(dir.file("written.txt"));
  // The path takes its number from size(), which has to grow with each noted file even before a
  // save, or the notes would all fall on one path and the pending count would stand still.
  const auto note = [&](std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) record.noteWritten("/m/" + std::to_string(record.size()), 1);
  };
  // With nothing saved yet a quarter is 0, so the minimum alone decides.
  note(kWrittenRecordMinPending - 1);
  EXPECT_FALSE(record.saveDue());
  note(1);
  EXPECT_TRUE(record.saveDue());
  // A due save is only advice: notes are still taken, and the record waits for save(). Five times
  // the minimum is then saved.
  note(4 * kWrittenRecordMinPending);
  record.save();
  EXPECT_FALSE(record.saveDue());
  // If the minimum were 64, 320 files would be saved and a quarter of them is 80: 64 + 16 - 1 = 79
  // pending is not yet due, and one more is.
  note(kWrittenRecordMinPending + kWrittenRecordMinPending / 4 - 1);  // a quarter of the 5 saved is 1.25
  EXPECT_FALSE(record.saveDue());
  note(1);
  EXPECT_TRUE(record.saveDue());
}

TEST(WrittenRecord, AnEscapeCutAtTheEndIsRefused) {
  // The bytes after the view must not complete it.
  const std::string text = "/a%4F/b";
  // The view ends after "/a%4", but the F still follows in memory, so a decoder that took two
  // digits without checking the length would read %4F as "O".
  EXPECT_EQ(unescapeRecordPath(std::string_view(text).substr(0, 4)), std::nullopt);
  EXPECT_EQ(unescapeRecordPath(std::string_view(text).substr(0, 3)), std::nullopt);
  EXPECT_EQ(unescapeRecordPath(text), "/aO/b");
}

TEST(WrittenRecord, RefusesARelativePath) {
  // Loading from a folder that does not exist gives an empty record, so the throw comes from the
  // path. Loading refuses a line whose path is not absolute, so a relative one must not get in
  // here.
  WrittenRecord record = WrittenRecord::load("/nonexistent-folder/written.txt");
  EXPECT_THROW(record.noteWritten("menus/DOORSR", 1), FileError);
}

}  // namespace
}  // namespace talvor
