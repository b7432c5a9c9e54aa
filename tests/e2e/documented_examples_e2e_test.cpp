// The command-line examples of README.md and of the manual page, run by the
// shell as they are printed (the manual's example system /bbs is a scratch
// directory, and its installed program the one built), on the demo system:
// every one works, and the cron lines run a second time leave every file
// as it was: the same inode and modification time.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "e2e_support.h"
#include "support/list_entries.h"
#include "support/text_lines.h"

namespace talvor::e2e {
namespace {

namespace fs = std::filesystem;

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using test::linesOf;
using test::replaceAll;

// README's commands: its indented lines that start with "talvor ".
std::vector<std::string> readmeExamples() {
  const char* src = std::getenv("TALVOR_SOURCE_DIR");
  std::vector<std::string> examples;
  for (const std::string& line : linesOf(readText(std::string(src != nullptr ? src : ".") + "/README.md")))
    if (line.rfind("    talvor ", 0) == 0) examples.push_back(line.substr(4));
  return examples;
}

// The manual's examples: the lines between .nf and .fi of EXAMPLES, as man
// prints them (roff's \- is a plain minus).
std::vector<std::string> manualExamples() {
  const char* manual = std::getenv("TALVOR_MANUAL");
  std::vector<std::string> examples;
  bool inExamples = false, inBlock = false;
  for (std::string line : linesOf(readText(manual != nullptr ? manual : ""))) {
    if (line.rfind(".SH", 0) == 0) inExamples = line == ".SH EXAMPLES";
    if (!inExamples) continue;
    if (line == ".nf" || line == ".fi") {
      inBlock = line == ".nf";
      continue;
    }
    if (!inBlock) continue;
    replaceAll(line, "\\-", "-");
    examples.push_back(line);
  }
  return examples;
}

// Each file of a folder tree: its inode and modification time. (A folder's
// own time changes with the new version a save makes beside a file before
// it finds the bytes unchanged.)
using Stamps = std::map<std::string, std::pair<ino_t, std::pair<long, long>>>;
Stamps stampsOf(const std::string& folder) {
  Stamps stamps;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_directory()) continue;
    struct stat st = {};
    ::lstat(e.path().c_str(), &st);
    stamps[e.path().string()] = {st.st_ino, {st.st_mtim.tv_sec, st.st_mtim.tv_nsec}};
  }
  return stamps;
}

class DocumentedExamples : public TalvorTest {
 protected:
  void SetUp() override {
    TalvorTest::SetUp();
    fs::create_symlink(talvorBinary(), tools.file("talvor"));
  }

  // Runs one example line with /bin/sh in folder, as cron does: an almost
  // empty environment (talvor on its PATH, as installed), no terminal.
  int run(const std::string& line, const std::string& folder) {
    tools.write("example.sh", line + "\n");
    return runCommand("cd '" + folder + "' && env -i PATH=" + tools.path() + ":/usr/bin:/bin /bin/sh " +
                          tools.file("example.sh") + " </dev/null",
                      &output);
  }

  test::TempDir tools;  // the program and the script, outside the system's folders
  std::string output;
};

using test::door;
using test::dosLines;

TEST_F(DocumentedExamples, ReadmeCommandsKeepTheMenusAndChangeNothingWhenNothingChanged) {
  const std::vector<std::string> examples = readmeExamples();
  ASSERT_EQ(examples.size(), 6u);
  // The first run, before Ripdoors exists.
  ASSERT_EQ(examples[0].rfind("talvor convert ", 0), 0u) << examples[0];
  ASSERT_EQ(run(examples[0], dir.path()), 0) << examples[0] << "\n" << output;
  EXPECT_EQ(output, "");
  EXPECT_EQ(dir.read("Ripdoors"), dosLines({" 1", door("BLACKJCK", "", 1), door("LORD", "", 3), door("ONELINER", "", 5),
                                            door("TRADEWAR", "", 2)}));
  // The operator describes two doors and sets the BBS name.
  dir.write("Ripdoors", dosLines({" 1", door("BLACKJCK", "Card Games", 1), door("LORD", "Legend", 3),
                                  door("ONELINER", "", 5), door("TRADEWAR", "", 2)}));
  dir.write("ripcfg.cfg", "Night Owl BBS\r\n");
  for (const std::string& line : examples) {
    EXPECT_EQ(run(line, dir.path()), 0) << line << "\n" << output;
    EXPECT_EQ(output, "") << line;
  }
  for (const char* made : {"DoorsR", "DoorsG", "Doors", "doors-1.png", "Doors10R.SPA", "Doors10G.SPA", "Doors10.SPA",
                           "Doors20R.SPA", "Doors20G.SPA", "Doors20.SPA", "doors-ansi.png"})
    EXPECT_TRUE(dir.exists(made)) << made;
  EXPECT_NE(dir.read("DoorsR").find("<>Night Owl BBS Doors Menu 1-1<>"), std::string::npos);
  // Level 10: the two doors described, and not TRADEWAR (level 20).
  EXPECT_NE(dir.read("Doors10R.SPA").find("<>Legend<>N^M3^M"), std::string::npos);
  EXPECT_EQ(dir.read("Doors10G.SPA").find("2  "), std::string::npos);

  // cron again, nothing changed since: nothing is written.
  const Stamps before = stampsOf(dir.path());
  for (const std::string& line : examples) EXPECT_EQ(run(line, dir.path()), 0) << line << "\n" << output;
  EXPECT_EQ(stampsOf(dir.path()), before);
}

