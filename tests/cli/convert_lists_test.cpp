// convert writes a list in order as it reads it, and reads it again through
// a sort that keeps runs on disk when an entry turns out of order: either
// way its file is what File > Load File and Save write for the same list.
// A list of nothing but NUL bytes is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/app.h"
#include "app/list/convfile_commands.h"
#include "app/list/load_command.h"
#include "cli/command_line.h"
#include "cli/inputs.h"
#include "cli_fixture.h"
#include "lists/convfile_format.h"
#include "lists/fixtures.h"
#include "lists/list_refresh.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

class ConvertLists : public CliFixture {
 protected:
  ConvertLists() : app(op) {}

  // File > Load File (level 255 where asked), then Save as name.
  std::string windowConverts(const std::string& list, int kind, const std::string& name) {
    app.windows.open(OpenWindow::fileWindow(WindowPurpose::LoadList));
    app.fileWindow.txtOpenFile = list;
    app.fileWindow.selectedOption = kind + 1;
    if (kind == kDoors || kind == kConferences) op.answerInput("255");
    loadCommand(app);
    op.answerInput(name);
    saveCommand(app);
    return dir.read(name);
  }
  // Files whose name starts with a dot: temporary files left behind.
  std::size_t hiddenFiles() const {
    std::size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) n += e.path().filename().string()[0] == '.';
    return n;
  }

  test::ScriptedOperator op;
  App app;
};

std::string doorLine(const std::string& name, int level) { return name + ",," + std::to_string(level) + ",0,0\r\n"; }

// Doors named in rising order, n of them, and then the lines of tail.
std::string risingDoors(int n, const std::string& tail = "") {
  std::string file;
  for (int i = 0; i < n; ++i) file += doorLine("D" + std::to_string(100000 + i), i % 40);
  return file + tail;
}

TEST_F(ConvertLists, InOrderOrNotTheFileIsWhatLoadAndSaveWrite) {
  struct Case {
    const char* what;
    int kind;
    std::string list;
  };
  std::string shuffled;  // equals in other cases, and names in no order
  for (int i = 0; i < 3000; ++i)
    shuffled += doorLine(i % 3 == 0 ? "Chess" : i % 3 == 1 ? "CHESS" : "Z" + std::to_string(i * 7919 % 3000), 5);
  std::string dirs;  // numbered " 1", " 2" ... " 10": out of order at the tenth
  for (int i = 0; i < 30; ++i) dirs += test::dirRecord(i % 4 == 0 ? "" : "Files " + std::to_string(i % 3));
  std::string bulletins;  // file order, whatever the names
  for (const char* name : {"C:\\GEN\\ZZZ", "C:\\GEN\\AAA", "C:\\GEN\\MMM"}) bulletins += test::field(name, 30);
  const Case cases[] = {
      {"in order", kDoors, risingDoors(8000)},
      // Out of order once the converted file is begun on disk.
      {"out of order at the end", kDoors, risingDoors(8000, doorLine("A", 0))},
      {"a name in small letters", kDoors, risingDoors(10, doorLine("b", 1))},  // B before D
      {"shuffled", kDoors, shuffled},
      {"numbered blanks", kDirectories, dirs},
      {"unsorted kind", kBulletins, bulletins},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("LIST", c.list);
    const std::string expected = windowConverts("LIST", c.kind, std::string("window.") + c.what);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(cli({"convert", "--kind", std::string(kindInfo(c.kind)->cliName), "LIST", "-o", "conv"}), 0) << err.str();
    const std::string got = dir.read("conv");
    const auto differ = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    EXPECT_TRUE(got == expected) << "differs from byte " << differ.first - got.begin() << ": "
                                 << testing::PrintToString(std::string(differ.first, got.end()).substr(0, 80));
    EXPECT_EQ(hiddenFiles(), 0u);
    // On standard output, read whole before the first byte is written.
    EXPECT_EQ(cli({"convert", "--kind", std::string(kindInfo(c.kind)->cliName), "LIST", "-o", "-"}), 0) << err.str();
    EXPECT_TRUE(out.str() == expected);
  }
}

