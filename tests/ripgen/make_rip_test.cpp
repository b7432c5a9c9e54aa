/*
 * Runs makeRipCommand with answers queued in a ScriptedOperator, then checks the log of tones,
 * prompts, boxes and focus, the files in a temporary directory and the state of the application. A
 * test loads a list and queues its answers in the order the prompts come: file name, overwrite
 * answer if that file exists, BBS name. Tests that run the command more than once take the log
 * after each run, so that the next comparison begins at that run's first click. The menu text is
 * looked at only in its first lines and its title.
 */
#include "ripgen/make_rip.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "shell/app.h"
#include "shell/state/text_helpers.h"
#include "support/child_process.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using test::ScriptedOperator;
using Log = std::vector<std::string>;

// Lines as ScriptedOperator logs them. Many tests compare the log of a whole run, so one extra
// tone or box fails them.
const std::string kClick = "tone click";
const std::string kWarning = "tone warning";
const std::string kBusyOpen = "busy open \"Creating RIP Menu...\"";
const std::string kBusyClose = "busy close";

std::string fileNamePrompt(const std::string& defaultName) {
  return "input \"Enter Filename to Save to\" title \"Save file As\" default \"" + defaultName + "\" path";
}
std::string bbsNamePrompt(const std::string& defaultName) {
  return "input \"Enter the Name of your BBS\" title \"BBS Name\" default \"" + defaultName + "\"";
}
std::string okBox(const std::string& text) { return "message \"" + text + "\" title \"\" ok"; }
const std::string kNoDescriptions = okBox("No Descriptions entered. Enter a description(s) to continue");
const std::string kOverwrite = "message \"File Exists. Overwrite?\" title \"WARNING\" yes/no";

// An empty description is still padded to its 22 columns, so the number stays at column 33.
std::string door(const std::string& name, const std::string& description, int number) {
  return padTo(name, 9) + padTo(description, 22) + " " + std::to_string(number);
}

std::vector<std::string> threeDoors() {
  return {door("CARDS", "Card Games", 1), door("CHESS", "Chess", 2), door("TRADE", "Trade Wars", 3)};
}

// Every test works in its own current directory, where ripcfg.cfg lives.
class MakeRip : public ::testing::Test {
 protected:
  // dir is declared before cd_ and op before app, because these arguments need them already built.
  MakeRip() : cd_(dir.path()), app(op) {}

  void load(int fileType, std::vector<std::string> entries) {
    app.state.FileType = fileType;
    app.main.showListFor(fileType);
    app.main.listFor(fileType).assign(std::move(entries));
  }

  // Names in the directory, sorted; hidden ones too (a temporary file left
  // behind would show here).
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempDir dir;

 private:
  test::ChangeDirectory cd_;

 protected:
  ScriptedOperator op;
  App app;
};

// With no list loaded the command stops after the click, without a warning; a list that is loaded
// but empty gets one in the next test. Focus starts on the main window so that the move to De
// shows.
TEST_F(MakeRip, NothingLoadedOnlyClicksAndFocusesDe) {
  app.main.focus = FocusTarget::MainWindow;
  makeRipCommand(app);
  EXPECT_EQ(op.log(), Log({kClick, "focus de"}));
  EXPECT_EQ(app.main.focus, FocusTarget::De);
  EXPECT_TRUE(files().empty());
}

// Names or numbers alone do not count as labels: bulletins as read have bare names, and these
// doors have only a name and a number. The second click follows the message box.
TEST_F(MakeRip, ListsWithoutALabelAreRefused) {
  struct Row {
    const char* what;
    int fileType;
    std::vector<std::string> entries;
  };
  const Row table[] = {
      {"empty doors list", 1, {}},
      {"doors with numbers but no descriptions", 1, {door("CARDS", "", 1), door("CHESS", "", 2)}},
      {"conferences without names", 2, {padTo("", 22) + " 0"}},
      {"bulletins as read", 4, {"NEWS", "RULES"}},
      {"empty script list", 5, {}},
  };
  for (const Row& r : table) {
    load(r.fileType, r.entries);
    app.main.focus = FocusTarget::MainWindow;
    makeRipCommand(app);
    EXPECT_EQ(op.takeLog(), Log({kClick, kWarning, kNoDescriptions, kClick})) << r.what;
    EXPECT_EQ(app.main.focus, FocusTarget::MainWindow) << r.what;  // not moved
  }
  EXPECT_TRUE(files().empty());
}