TEST_F(DocumentedExamples, ManualExamplesRunAsPrinted) {
  const std::vector<std::string> examples = manualExamples();
  ASSERT_EQ(examples.size(), 4u);
  // The crontab line: five time fields, then the command, which names the
  // installed program (cron's PATH may not hold it).
  std::string command = examples[0];
  for (int field = 0; field < 5; ++field) command.erase(0, command.find(' ') + 1);
  const std::string installed =
      command.substr(command.find("&& ") + 3, command.find(" convert") - command.find("&& ") - 3);
  ASSERT_EQ(installed.front(), '/') << command;
  ASSERT_EQ(installed.substr(installed.size() - 11), "/bin/talvor") << command;
  replaceAll(command, installed, talvorBinary());
  replaceAll(command, "/bbs/", dir.path() + "/bbs/");
  fs::create_directories(dir.file("bbs/pcb"));
  fs::copy_file(dir.file("CNAMES"), dir.file("bbs/pcb/CNAMES"));
  dir.write("bbs/pcb/ripcfg.cfg", "Night Owl BBS\r\n");
  for (int night = 1; night <= 2; ++night) {
    SCOPED_TRACE("night " + std::to_string(night));
    const Stamps before = stampsOf(dir.file("bbs"));
    // As cron runs it: without talvor on the PATH.
    ASSERT_EQ(runCommand("env -i PATH=/usr/bin:/bin /bin/sh -c '" + command + "' </dev/null", &output), 0)
        << command << "\n"
        << output;
    EXPECT_EQ(output, "");
    if (night == 2) {
      EXPECT_EQ(stampsOf(dir.file("bbs")), before);
    }
  }
  EXPECT_NE(dir.read("bbs/pcb/CnfnR").find("<>Retro Computing<>N^M4^M"), std::string::npos);
  EXPECT_NE(dir.read("bbs/pcb/Ripconfs").find("Programmers Corner"), std::string::npos);
  EXPECT_TRUE(dir.exists("bbs/pcb/CnfnG"));
  EXPECT_TRUE(dir.exists("bbs/pcb/Cnfn"));

  // The conference menu straight from CNAMES.
  ASSERT_EQ(run(examples[1], dir.path()), 0) << examples[1] << "\n" << output;
  EXPECT_EQ(output, "");
  EXPECT_NE(dir.read("CnfnR").find("<>Night Owl Conferences 1-1<>"), std::string::npos);
  EXPECT_NE(dir.read("CnfnR").find("<>Retro Computing<>N^M4^M"), std::string::npos);
  EXPECT_EQ(dir.read("CnfnR").find("Sysop Lounge"), std::string::npos);  // level 100

  // A menu set for every level, in Spanish, and the ANSI menu of level 20 drawn.
  for (std::size_t i : {2u, 3u}) {
    ASSERT_EQ(run(examples[i], dir.path()), 0) << examples[i] << "\n" << output;
    EXPECT_EQ(output, "");
  }
  for (const char* level : {"0", "10", "20", "100"})
    for (const char* version : {"R", "G", ""})
      EXPECT_TRUE(dir.exists(std::string("Cnfn") + level + version + ".SPA")) << level << version;
  EXPECT_NE(dir.read("Cnfn20R.SPA").find("<>Retro Computing<>N^M4^M"), std::string::npos);
  EXPECT_EQ(dir.read("Cnfn10R.SPA").find("Retro Computing"), std::string::npos);
  EXPECT_TRUE(dir.exists("cnfn20.png"));
}

}  // namespace
}  // namespace talvor::e2e