TEST_F(ConvertLists, ABadLineAfterManyGoodOnesReplacesNothing) {
  std::string cnames;
  for (int i = 0; i < 3000; ++i) cnames += test::conferenceRecord("Conference " + std::to_string(10000 + i), "0");
  cnames += "Cut short\r\n";  // line 99,001, alone in its record
  dir.write("CNAMES", cnames);
  dir.write("Ripconfs", "yesterday's list");
  EXPECT_EQ(cli({"convert", "--kind", "conferences", "CNAMES"}), 1);
  EXPECT_EQ(err.str(), "talvor: CNAMES: line 99002: Input past end of file\n");
  EXPECT_EQ(dir.read("Ripconfs"), "yesterday's list");
  EXPECT_EQ(hiddenFiles(), 0u);
}

// A record list holding nothing but NUL bytes is what a file made but never
// written holds (a copy cut short, a crash): every record would be a blank
// entry, and the converted file written from them would replace a real one.
TEST_F(ConvertLists, AListOfNothingButNulBytesIsRefused) {
  const std::string nuls(960, '\0');
  for (const int kind : {kDirectories, kBulletins, kScripts}) {
    const KindInfo& info = *kindInfo(kind);
    SCOPED_TRACE(info.cliName);
    dir.write("NULS", nuls);
    dir.write("conv", "the list of yesterday");
    EXPECT_EQ(cli({"convert", "--kind", std::string(info.cliName), "NULS", "-o", "conv"}), 1);
    EXPECT_EQ(err.str(),
              "talvor: NULS: 960 bytes, all NUL: not a " + std::string(info.pcbFileName) + " (nothing was written)\n");
    EXPECT_EQ(dir.read("conv"), "the list of yesterday");
    EXPECT_EQ(cli({"make-rip", "--kind", std::string(info.cliName), "NULS", "--bbs", "Owl", "-o", "menuR"}), 1);
    EXPECT_FALSE(dir.exists("menuR"));
  }
  // A record of NULs among others is a directory without a description, as
  // ever; an empty list is an empty list.
  dir.write("DIR.LST", test::dirRecord("Uploads") + std::string(96, '\0'));
  EXPECT_EQ(cli({"convert", "--kind", "directories", "DIR.LST", "-o", "dirs"}), 0) << err.str();
  EXPECT_EQ(dir.read("dirs"), " 3\r\n" + test::dirEntry("", 2) + "\r\n" + test::dirEntry("Uploads", 1) + "\r\n");
  dir.write("EMPTY", "");
  EXPECT_EQ(cli({"convert", "--kind", "directories", "EMPTY", "-o", "none"}), 0) << err.str();
  EXPECT_EQ(dir.read("none"), " 3\r\n");
}

// The converted file as the lists held whole make it: the list read, the
// earlier converted file read, Refresh, the list's order, then the lines.
std::string refreshedInMemory(const KindInfo& kind, const std::string& list, const std::string& old,
                              std::string& summary) {
  const InputFile listFile = cli::openInput(list);
  const InputFile oldFile = cli::openInput(old);
  const std::vector<std::string> fresh = cli::readPcbListFile(listFile, kind, 255);
  cli::CommandList loaded = cli::readConvertedListFile(oldFile);
  const RefreshResult r = refreshEntries(kind, cli::inListOrder(kind, std::move(loaded.entries)), fresh);
  summary = refreshSummary(r) + "\n";
  struct Lines {
    std::string bytes;
    void writeLine(std::string_view line) { bytes.append(line).append("\r\n"); }
  } lines;
  writeConvertedLines(lines, kind.kind, cli::inListOrder(kind, r.entries), [] {});
  return lines.bytes;
}

