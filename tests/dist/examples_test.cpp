// The installed examples: the crontab line run as written (as cron runs it)
// on a copy of the installed demo system, after what the file says to do
// before the first night; the service and timer running the same job; the
// demo system as scripts/make-demo.sh writes it. And talvor(5) installed as
// talvor(1) is, gzipped without a name or time.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_helpers.h"
#include "dist_support.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"

namespace talvor::dist {
namespace {

namespace fs = std::filesystem;

using test::linesOf;
using test::replaceAll;

// The lines of a unit file that set key ("ExecStart"), their values.
std::vector<std::string> settings(const std::string& unit, const std::string& key) {
  std::vector<std::string> values;
  for (const std::string& line : linesOf(unit))
    if (line.rfind(key + "=", 0) == 0) values.push_back(line.substr(key.size() + 1));
  return values;
}

// Each file of a folder: its inode and modification time.
using Stamps = std::map<std::string, std::pair<ino_t, std::pair<long, long>>>;
Stamps stampsOf(const std::string& folder) {
  Stamps stamps;
  for (const auto& e : fs::directory_iterator(folder)) {
    struct stat st = {};
    ::lstat(e.path().c_str(), &st);
    stamps[e.path().filename().string()] = {st.st_ino, {st.st_mtim.tv_sec, st.st_mtim.tv_nsec}};
  }
  return stamps;
}

// The crontab line of the examples: the commented line that starts with
// its time, and what it runs.
struct CrontabJob {
  std::string time;     // "15 4 * * *"
  std::string folder;   // of its cd
  std::string command;  // after the cd
};

class Examples : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string crontab = readFile(examples + "/crontab");
    std::vector<std::string> lines;
    for (const std::string& line : linesOf(crontab))
      if (line.size() > 2 && line.rfind("# ", 0) == 0 && line[2] >= '0' && line[2] <= '9') lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u) << crontab;
    std::string line = lines[0].substr(2);
    std::size_t at = 0;
    for (int field = 0; field < 5; ++field) at = line.find(' ', at) + 1;
    job.time = line.substr(0, at - 1);
    const std::string cd = line.substr(at);
    ASSERT_EQ(cd.rfind("cd ", 0), 0u) << line;
    const std::size_t end = cd.find(" && ");
    ASSERT_NE(end, std::string::npos) << line;
    job.folder = cd.substr(3, end - 3);
    job.command = cd.substr(end + 4);
    // The step before the first night: the line of the file that sets the BBS name.
    for (const std::string& l : linesOf(crontab))
      if (l.find("> ripcfg.cfg") != std::string::npos) setName = l.substr(l.find_first_not_of("# "));
    ASSERT_FALSE(setName.empty()) << crontab;

    fs::copy(examples + "/demo-board", board.file("pcb"), fs::copy_options::recursive);
  }

  // Runs line with /bin/sh as cron does: an almost empty environment and no
  // terminal. The installed program stands where the line names it.
  int cron(std::string line) {
    EXPECT_NE(line.find(installed), std::string::npos) << "the job names the installed program: " << line;
    replaceAll(line, installed, staged);
    return runShell("env -i PATH=/usr/bin:/bin /bin/sh -c " + shellWord(line) + " </dev/null", output);
  }
  // The crontab line's command, in the copy of the demo system.
  std::string crontabCommand() const { return "cd " + shellWord(board.file("pcb")) + " && " + job.command; }

  const std::string examples = installedPath("TALVOR_STAGE_EXAMPLES");
  const std::string installed = installedPath("TALVOR_INSTALLED_BINARY");
  const std::string staged = installedPath("TALVOR_STAGE_BINARY");
  CrontabJob job;
  std::string setName;
  test::TempDir board;
  std::string output;
};

std::string conference(const std::string& name, int n) { return padTo(name, 22) + " " + std::to_string(n) + "\r\n"; }

TEST_F(Examples, TheCrontabLineMakesTheMenusOfTheDemoSystemAndThenLeavesThemBe) {
  EXPECT_EQ(job.time, "15 4 * * *");
  ASSERT_EQ(runShell("cd " + shellWord(board.file("pcb")) + " && " + setName, output), 0) << setName << "\n" << output;
  EXPECT_EQ(board.read("pcb/ripcfg.cfg"), "Night Owl BBS\r\n");
  for (int night = 1; night <= 2; ++night) {
    SCOPED_TRACE("night " + std::to_string(night));
    const Stamps before = stampsOf(board.file("pcb"));
    ASSERT_EQ(cron(crontabCommand()), 0) << job.command << "\n" << output;
    EXPECT_EQ(output, "");
    if (night == 2) {
      EXPECT_EQ(stampsOf(board.file("pcb")), before);
    }
  }
  // The first night made the converted file, with the names of CNAMES.
  EXPECT_EQ(board.read("pcb/Ripconfs"), " 2\r\n" + conference("Main Board", 0) + conference("Programmers Corner", 1) +
                                            conference("Retro Computing", 4) + conference("Sysop Lounge", 2));
  const std::string rip = board.read("pcb/CnfnR");
  EXPECT_NE(rip.find("<>Night Owl BBS Conferences 1-1<>"), std::string::npos) << rip;
  EXPECT_NE(rip.find("<>Retro Computing<>N^M4^M"), std::string::npos);
  EXPECT_NE(board.read("pcb/CnfnG").find("Programmers Corner"), std::string::npos);
  EXPECT_NE(board.read("pcb/Cnfn").find("Sysop Lounge"), std::string::npos);
}

