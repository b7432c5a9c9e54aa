/*
 * Runs makeRipCommand with a scripted operator and checks the log of clicks, prompts and messages
 * together with the files left behind. A test loads a list, queues answers in the order the
 * command asks for them, runs the command and then takes the log. The app, its directory and the
 * command's knowledge of which files this run wrote last for the whole test. A second run on the
 * same file name therefore asks no overwrite question unless the file was changed in between.
 */
#include "app/menus/make_rip.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>

#include "app/app.h"
#include "base/text_helpers.h"
#include "menu_command_test.h"
#include "support/child_process.h"
#include "support/file_size_limit.h"
#include "support/scripted_operator.h"
#include "support/table.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using test::ScriptedOperator;
using namespace test::menus;
// In the log this line parts the questions from the writing: a run that ends at a prompt must not
// contain it.
const std::string kBusyOpen = "busy open \"Creating RIP Menu...\"";

std::string fileNamePrompt(const std::string& defaultName) {
  return "input \"Enter Filename to Save to\" title \"Save file As\" default \"" + defaultName + "\" path";
}
const std::string kNoDescriptions = okBox("No Descriptions entered. Enter a description(s) to continue");

// Three entries, because the animation ticks once per entry: the logs below expect exactly "busy
// frames 1 2 3".
std::vector<std::string> threeDoors() {
  return {door("CARDS", "Card Games", 1), door("CHESS", "Chess", 2), door("TRADE", "Trade Wars", 3)};
}

// Every test works in its own current directory, where ripcfg.cfg lives.
class MakeRip : public test::menus::MenuCommandTest {
 protected:
  // The message after a menu was made: its name, then where the file went.
  std::string createdBox(const std::string& name, const std::string& file) const {
    // The doubled backslashes are meant: the log shows a line break as the visible characters
    // \r\n, not as control characters. Name and file are separate because they can differ, as with
    // the answer "./DOORSR".
    return okBox(name + " Created \\r\\n" + dir.path() + "/" + file);
  }
  std::string createdBox(const std::string& name) const { return createdBox(name, name); }
  // The question before an existing file is replaced: it names the file by
  // its full path and defaults to No.
  std::string overwrite(const std::string& file) const {
    return "message \"File Exists. Overwrite?\\r\\n" + dir.path() + "/" + file +
           "\" title \"WARNING\" yes/no default no";
  }
};

// With nothing loaded the command ends without a warning, yet it still moves the focus from the
// main window to De. A list that is loaded but refused leaves the focus alone, as the next test
// shows.
TEST_F(MakeRip, NothingLoadedOnlyClicksAndFocusesDe) {
  app.main.focus = FocusTarget::MainWindow;
  makeRipCommand(app);
  EXPECT_EQ(op.log(), Log({kClick, "focus de"}));
  EXPECT_EQ(app.main.focus, FocusTarget::De);
  EXPECT_TRUE(files().empty());
}

TEST_F(MakeRip, ListsWithoutALabelAreRefused) {
  // A row is refused either because it has no entries or because the description part of its
  // entries is blank. Names and numbers do not count: "CARDS" with number 1 and no description is
  // still refused.
  const std::tuple<ListKind, std::vector<std::string>> table[] = {
      {kDoors, {}},
      {kDoors, {door("CARDS", "", 1), door("CHESS", "", 2)}},  // doors with numbers but no descriptions
      {kConferences, {padTo("", 22) + " 0"}},                  // conferences without names
      {kBulletins, {"NEWS", "RULES"}},                         // bulletins as read
      {kScripts, {}},
  };
  // The rows share one app, so each loads its own list and sets the focus again. Otherwise a focus
  // moved by an earlier row could hide or fake a failure.
  test::forEachCase(table, [this](const auto& row) {
    const auto& [fileType, entries] = row;
    load(fileType, entries);
    app.main.focus = FocusTarget::MainWindow;
    makeRipCommand(app);
    EXPECT_EQ(op.takeLog(), Log({kClick, kWarning, kNoDescriptions, kClick}));
    EXPECT_EQ(app.main.focus, FocusTarget::MainWindow);  // not moved
  });
  EXPECT_TRUE(files().empty());
}

