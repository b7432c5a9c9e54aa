// talvor board on a hand-made board: PCBOARD.DAT, a CNAMES of conferences
// whose DOS paths are in another case than the disk's (a menu new there is
// named in the case CNAMES gives it), a doors list shared
// by two conferences with a level copy beside it, and a menu made by hand.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "base/file_io.h"
#include "base/text_helpers.h"
#include "cli_fixture.h"
#include "lists/pcboard_dat.h"
#include "rip/board_plan.h"
#include "support/list_entries.h"

namespace talvor {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// PCBOARD.DAT with the lines the board reads, every other line "0".
std::string pcboardDatText() {
  std::vector<std::string> lines(kPcboardDatLastLine, "0");
  lines[0] = kPcboardDatVersion15;
  lines[23] = "C:\\PCB\\HELP\\";
  lines[30] = "C:\\PCB\\CNAMES";
  lines[41] = "";  // no conference join menu
  lines[48] = "";  // no PCBML.DAT: the default language only
  lines[93] = "Owl BBS";
  lines[107] = "3";
  return test::dosLines(lines);
}

// A conference's 33 lines with a doors menu and its list, nothing else.
void appendConference(std::vector<std::string>& lines, const std::string& name, const std::string& doorsMenu,
                      const std::string& doorsList) {
  std::vector<std::string> record(33, "");
  record[0] = name;
  record[19] = "-1";
  record[20] = doorsMenu;
  record[21] = doorsList;
  lines.insert(lines.end(), record.begin(), record.end());
}

std::string doorLine(const std::string& name, int level) {
  return name + ",," + std::to_string(level) + ",0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n";
}

std::string described(const std::string& name, const std::string& description, int n) {
  return padTo(name, 9) + padTo(description, 22) + " " + std::to_string(n) + "\r\n";
}

// A file's inode and modification time.
std::pair<ino_t, timespec> stampOf(const std::string& path) {
  struct stat st = {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return {st.st_ino, st.st_mtim};
}

class BoardCommand : public CliFixture {
 protected:
  void SetUp() override {
    root = fs::canonical(dir.path()).string() + "/dos/PCB";
    for (const char* folder : {"Help", "Gen", "Main", "Games"}) fs::create_directories(root + "/" + folder);
    put("PCBOARD.DAT", pcboardDatText());
    put("Main/DOORS.LST", doorLine("BLACKJCK", 10) + doorLine("TRADEWAR", 20) + doorLine("NEWDOOR", 0));
    put("Main/DOORS20.LST", doorLine("TRADEWAR", 20) + doorLine("LORD", 20));
    put("Gen/DOORSG", "made by hand\r\n");
    std::vector<std::string> cnames;
    appendConference(cnames, "Main Board", "C:\\PCB\\GEN\\DOORS", "C:\\PCB\\MAIN\\DOORS.LST");
    appendConference(cnames, "Games", "c:\\pcb\\games\\doors", "c:\\pcb\\main\\doors.lst");
    appendConference(cnames, "Chat", "", "");
    appendConference(cnames, "", "", "");  // an unused number
    put("CNAMES", test::dosLines(cnames));
    // The descriptions typed for the doors, and one door gone since.
    const std::string state = root + "/talvor";
    doorsConverted = convertedFileFor(state, root + "/Main/DOORS.LST", kDoors);
    levelConverted = convertedFileFor(state, root + "/Main/DOORS20.LST", kDoors);
    fs::create_directories(fs::path(doorsConverted).parent_path());
    fs::create_directories(fs::path(levelConverted).parent_path());
    writeFileAt(doorsConverted, " 1\r\n" + described("BLACKJCK", "Card Games", 1) +
                                    described("TRADEWAR", "Trade Wars", 2) + described("OLDDOOR", "Gone", 3));
    writeFileAt(levelConverted, " 1\r\n" + described("LORD", "Legend", 2) + described("TRADEWAR", "Trade Wars", 1));
  }

  void put(const std::string& name, const std::string& bytes) const { writeFileAt(root + "/" + name, bytes); }
  static void writeFileAt(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  Args board(Args more = {}) const {
    Args args = {"board", root + "/PCBOARD.DAT"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  // Every file under the board with its inode and modification time.
  std::map<std::string, std::pair<ino_t, timespec>> stamps() const {
    std::map<std::string, std::pair<ino_t, timespec>> all;
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file()) all[e.path().string()] = stampOf(e.path().string());
    return all;
  }
  // make-rip's menus of the converted file: the bytes of NAMER, NAMEG, NAME.
  std::string madeByMakeRip(const std::string& converted, const std::string& name) {
    EXPECT_EQ(cli({"make-rip", converted, "-o", name, "--bbs", "Owl BBS", "--text-menus"}), 0) << err.str();
    return readWholeFile(dir.file(name));
  }

  std::string root, doorsConverted, levelConverted;
};

TEST_F(BoardCommand, MakesEveryMenuAsMakeRipDoesAndLeavesTheHandMadeOneAlone) {
  ASSERT_EQ(cli(board({"--text-menus"})), 1) << err.str();
  const std::string errors = err.str();
  EXPECT_NE(errors.find("talvor: board: no --map given: taking --map 'C:\\PCB=" + root + "'"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("talvor: " + root + "/Gen/DOORSG: left alone: made or edited by hand"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("NEWDOOR"), std::string::npos) << "the new door is reported: " << errors;
  EXPECT_EQ(readWholeFile(root + "/Gen/DOORSG"), "made by hand\r\n");
  // The refreshed converted file keeps the descriptions, drops the gone door.
  const std::string converted = readWholeFile(doorsConverted);
  EXPECT_NE(converted.find("Card Games"), std::string::npos);
  EXPECT_EQ(converted.find("OLDDOOR"), std::string::npos);
  EXPECT_NE(converted.find("NEWDOOR"), std::string::npos);

  const std::string fromDoors = madeByMakeRip(doorsConverted, "DOORSR");
  const std::string fromLevel = madeByMakeRip(levelConverted, "LEVELR");
  EXPECT_EQ(readWholeFile(root + "/Gen/DOORSR"), fromDoors);
  EXPECT_EQ(readWholeFile(root + "/Gen/DOORS"), readWholeFile(dir.file("DOORS")));
  EXPECT_EQ(readWholeFile(root + "/Games/doorsg"), readWholeFile(dir.file("DOORSG")));
  // Level 20's menus come from its own copy of the list.
  EXPECT_EQ(readWholeFile(root + "/Gen/DOORS20R"), fromLevel);
  EXPECT_EQ(readWholeFile(root + "/Games/doors20r"), fromLevel);
  EXPECT_NE(fromLevel, fromDoors);
}

TEST_F(BoardCommand, SecondRunChangesNothing) {
  ASSERT_EQ(cli(board({"--text-menus"})), 1) << err.str();
  ASSERT_TRUE(fs::exists(root + "/Games/doorsr"));
  const auto before = stamps();
  ASSERT_EQ(cli(board({"--text-menus"})), 1) << err.str();
  const auto after = stamps();
  ASSERT_EQ(before.size(), after.size());
  for (const auto& [path, stamp] : before) {
    const auto& now = after.at(path);
    EXPECT_EQ(now.first, stamp.first) << path;
    EXPECT_EQ(now.second.tv_sec, stamp.second.tv_sec) << path;
    EXPECT_EQ(now.second.tv_nsec, stamp.second.tv_nsec) << path;
  }
  EXPECT_NE(err.str().find("left alone: made or edited by hand"), std::string::npos) << err.str();
}

TEST_F(BoardCommand, DryRunWritesNothingAndSaysWhatWouldBe) {
  const auto before = stamps();
  ASSERT_EQ(cli(board({"--text-menus", "--dry-run", "--map", "C:=" + fs::path(root).parent_path().string()})), 1)
      << err.str();
  EXPECT_EQ(stamps().size(), before.size());
  EXPECT_FALSE(fs::exists(root + "/talvor/written-files"));
  const std::string plan = out.str();
  EXPECT_NE(plan.find(root + "/Gen/DOORSR new"), std::string::npos) << plan;
  EXPECT_NE(plan.find(root + "/Gen/DOORSG left alone (hand-made)"), std::string::npos) << plan;
  EXPECT_NE(plan.find("list " + root + "/Main/DOORS.LST -> " + doorsConverted), std::string::npos) << plan;
  // After a real run, the dry run finds everything unchanged.
  ASSERT_EQ(cli(board({"--text-menus"})), 1) << err.str();
  ASSERT_EQ(cli(board({"--text-menus", "--dry-run"})), 1) << err.str();
  EXPECT_NE(out.str().find(root + "/Games/doors20r unchanged"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find(" new\n"), std::string::npos) << out.str();
}

// A first run, PCBOARD.DAT named from its own folder: no state folder yet,
// so the lists are converted without descriptions and no menu is made.
TEST_F(BoardCommand, AFirstRunConvertsTheListsAndSaysTheyNeedDescriptions) {
  fs::remove_all(root + "/talvor");
  const test::ChangeDirectory here(root);
  ASSERT_EQ(cli({"board", "PCBOARD.DAT"}), 0) << err.str();
  EXPECT_NE(err.str().find("talvor: " + root + "/Main/DOORS.LST: no descriptions entered in " + doorsConverted),
            std::string::npos)
      << err.str();
  EXPECT_NE(readWholeFile(doorsConverted).find("NEWDOOR"), std::string::npos);
  EXPECT_TRUE(fs::exists(levelConverted));
  EXPECT_FALSE(fs::exists(root + "/Gen/DOORSR"));
  EXPECT_TRUE(fs::exists(root + "/talvor/written-files"));
}

TEST_F(BoardCommand, ConferenceErrorsAreReportedAndTheRestIsMade) {
  std::vector<std::string> cnames;
  appendConference(cnames, "Main Board", "C:\\PCB\\GEN\\DOORS", "C:\\PCB\\MAIN\\MISSING.LST");
  appendConference(cnames, "Games", "c:\\pcb\\games\\doors", "c:\\pcb\\main\\doors.lst");
  appendConference(cnames, "Chat", "", "");
  appendConference(cnames, "", "", "");
  put("CNAMES", test::dosLines(cnames));
  ASSERT_EQ(cli(board()), 1) << err.str();
  EXPECT_NE(err.str().find("talvor: CNAMES: line 22: "), std::string::npos) << err.str();
  EXPECT_TRUE(fs::exists(root + "/Games/doorsr"));
  EXPECT_FALSE(fs::exists(root + "/Gen/DOORSR"));
}

TEST_F(BoardCommand, BadUsageIsExitTwo) {
  const std::pair<Args, std::string> cases[] = {
      {board({"--map", "C:\\PCB"}), "--map C:\\PCB: "},
      {board({"--map"}), "--map needs a value"},
  };
  for (const auto& [args, message] : cases) {
    EXPECT_EQ(cli(args), 2) << args.back();
    EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
  }
  // No help files' folder to guess from.
  fs::remove(root + "/Help");
  EXPECT_EQ(cli(board()), 2);
  EXPECT_NE(err.str().find("give --map DOS=DIR"), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(root + "/talvor/written-files"));
}

}  // namespace
}  // namespace talvor
