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
#include "cli_fixture.h"
#include "lists/fixtures.h"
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

}  // namespace
}  // namespace talvor