// --keep-descriptions reads both lists a piece at a time and sorts them in
// runs on disk: its file and its summary are what the lists held whole
// give, for every kind, with names again, renamed, dropped and added, in
// other cases, blank, and a converted file ended by Ctrl-Z or a lone CR.
TEST_F(ConvertLists, KeepDescriptionsAsWithTheListsHeldWhole) {
  std::string doors, oldDoors = " 1\r\n";
  for (int i = 0; i < 400; ++i) {
    const std::string name = i % 5 == 0 ? "LORD" : i % 7 == 0 ? "lord" : "D" + std::to_string(i * 7919 % 500);
    doors += doorLine(name, i % 40);
    if (i % 3 != 0) oldDoors += test::doorEntry(name + (i % 11 == 0 ? "X" : ""), i) + " typed\r\n";
  }
  oldDoors += "\r\n" + test::doorEntry("LORD", 1) + "\x1a" + test::doorEntry("GONE", 2) + "\r\n";
  std::string cnames, oldConfs = " 2\r\n";
  for (int i = 0; i < 60; ++i) {
    cnames += test::conferenceRecord(i % 9 == 0 ? "" : "Conference " + std::to_string(i % 13), "0");
    oldConfs += test::confEntry("Old name " + std::to_string(i), (i * 7) % 70) + "\r\n";
  }
  oldConfs += test::confEntry("Lone CR", 3) + "\r";
  std::string dirs, oldDirs = " 3\r\n";
  for (int i = 0; i < 40; ++i) {
    dirs += test::dirRecord(i % 4 == 0 ? "" : "Files " + std::to_string(i % 6));
    oldDirs += test::dirEntry("Kept " + std::to_string(i), 40 - i) + "\r\n";
  }
  std::string bulletins, oldBulletins = " 4\r\n";
  for (const char* name : {"C:\\GEN\\ZZZ", "C:\\GEN\\AAA", "C:\\GEN\\MMM", "C:\\GEN\\aaa", ""})
    bulletins += test::field(name, 30);
  for (const char* line : {"ZZZ      Sleep", "AAA      Typed", "XXX      Gone", "AAA", "         Blank"})
    oldBulletins += std::string(line) + "\r\n";
  const struct {
    int kind;
    std::string list, old;
  } cases[] = {
      {kDoors, doors, oldDoors},
      {kConferences, cnames, oldConfs},
      {kDirectories, dirs, oldDirs},
      {kBulletins, bulletins, oldBulletins},
      {kScripts, bulletins, " 5\r\n" + oldBulletins.substr(4)},
  };
  for (const auto& c : cases) {
    const KindInfo& kind = *kindInfo(c.kind);
    SCOPED_TRACE(kind.cliName);
    dir.write("LIST", c.list);
    dir.write("OLD", c.old);
    std::string summary;
    const std::string expected = refreshedInMemory(kind, "LIST", "OLD", summary);
    EXPECT_EQ(
        cli({"convert", "--kind", std::string(kind.cliName), "LIST", "--keep-descriptions", "OLD", "-o", "conv", "-v"}),
        0)
        << err.str();
    EXPECT_EQ(err.str(), summary);
    EXPECT_TRUE(dir.read("conv") == expected) << testing::PrintToString(dir.read("conv").substr(0, 200));
    EXPECT_EQ(cli({"convert", "--kind", std::string(kind.cliName), "LIST", "--keep-descriptions", "OLD", "-o", "-"}),
              0);
    EXPECT_TRUE(out.str() == expected);
    // OLD replaced by its own refresh.
    EXPECT_EQ(cli({"convert", "--kind", std::string(kind.cliName), "LIST", "--keep-descriptions", "OLD", "-o", "OLD"}),
              0);
    EXPECT_TRUE(dir.read("OLD") == expected);
    EXPECT_EQ(hiddenFiles(), 0u);
  }
}

}  // namespace
}  // namespace talvor