// The kind of list decides the default file name and where focus ends: de for doors, conferences
// and directories, de4 for bulletins and scripts. The script list has one description among three
// entries, which is enough to go on, and the entries without one still move the animation.
TEST_F(MakeRip, PromptsDefaultsAndFocusOfEachKind) {
  struct Row {
    int fileType;
    const char* defaultName;
    const char* focus;
    std::vector<std::string> entries;
  };
  const Row table[] = {
      {1, "DoorsR", "focus de", threeDoors()},
      {2, "CnfnR", "focus de", {padTo("Main Board", 22) + " 0", padTo("Sysops", 22) + " 1", padTo("Users", 22) + " 2"}},
      {3, "DirsR", "focus de", {padTo("Uploads", 36) + " 1", padTo("Games", 36) + " 2", padTo("Utils", 36) + " 3"}},
      {4, "BltR", "focus de4", {padTo("NEWS", 9) + "News", "RULES", padTo("EVENTS", 9) + "Events"}},
      {5, "ScriptR", "focus de4", {padTo("NEWUSER", 9) + "New Users", "SURVEY", "VOTE"}},
  };
  dir.write("ripcfg.cfg", "Sample BBS\r\n");
  for (const Row& r : table) {
    load(r.fileType, r.entries);
    // Each run's frames start at 1; without this the second run would show 4 5 6.
    app.state.BusyIndex = 0;
    op.answerInput(r.defaultName).answerInput("Sample BBS");
    makeRipCommand(app);
    EXPECT_EQ(op.takeLog(), Log({kClick, fileNamePrompt(r.defaultName), bbsNamePrompt("Sample BBS"), kBusyOpen,
                                 "busy frames 1 2 3", kBusyClose, okBox(std::string(r.defaultName) + " Created "),
                                 kClick, r.focus}))
        << r.fileType;
    EXPECT_TRUE(dir.exists(r.defaultName)) << r.defaultName;
    EXPECT_EQ(app.state.CurrentFile, r.defaultName);
    EXPECT_FALSE(app.busy.open);
  }
  // Frames are kept when the log is taken, so this counts all runs: five kinds with three entries
  // each.
  EXPECT_EQ(op.framesShown().size(), 15u);
}

// Frames go from 1 to 10 and back to 1, never to 0: after 7, five entries show 8, 9, 10, 1 and 2.
// BusyIndex is left at the last frame shown.
TEST_F(MakeRip, TheAnimationGoesOnWhereItStoodAndTicksOncePerEntry) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 5; ++i) entries.push_back(door("D" + std::to_string(i), "Door", i));
  load(1, entries);
  app.state.BusyIndex = 7;
  op.answerInput("DoorsR").answerInput("BBS");
  makeRipCommand(app);
  EXPECT_EQ(op.framesShown(), std::vector<int>({8, 9, 10, 1, 2}));
  EXPECT_EQ(app.state.BusyIndex, 2);
}

// An empty answer cancels, and the run stops at that prompt. A file name of blanks gets further:
// the BBS name is still asked, and then the run ends without a message.
TEST_F(MakeRip, QuietExitsWriteNothing) {
  struct Row {
    const char* what;
    std::vector<std::string> answers;
    Log log;
  };
  const Row table[] = {
      {"file name cancelled", {""}, {kClick, fileNamePrompt("DoorsR"), "focus de"}},
      {"BBS name cancelled", {"DoorsR", ""}, {kClick, fileNamePrompt("DoorsR"), bbsNamePrompt(""), "focus de"}},
      {"file name of blanks", {"   ", "Sample BBS"}, {kClick, fileNamePrompt("DoorsR"), bbsNamePrompt(""), "focus de"}},
  };
  load(1, threeDoors());
  for (const Row& r : table) {
    for (const auto& a : r.answers) op.answerInput(a);
    makeRipCommand(app);
    EXPECT_EQ(op.takeLog(), r.log) << r.what;
    EXPECT_TRUE(files().empty()) << r.what;
    EXPECT_EQ(app.state.CurrentFile, "") << r.what;
  }
}