TEST_F(MakeRip, PromptsDefaultsAndFocusOfEachKind) {
  // The kind and its list; the name offered and the focus after.
  using Row = test::Case<std::tuple<ListKind, std::vector<std::string>>, std::tuple<std::string, std::string>>;
  // The bulletins and scripts include entries without a description, such as "RULES" and "VOTE".
  // One described entry is enough to pass the refusal, and the others still count for the three
  // animation frames.
  const Row table[] = {
      {{kDoors, threeDoors()}, {"DoorsR", "focus de"}},
      {{kConferences, {padTo("Main Board", 22) + " 0", padTo("Sysops", 22) + " 1", padTo("Users", 22) + " 2"}},
       {"CnfnR", "focus de"}},
      {{kDirectories, {padTo("Uploads", 36) + " 1", padTo("Games", 36) + " 2", padTo("Utils", 36) + " 3"}},
       {"DirsR", "focus de"}},
      {{kBulletins, {padTo("NEWS", 9) + "News", "RULES", padTo("EVENTS", 9) + "Events"}}, {"BltR", "focus de4"}},
      {{kScripts, {padTo("NEWUSER", 9) + "New Users", "SURVEY", "VOTE"}}, {"ScriptR", "focus de4"}},
  };
  // The file ends its line with \r\n while the prompt below offers plain "Sample BBS", so the line
  // end must be dropped.
  dir.write("ripcfg.cfg", "Sample BBS\r\n");
  test::forEachCase(table, [this](const auto& input, const auto& expected) {
    const auto& [fileType, entries] = input;
    const auto& [defaultName, focus] = expected;
    load(fileType, entries);
    // The animation goes on from the index it last reached. Without this reset the second row
    // would show frames 4 5 6 instead of 1 2 3.
    app.busy.index = 0;
    op.answerInput(defaultName).answerInput("Sample BBS");
    makeRipCommand(app);
    // The order matters as much as the content: both questions come before the busy window opens,
    // and the window is closed before the message appears.
    EXPECT_EQ(op.takeLog(), Log({kClick, fileNamePrompt(defaultName), bbsNamePrompt("Sample BBS"), kBusyOpen,
                                 "busy frames 1 2 3", kBusyClose, createdBox(defaultName), kClick, focus}));
    EXPECT_TRUE(dir.exists(defaultName));
    EXPECT_EQ(app.state.CurrentFile, defaultName);
    EXPECT_FALSE(app.busy.open);
  });
  // Five kinds of three entries each give 15 frames. The frames add up over the rows, since taking
  // the log does not clear them.
  EXPECT_EQ(op.framesShown().size(), 15u);
}

TEST_F(MakeRip, TheAnimationGoesOnWhereItStoodAndTicksOncePerEntry) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 5; ++i) entries.push_back(door("D" + std::to_string(i), "Door", i));
  load(kDoors, entries);
  app.busy.index = 7;
  op.answerInput("DoorsR").answerInput("BBS");
  makeRipCommand(app);
  // Starting from 7, five entries give 8, 9, 10 and then wrap to 1 and 2: frames run from 1 to 10,
  // and the last one shown stays in busy.index.
  EXPECT_EQ(op.framesShown(), std::vector<int>({8, 9, 10, 1, 2}));
  EXPECT_EQ(app.busy.index, 2);
}

// The rows leave at different points. An empty file name ends before the BBS name is asked; a file
// name of blanks is noticed only after the BBS name was given, and ends without a message.
TEST_F(MakeRip, ExitsWriteNothing) {
  // The answers; the log.
  const test::Case<std::vector<std::string>, Log> table[] = {
      {{""}, {kClick, fileNamePrompt("DoorsR"), "focus de"}},  // file name cancelled
      // BBS name left empty: said why
      {{"DoorsR", ""}, lines({{kClick, fileNamePrompt("DoorsR"), bbsNamePrompt("")}, kNoBbsName, {"focus de"}})},
      {{"   ", "Sample BBS"}, {kClick, fileNamePrompt("DoorsR"), bbsNamePrompt(""), "focus de"}},  // a name of blanks
  };
  load(kDoors, threeDoors());
  test::forEachCase(table, [this](const std::vector<std::string>& answers, const Log& log) {
    // Rows hold one or two answers, just as many as the command asks for before it leaves.
    for (const auto& a : answers) op.answerInput(a);
    makeRipCommand(app);
    EXPECT_EQ(op.takeLog(), log);
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(app.state.CurrentFile, "");
  });
}

TEST_F(MakeRip, DefaultBbsNameIsTheFirstLineOfRipcfg) {
  // Whether ripcfg.cfg is there, and what it holds; the name offered.
  const test::Case<std::tuple<bool, std::string>, std::string> table[] = {
      {{false, ""}, ""},
      {{true, ""}, ""},
      {{true, "Sample BBS\r\nSecond Line\r\n"}, "Sample BBS"},
      {{true, "  Spaced BBS  "}, "  Spaced BBS  "},  // no line end, blanks kept
  };
  load(kDoors, threeDoors());
  test::forEachCase(table, [this](const auto& input, const std::string& offered) {
    const auto& [present, content] = input;
    // Clears what an earlier row wrote, so that the "not present" case really has no file.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(dir.file("ripcfg.cfg"));
    if (present) dir.write("ripcfg.cfg", content);
    // The empty BBS name ends the run right after the prompt under test. No DoorsR is written, so
    // later rows meet no overwrite question.
    op.answerInput("DoorsR").answerInput("");
    makeRipCommand(app);
    EXPECT_EQ(op.takeLog(),
              lines({{kClick, fileNamePrompt("DoorsR"), bbsNamePrompt(offered)}, kNoBbsName, {"focus de"}}));
  });
}