TEST_F(Examples, WithoutTheBbsNameTheJobStopsAsTheFileSays) {
  EXPECT_EQ(cron(crontabCommand()), 2) << output;
  EXPECT_NE(output.find("no BBS name"), std::string::npos) << output;
  EXPECT_FALSE(board.exists("pcb/CnfnR"));
}

TEST_F(Examples, TheServiceRunsTheCrontabJobInItsFolderAndTheTimerAtItsTime) {
  const std::string service = readFile(examples + "/talvor-menus.service");
  EXPECT_EQ(settings(service, "Type"), std::vector<std::string>({"oneshot"}));
  EXPECT_EQ(settings(service, "WorkingDirectory"), std::vector<std::string>({job.folder}));
  EXPECT_EQ(settings(service, "ReadWritePaths"), std::vector<std::string>({job.folder}));
  EXPECT_EQ(settings(service, "ProtectSystem"), std::vector<std::string>({"strict"}));
  // Its commands, one after the other, are the crontab line's.
  std::string commands;
  for (const std::string& c : settings(service, "ExecStart")) commands += (commands.empty() ? "" : " && ") + c;
  EXPECT_EQ(commands, job.command);

  const std::string timer = readFile(examples + "/talvor-menus.timer");
  std::istringstream time(job.time);
  int minute = -1, hour = -1;
  time >> minute >> hour;
  char at[32];
  std::snprintf(at, sizeof at, "*-*-* %02d:%02d:00", hour, minute);
  EXPECT_EQ(settings(timer, "OnCalendar"), std::vector<std::string>({at}));
  EXPECT_EQ(settings(timer, "Persistent"), std::vector<std::string>({"true"}));
  EXPECT_EQ(settings(timer, "WantedBy"), std::vector<std::string>({"timers.target"}));
}

TEST_F(Examples, TheDemoSystemIsWhatMakeDemoWrites) {
  test::TempDir made;
  const std::string source = installedPath("TALVOR_SOURCE_DIR");
  ASSERT_EQ(runShell(shellWord(source + "/scripts/make-demo.sh") + " " + shellWord(made.path()), output), 0) << output;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(made.path())) names.push_back(e.path().filename().string());
  ASSERT_FALSE(names.empty());
  std::vector<std::string> installedNames;
  for (const auto& e : fs::directory_iterator(examples + "/demo-board"))
    installedNames.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::sort(installedNames.begin(), installedNames.end());
  EXPECT_EQ(installedNames, names);
  for (const std::string& name : names) EXPECT_EQ(readFile(examples + "/demo-board/" + name), made.read(name)) << name;
  EXPECT_NE(made.read("DOORS.LST").find("\r\n"), std::string::npos);  // as DOS wrote it
}

TEST(ManualPages, TalvorFiveIsGzippedAsTalvorOneWithoutANameOrTime) {
  const std::string manuals = installedPath("TALVOR_STAGE_MANUALS");
  for (const char* page : {"/man1/talvor.1.gz", "/man5/talvor.5.gz"}) {
    SCOPED_TRACE(page);
    const std::string gz = readFile(manuals + page);
    ASSERT_GE(gz.size(), 10u);
    EXPECT_EQ(gz.substr(0, 3), std::string("\x1f\x8b\x08"));
    EXPECT_EQ(gz[3] & 0x08, 0) << "a file name in the header";
    EXPECT_EQ(gz.substr(4, 4), std::string(4, '\0')) << "a time in the header";
    EXPECT_EQ(gz[8], 2) << "not the best compression";
  }
  std::string page;
  ASSERT_EQ(runShell("gzip -dc " + shellWord(manuals + "/man5/talvor.5.gz"), page), 0);
  EXPECT_EQ(page.rfind(".TH TALVOR 5 ", 0), 0u) << page.substr(0, 80);
  EXPECT_NE(page.find(".BR talvor (1)"), std::string::npos);
  std::string one;
  ASSERT_EQ(runShell("gzip -dc " + shellWord(manuals + "/man1/talvor.1.gz"), one), 0);
  EXPECT_NE(one.find(".SH SEE ALSO\n.BR talvor (5)"), std::string::npos);
}

}  // namespace
}  // namespace talvor::dist