TEST_F(MakeRip, DefaultBbsNameIsTheFirstLineOfRipcfg) {
  struct Row {
    const char* what;
    bool present;
    std::string content;
    std::string offered;
  };
  const Row table[] = {
      {"missing", false, "", ""},
      {"empty", true, "", ""},
      {"two lines", true, "Sample BBS\r\nSecond Line\r\n", "Sample BBS"},
      {"no line end, blanks kept", true, "  Spaced BBS  ", "  Spaced BBS  "},
  };
  load(1, threeDoors());
  for (const Row& r : table) {
    // Clears the file of the row before; removing a file that is not there is no error.
    std::filesystem::remove(dir.file("ripcfg.cfg"));
    if (r.present) dir.write("ripcfg.cfg", r.content);
    // Cancelling at the BBS name keeps DoorsR from being written, which would bring an overwrite
    // question into the next row.
    op.answerInput("DoorsR").answerInput("");
    makeRipCommand(app);
    EXPECT_EQ(op.takeLog(), Log({kClick, fileNamePrompt("DoorsR"), bbsNamePrompt(r.offered), "focus de"})) << r.what;
  }
}

TEST_F(MakeRip, AHugeRipcfgIsReadOnlyToItsFirstLine) {
  // 100 GB without another line end (a sparse file: no disk is used).
  dir.write("ripcfg.cfg", "Big BBS\r\n");
  // The added bytes read as zeros, so no second line end follows, and reading the whole file into
  // memory would take 100 GB.
  ASSERT_EQ(::truncate(dir.file("ripcfg.cfg").c_str(), 100LL << 30), 0);
  load(1, threeDoors());
  // In a child process, so that running out of memory would not end the test program. Entry 2 of
  // the log is the BBS name prompt, after the click and the file name prompt.
  const auto result = test::runInChild([this] {
    op.answerInput("DoorsR").answerInput("");
    makeRipCommand(app);
    return op.takeLog().at(2);
  });
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.output, bbsNamePrompt("Big BBS"));
}

// The cut counts the typed characters, before the rest of the title is added: U is the 21st
// letter. Blanks at both ends stay, so three stand before Doors, two typed and one that separates.
TEST_F(MakeRip, BbsNameIsCutTo21CharactersAsTyped) {
  struct Row {
    std::string typed, title;
  };
  const Row table[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "<>ABCDEFGHIJKLMNOPQRSTU Doors Menu 1-1<>\r\n"},
      {"  Sample BBS  ", "<>  Sample BBS   Doors Menu 1-1<>\r\n"},
  };
  load(1, threeDoors());
  for (const Row& r : table) {
    op.answerInput("DoorsR");
    // The second row finds the file of the first, and the overwrite question comes between the two
    // names.
    if (dir.exists("DoorsR")) op.answerMessage(Answer::Yes);
    op.answerInput(r.typed);
    makeRipCommand(app);
    EXPECT_NE(dir.read("DoorsR").find("\r\n!|1U0K08AK0N0000" + r.title), std::string::npos) << r.typed;
  }
}

// The .RIP ending is dropped before the check, so DOORSR.RIP asks about DOORSR. No ends the run
// before the BBS name is asked.
TEST_F(MakeRip, AnExistingFileIsReplacedOnlyOnYes) {
  dir.write("DOORSR", "old menu\r\n");
  load(1, threeDoors());

  op.answerInput("DOORSR.RIP").answerMessage(Answer::No);
  makeRipCommand(app);
  EXPECT_EQ(op.takeLog(), Log({kClick, fileNamePrompt("DoorsR"), kWarning, kOverwrite, kClick, "focus de"}));
  EXPECT_EQ(dir.read("DOORSR"), "old menu\r\n");

  op.answerInput("DOORSR.RIP").answerMessage(Answer::Yes).answerInput("Sample BBS");
  makeRipCommand(app);
  EXPECT_EQ(op.takeLog(), Log({kClick, fileNamePrompt("DoorsR"), kWarning, kOverwrite, kClick, bbsNamePrompt(""),
                               kBusyOpen, "busy frames 1 2 3", kBusyClose, okBox("DOORSR Created "), kClick,
                               "focus de"}));
  // Eighteen bytes with the line ends: 7 for the colour, 8 for @POFF@ and 3 for the form feed.
  EXPECT_EQ(dir.read("DOORSR").substr(0, 18), "\x1b[30m\r\n@POFF@\r\n\f\r\n");
  EXPECT_EQ(files(), std::vector<std::string>({"DOORSR"}));
  EXPECT_EQ(app.state.CurrentFile, "DOORSR");
}