TEST_F(MakeRip, AHugeRipcfgIsReadOnlyToItsFirstLine) {
  // 100 GB without another line end (a sparse file: no disk is used).
  dir.write("ripcfg.cfg", "Big BBS\r\n");
  // truncate also lengthens a file. The LL is needed because 100 << 30 does not fit in an int.
  ASSERT_EQ(::truncate(dir.file("ripcfg.cfg").c_str(), 100LL << 30), 0);
  load(kDoors, threeDoors());
  // A child process keeps the damage apart: if the command tried to read the whole file and was
  // killed for it, the test would see a signal instead of dying itself.
  const auto result = test::runInChild([this] {
    op.answerInput("DoorsR").answerInput("");
    makeRipCommand(app);
    // Entry 2 is the BBS name prompt, after the click and the file name prompt. The returned text
    // reaches the parent as result.output.
    return op.takeLog().at(2);
  });
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.output, bbsNamePrompt("Big BBS"));
}

// The first name is cut after U, its 21st letter. The second has 14 characters with its blanks and
// stays whole, so its two trailing blanks and the separating one make three before "Doors".
TEST_F(MakeRip, BbsNameIsCutTo21CharactersAsTyped) {
  // The name typed; the title line.
  const test::Case<std::string, std::string> table[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "<>ABCDEFGHIJKLMNOPQRSTU Doors Menu 1-1<>\r\n"},
      {"  Sample BBS  ", "<>  Sample BBS   Doors Menu 1-1<>\r\n"},
  };
  load(kDoors, threeDoors());
  test::forEachCase(table, [this](const std::string& typed, const std::string& title) {
    op.answerInput("DoorsR").answerInput(typed);  // the second time no question: this run wrote it
    makeRipCommand(app);
    // The search text begins and ends with a line end, so the title must fill its line exactly; a
    // name cut too late or trimmed would not match.
    EXPECT_NE(dir.read("DoorsR").find("\r\n!|1U0K08AK0N0000" + title), std::string::npos);
  });
}

TEST_F(MakeRip, AnExistingFileIsReplacedOnlyOnYes) {
  dir.write("DOORSR", "old menu\r\n");
  load(kDoors, threeDoors());

  // The answer ends in .RIP but the question and the file are about DOORSR: the extension is
  // dropped before the check for an existing file.
  op.answerInput("DOORSR.RIP").answerMessage(Answer::No);
  makeRipCommand(app);
  // After No the command ends at once: there is no BBS name prompt and no busy window.
  EXPECT_EQ(op.takeLog(), Log({kClick, fileNamePrompt("DoorsR"), kWarning, overwrite("DOORSR"), kClick, "focus de"}));
  EXPECT_EQ(dir.read("DOORSR"), "old menu\r\n");

  op.answerInput("DOORSR.RIP").answerMessage(Answer::Yes).answerInput("Sample BBS");
  makeRipCommand(app);
  EXPECT_EQ(op.takeLog(),
            Log({kClick, fileNamePrompt("DoorsR"), kWarning, overwrite("DOORSR"), kClick, bbsNamePrompt(""), kBusyOpen,
                 "busy frames 1 2 3", kBusyClose, createdBox("DOORSR"), kClick, "focus de"}));
  // The 18 bytes are the escape sequence (5), a line end (2), @POFF@ (6), a line end (2), the form
  // feed (1) and a line end (2).
  EXPECT_EQ(dir.read("DOORSR").substr(0, 18), "\x1b[30m\r\n@POFF@\r\n\f\r\n");
  // Neither DOORSR.RIP nor a temporary file may remain beside the menu.
  EXPECT_EQ(files(), std::vector<std::string>({"DOORSR"}));
  EXPECT_EQ(app.state.CurrentFile, "DOORSR");
}

TEST_F(MakeRip, TheOutputNameKeepsDotsOfDirectories) {
  // The dot in the folder's name is the point: cutting the answer "menus.d/DOORSR" at its last dot
  // would leave "menus" and lose the file name.
  std::filesystem::create_directory(dir.file("menus.d"));
  load(kDoors, threeDoors());
  // The answer; the name told and the file written.
  const test::Case<std::string, std::tuple<std::string, std::string>> table[] = {
      {"menus.d/DOORSR", {"menus.d/DOORSR", "menus.d/DOORSR"}},
      {"menus.d/CONF.RIP", {"menus.d/CONF", "menus.d/CONF"}},
      {"./DOORSR", {"./DOORSR", "DOORSR"}},
      {"DoorsR.SPA", {"DoorsR.SPA", "DoorsR.SPA"}},  // a language extension stays
  };
  test::forEachCase(table, [this](const std::string& answer, const auto& expected) {
    const auto& [name, file] = expected;
    op.answerInput(answer).answerInput("BBS");
    makeRipCommand(app);
    const Log log = op.takeLog();
    ASSERT_GE(log.size(), 3u);
    // A successful run ends with the message, a click and the focus, so the message is third from
    // the end.
    EXPECT_EQ(log[log.size() - 3], createdBox(name, file));
    EXPECT_TRUE(dir.exists(file));
    // The state keeps the name as told to the user: for "./DOORSR" that includes the "./",
    // although the message shows the path without it.
    EXPECT_EQ(app.state.CurrentFile, name);
  });
  // The question concerns the file the answer names, not the folder (a
  // file changed since this run wrote it is asked about).
  dir.write("menus.d/DOORSR", "changed by hand\r\n");
  op.answerInput("menus.d/DOORSR.RIP").answerMessage(Answer::No);
  makeRipCommand(app);
  EXPECT_EQ(op.takeLog(),
            Log({kClick, fileNamePrompt("DoorsR"), kWarning, overwrite("menus.d/DOORSR"), kClick, "focus de"}));
}

TEST_F(MakeRip, AnInvalidPathIsReportedAndTheFileNameAskedAgain) {
  std::filesystem::create_directory(dir.file("menus"));
  load(kBulletins, {padTo("NEWS", 9) + "News"});
  // The answer; the name the message shows.
  const test::Case<std::string, std::string> table[] = {
      {"missing/BLTR", "missing/BLTR"},
      {"missing/BLTR.RIP   ", "missing/BLTR.RIP"},
      {"menus", "menus"},  // a directory where the file should be
      {"menus/", "menus/"},
  };
  test::forEachCase(table, [this](const std::string& answer, const std::string& shown) {
    // The third answer is for the file name prompt that returns after the error; leaving it empty
    // ends the command.
    op.answerInput(answer).answerInput("BBS").answerInput("");
    makeRipCommand(app);
    // No frames stand between opening and closing the busy window, because the failure comes
    // before the first entry is written. The message shows the answer with its .RIP, without the
    // trailing blanks.
    EXPECT_EQ(op.takeLog(),
              Log({kClick, fileNamePrompt("BltR"), bbsNamePrompt(""), kBusyOpen, kBusyClose, kWarning,
                   okBox(shown + " Is invalid Path/File Name"), kClick, fileNamePrompt("BltR"), "focus de4"}));
    EXPECT_FALSE(app.busy.open);
  });
  EXPECT_EQ(files(), std::vector<std::string>({"menus"}));
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("menus")));

  // After the message a good answer goes through.
  op.answerInput("missing/BLTR").answerInput("BBS").answerInput("BLTR.RIP").answerInput("BBS");
  makeRipCommand(app);
  const Log log = op.takeLog();
  // Two openings show that the first try reached the writing stage and that the second started
  // afresh, with both questions asked again.
  EXPECT_EQ(std::count(log.begin(), log.end(), kBusyOpen), 2);
  EXPECT_EQ(log[log.size() - 3], createdBox("BLTR"));
  EXPECT_TRUE(dir.exists("BLTR"));
}

TEST_F(MakeRip, AFailedWriteLeavesTheOldMenuAndNoPartialFile) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 48; ++i) entries.push_back(door("D" + std::to_string(i), "Door Game", i));
  load(kDoors, entries);
  dir.write("DOORSR", "old menu\r\n");

  // Yes is for the existing DOORSR, and the last, empty answer is there for a file name asked
  // again after the failure.
  op.answerInput("DOORSR").answerMessage(Answer::Yes).answerInput("BBS").answerInput("");
  {
    // The limit holds until the end of this block, so the checks below run without it.
    const test::FileSizeLimit limit(2000);  // the writes fail part way
    makeRipCommand(app);
  }

  const Log log = op.takeLog();
  // The file was made and written to before the failure.
  EXPECT_NE(
      std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("busy frames 1 2", 0) == 0; }),
      log.end());
  // A full disk is said as such: the name was good.
  EXPECT_NE(std::find(log.begin(), log.end(), okBox("Error!!!  Disk full")), log.end());
  EXPECT_EQ(log.back(), "focus de");
  // The old menu survives although the user agreed to replace it, so the new one must not be
  // written straight over it. A failed run must also remove what it had begun.
  EXPECT_EQ(dir.read("DOORSR"), "old menu\r\n");
  EXPECT_EQ(files(), std::vector<std::string>({"DOORSR"}));
  EXPECT_FALSE(app.busy.open);
}

}  // namespace
}  // namespace talvor