// Only a dot in the last part of the path begins an ending. Cutting menus.d/DOORSR at its last dot
// would leave just menus.
TEST_F(MakeRip, TheOutputNameKeepsDotsOfDirectories) {
  std::filesystem::create_directory(dir.file("menus.d"));
  load(1, threeDoors());
  struct Row {
    std::string answer, name, file;
  };
  const Row table[] = {
      {"menus.d/DOORSR", "menus.d/DOORSR", "menus.d/DOORSR"},
      {"menus.d/CONF.RIP", "menus.d/CONF", "menus.d/CONF"},
      {"./DOORSR", "./DOORSR", "DOORSR"},
  };
  for (const Row& r : table) {
    op.answerInput(r.answer).answerInput("BBS");
    makeRipCommand(app);
    const Log log = op.takeLog();
    // On a shorter log the unsigned size() - 3 would wrap round to a huge index, so the test stops
    // here.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 3], okBox(r.name + " Created ")) << r.answer;
    EXPECT_TRUE(dir.exists(r.file)) << r.answer;
    EXPECT_EQ(app.state.CurrentFile, r.name);
  }
  // The question concerns the file the answer names, not the folder.
  op.answerInput("menus.d/DOORSR.RIP").answerMessage(Answer::No);
  makeRipCommand(app);
  EXPECT_EQ(op.takeLog(), Log({kClick, fileNamePrompt("DoorsR"), kWarning, kOverwrite, kClick, "focus de"}));
}

// The busy window opens and closes without a frame, so the failure comes before the first entry.
// The message shows the answer without its trailing blanks but with .RIP, and then the file name
// is asked again.
TEST_F(MakeRip, AnInvalidPathIsReportedAndTheFileNameAskedAgain) {
  std::filesystem::create_directory(dir.file("menus"));
  load(4, {padTo("NEWS", 9) + "News"});
  struct Row {
    std::string answer, shown;
  };
  const Row table[] = {
      {"missing/BLTR", "missing/BLTR"},
      {"missing/BLTR.RIP   ", "missing/BLTR.RIP"},
      {"menus", "menus"},  // a directory where the file should be
      {"menus/", "menus/"},
  };
  for (const Row& r : table) {
    // The last, empty answer cancels the second file name prompt and so ends the run.
    op.answerInput(r.answer).answerInput("BBS").answerInput("");
    makeRipCommand(app);
    EXPECT_EQ(op.takeLog(), Log({kClick, fileNamePrompt("BltR"), bbsNamePrompt(""), kBusyOpen, kBusyClose,
                                 kWarning, okBox(r.shown + " Is invalid Path/File Name"), kClick,
                                 fileNamePrompt("BltR"), "focus de4"}))
        << r.answer;
    EXPECT_FALSE(app.busy.open);
  }
  EXPECT_EQ(files(), std::vector<std::string>({"menus"}));
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("menus")));

  // After the message a good answer goes through.
  op.answerInput("missing/BLTR").answerInput("BBS").answerInput("BLTR.RIP").answerInput("BBS");
  makeRipCommand(app);
  const Log log = op.takeLog();
  // The second round asks for both names again and opens the busy window anew.
  EXPECT_EQ(std::count(log.begin(), log.end(), kBusyOpen), 2);
  EXPECT_EQ(log[log.size() - 3], okBox("BLTR Created "));
  EXPECT_TRUE(dir.exists("BLTR"));
}

TEST_F(MakeRip, AFailedWriteLeavesTheOldMenuAndNoPartialFile) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 48; ++i) entries.push_back(door("D" + std::to_string(i), "Door Game", i));
  load(1, entries);
  dir.write("DOORSR", "old menu\r\n");

  // The file size limit makes the writes fail part way, for root as well.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Passing the limit raises SIGXFSZ, which ends the process by default. When it is ignored, the
  // write returns an error instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered, so it can be raised again afterwards. The 48 button lines take
  // about 37 bytes each, and with the heading the menu passes 2000.
  small.rlim_cur = 2000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  op.answerInput("DOORSR").answerMessage(Answer::Yes).answerInput("BBS").answerInput("");
  makeRipCommand(app);
  ::setrlimit(RLIMIT_FSIZE, &old);
  // Limit and handler hold for the whole process, so both are put back before the checks.
  std::signal(SIGXFSZ, oldHandler);

  const Log log = op.takeLog();
  // The file was made and written to before the failure.
  EXPECT_NE(std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("busy frames 1 2", 0) == 0; }),
            log.end());
  // A full disk is said as such: the name was good.
  EXPECT_NE(std::find(log.begin(), log.end(), okBox("Error!!!  Disk full")), log.end());
  EXPECT_EQ(log.back(), "focus de");
  EXPECT_EQ(dir.read("DOORSR"), "old menu\r\n");
  EXPECT_EQ(files(), std::vector<std::string>({"DOORSR"}));
  EXPECT_FALSE(app.busy.open);
}

}  // namespace
}  // namespace talvor
