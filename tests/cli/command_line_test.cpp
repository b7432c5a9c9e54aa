// The command line on the demo system: every command's files compared byte
// for byte with what the window's commands write for the same input, and
// the messages and exit codes of wrong usage and bad input.
#include "cli/command_line.h"
#include "cli_fixture.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/app.h"
#include "app/list/convfile_commands.h"
#include "app/list/load_command.h"
#include "app/list/refresh_command.h"
#include "app/menus/make_rip.h"
#include "app/menus/make_text_menus.h"
#include "base/text_helpers.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using Args = std::vector<std::string>;

// Builds one entry of a converted file: the name padded to 9 columns, the description to 22, a
// space, then the number. door("LORD", "Legend", 3) gives "LORD" and 5 blanks, "Legend" and 16
// blanks, then " 3". No line end is added, so callers append "\r\n" themselves.
std::string door(const std::string& name, const std::string& description, int n) {
  return padTo(name, 9) + padTo(description, 22) + " " + std::to_string(n);
}

// Options of the file window for each kind ("Doors.Lst" is option 2).
int optionOf(int kind) { return kind + 1; }

// Runs the window's commands and the command line over the same directory, so that a test can
// compare their files by name. Answers for the window's questions are queued in op before the
// command that asks them is called.
class CommandLine : public CliFixture {
 protected:
  CommandLine() : app(op) {}

  // Runs before each test, which is why the tests can read DOORS.LST, CNAMES and the other lists
  // without writing them first.
  void SetUp() override { makeDemo(); }

  // The window: File > Load File with the file and option, level 255 where asked.
  void windowLoad(const std::string& name, int option) {
    app.windows.open(OpenWindow::fileWindow(WindowPurpose::LoadList));
    app.fileWindow.txtOpenFile = name;
    app.fileWindow.selectedOption = option;
    // The level is queued for the two kinds that ask for it. Option 1, a converted file, matches
    // neither, so windowLoad("Ripdoors", 1) queues nothing.
    if (option == optionOf(kDoors) || option == optionOf(kConferences)) op.answerInput("255");
    loadCommand(app);
    // A window still open means that the load did not go through. An ASSERT in a helper ends the
    // helper, not the test that called it, so the file name is added to the message to tell which
    // load failed.
    ASSERT_FALSE(app.windows.isOpen(WindowKind::FileWindow)) << name;
  }
  void windowSave(const std::string& name) {
    op.answerInput(name);
    saveCommand(app);
  }
  void windowMakeRip(const std::string& name, const std::string& bbsName) {
    // The queue must follow the order of the questions: the output file first, then the BBS name.
    op.answerInput(name).answerInput(bbsName);
    makeRipCommand(app);
    ASSERT_TRUE(dir.exists(name));
  }
  void windowTextMenus(const std::string& plainName, const std::string& bbsName) {
    // Three questions in order: the plain file's name, a message box answered No, and the BBS
    // name. The tests then also read an ANSI menu under the same name with a G added, such as
    // "windowG" beside "window".
    op.answerInput(plainName).answerMessage(Answer::No).answerInput(bbsName);  // ANSI escapes
    makeTextMenusCommand(app);
    ASSERT_TRUE(dir.exists(plainName));
  }

  // Must stay declared before app: members are initialised in the order of declaration, and app's
  // constructor is handed op. It also means that op is destroyed after app.
  test::ScriptedOperator op;
  App app;
};

// ------------------------------------------------------------------ convert

TEST_F(CommandLine, ConvertWritesWhatLoadAndSaveWrite) {
  const std::pair<int, std::string> lists[] = {{kDoors, "DOORS.LST"},
                                               {kConferences, "CNAMES"},
                                               {kDirectories, "DIR.LST"},
                                               {kBulletins, "BLT.LST"},
                                               {kScripts, "SCRIPT.LST"}};
  for (const auto& [kind, file] : lists) {
    SCOPED_TRACE(file);
    windowLoad(file, optionOf(kind));
    // The "window." prefix keeps this file apart from the one convert writes under its default
    // name below.
    windowSave("window." + file);
    // No --level is given here while windowLoad answers 255, so equal files also show that leaving
    // the level out means 255 for doors and conferences.
    EXPECT_EQ(cli({"convert", "--kind", std::string(kindInfo(kind)->cliName), file}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str(), "");  // quiet when done, as cron likes it
    // Without -o the output goes to the kind's own converted file name, so this checks the default
    // name as well as the bytes.
    const std::string defaultName(kindInfo(kind)->convertedFileName);
    EXPECT_EQ(dir.read(defaultName), dir.read("window." + file));
  }
  // The demo doors, in the sorted order of the list, with the level applied.
  EXPECT_EQ(cli({"convert", "--kind=doors", "--level", "10", "DOORS.LST", "-o", "low"}), 0);
  // The first line, " 1", names the kind. Level 10 leaves doors 1, 3 and 5 of the five, and they
  // keep those numbers instead of being counted again from 1.
  EXPECT_EQ(dir.read("low"), " 1\r\n" + door("BLACKJCK", "", 1) + "\r\n" + door("LORD", "", 3) + "\r\n" +
                                 door("ONELINER", "", 5) + "\r\n");
}

TEST_F(CommandLine, KeepDescriptionsIsWhatRefreshAndSaveWrite) {
  // An earlier converted file: two doors described, one gone since.
  const std::string old = " 1\r\n" + door("BLACKJCK", "Card Games", 1) + "\r\n" + door("LORD", "Legend", 3) + "\r\n" +
                          door("OLDDOOR", "Gone", 6) + "\r\n";
  // The result goes to "new" because Ripdoors is needed twice more: the window loads it below, and
  // the last check compares it with old.
  dir.write("Ripdoors", old);
  EXPECT_EQ(cli({"convert", "--kind", "doors", "DOORS.LST", "--keep-descriptions", "Ripdoors", "-o", "new"}), 0)
      << err.str();
  // BLACKJCK and LORD keep their descriptions, OLDDOOR is dropped because DOORS.LST no longer has
  // it, and the three doors missing from the earlier file come in blank. The order is by name, so
  // the numbers read 1, 3, 5, 4, 2.
  EXPECT_EQ(dir.read("new"), " 1\r\n" + door("BLACKJCK", "Card Games", 1) + "\r\n" + door("LORD", "Legend", 3) +
                                 "\r\n" + door("ONELINER", "", 5) + "\r\n" + door("SYSOPDOR", "", 4) + "\r\n" +
                                 door("TRADEWAR", "", 2) + "\r\n");

  // The same steps in the window: load the earlier file, start a refresh, then load the PCBoard
  // list. windowLoad does not serve for the second load, as it would open the file window for a
  // plain LoadList instead of the refresh.
  windowLoad("Ripdoors", 1);
  refreshListCommand(app);
  app.fileWindow.txtOpenFile = "DOORS.LST";
  op.answerInput("255");
  loadCommand(app);
  windowSave("window.conv");
  EXPECT_EQ(dir.read("window.conv"), dir.read("new"));
  // The earlier file itself is only read.
  EXPECT_EQ(dir.read("Ripdoors"), old);
}

// ----------------------------------------------------------------- make-rip

TEST_F(CommandLine, MakeRipOfAConvertedFileIsWhatTheWindowWrites) {
  // "Trade|Wars!" holds the two characters that introduce commands in RIPscrip, so the comparison
  // covers a description that needs care in the RIP menu. LORD is left without a description to
  // have a blank entry among the others.
  dir.write("Ripdoors", " 1\r\n" + door("BLACKJCK", "Card Games", 1) + "\r\n" + door("TRADEWAR", "Trade|Wars!", 2) +
                            "\r\n" + door("LORD", "", 3) + "\r\n");
  windowLoad("Ripdoors", 1);
  // Scheme 4 is Red, counting from Normal as 0. The command line below asks for it as "RED" and
  // for the item scheme as "3", which covers names in other letter case and plain numbers.
  app.state.MenuScheme = 4;
  app.state.ItemScheme = 3;
  windowMakeRip("windowR", "Night Owl of the Valley BBS");
  windowTextMenus("window", "Night Owl of the Valley BBS");

  EXPECT_EQ(cli({"make-rip", "Ripdoors", "--bbs", "Night Owl of the Valley BBS", "--menu-scheme", "RED",
                 "--item-scheme", "3", "--text-menus"}),
            0)
      << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(dir.read("DoorsR"), dir.read("windowR"));
  EXPECT_EQ(dir.read("DoorsG"), dir.read("windowG"));
  EXPECT_EQ(dir.read("Doors"), dir.read("window"));
  // Equal files could still share a mistake, so the title is pinned too: the 27 characters of the
  // BBS name are cut to the first 21, "Night Owl of the Vall".
  EXPECT_NE(dir.read("Doors").find("Night Owl of the Vall Doors Menu 1-1"), std::string::npos);
}

TEST_F(CommandLine, MakeRipOfAPcbListTakesTheBbsNameFromTheConfig) {
  // The run of make-rip below has no --bbs and must find this name, while the window helpers are
  // given the same name as an answer.
  dir.write("ripcfg.cfg", "Owl BBS\r\n");
  for (const auto& [kind, file] : {std::pair<int, std::string>{kConferences, "CNAMES"}, {kDirectories, "DIR.LST"}}) {
    SCOPED_TRACE(file);
    const KindInfo& info = *kindInfo(kind);
    windowLoad(file, optionOf(kind));
    const std::string window = "w" + std::string(info.cliName);
    windowMakeRip(window + "R", "Owl BBS");
    windowTextMenus(window, "Owl BBS");
    // With --kind the PCBoard list is read directly, with no converted file made beforehand.
    EXPECT_EQ(cli({"make-rip", file, "--kind", std::string(info.cliName), "--text-menus"}), 0) << err.str();
    const std::string rip(info.ripFileName);
    // Drops the final R to get the plain menu's name, and G is added to that for the ANSI menu:
    // DoorsR gives Doors and DoorsG.
    const std::string plain = rip.substr(0, rip.size() - 1);
    EXPECT_EQ(dir.read(rip), dir.read(window + "R"));
    EXPECT_EQ(dir.read(plain + "G"), dir.read(window + "G"));
    EXPECT_EQ(dir.read(plain), dir.read(window));
  }
  // Replaced without a question, and a level taken into account.
  EXPECT_EQ(cli({"make-rip", "CNAMES", "--kind", "conferences", "--level", "0", "-o", "CnfnR"}), 0);
  // Main Board must still be there at level 0, so that an empty menu cannot pass for one with
  // Programmers Corner filtered out.
  EXPECT_NE(dir.read("CnfnR").find("<>Main Board<>N^M0^M"), std::string::npos);
  EXPECT_EQ(dir.read("CnfnR").find("Programmers Corner"), std::string::npos);
}

// ------------------------------------------------------------------- errors

struct Failure {
  Args args;
  // 2 stands for wrong usage and 1 for input or output files that fail.
  int exitCode;
  // The whole of the error output, line end included, as it is compared for equality.
  std::string message;
};

TEST_F(CommandLine, EveryCommandTakesDashHAndDashDashHelp) {
  for (const char* command : {"convert", "make-rip", "check", "preview"}) {
    EXPECT_EQ(cli({command, "--help"}), 0) << command;
    const std::string help = out.str();
    // Searching backwards from position 1 gives 1 only if the text starts there, so the first
    // letter may be either U or u.
    EXPECT_EQ(help.rfind("sage: talvor ", 1), 1u) << command << ": " << help;  // Usage: or usage:
    EXPECT_EQ(cli({command, "-h"}), 0) << command;
    EXPECT_EQ(out.str(), help) << command;
    EXPECT_EQ(err.str(), "") << command;
  }
}

TEST_F(CommandLine, WrongUsage) {
  // Several rows sit just past a limit: level 256 after 255, item scheme 8 after 7, and "gray",
  // which is an item scheme but not a menu scheme. The --bbs row mixes "--bbs Owl" with
  // "--bbs=Owl" to show that both spellings count as the same option.
  const std::vector<Failure> cases = {
      {{"frobnicate"}, 2, "talvor: unknown command or option 'frobnicate' (try talvor --help)\n"},
      {{"convert", "DOORS.LST"},
       2,
       "talvor: convert: --kind is needed: what the list is (try talvor convert --help)\n"},
      {{"convert", "--kind", "door", "DOORS.LST"},
       2,
       "talvor: convert: unknown kind 'door': doors, conferences, directories, bulletins or scripts (try talvor "
       "convert --help)\n"},
      {{"convert", "--kind", "doors"}, 2, "talvor: convert: give one PCBoard list (try talvor convert --help)\n"},
      {{"convert", "--kind", "directories", "--level", "30", "DIR.LST"},
       2,
       "talvor: convert: --level is for doors and conferences, not directories (try talvor convert --help)\n"},
      {{"convert", "--kind", "doors", "--level", "256", "DOORS.LST"},
       2,
       "talvor: convert: --level takes a security level from 0 to 255, not '256' (try talvor convert --help)\n"},
      {{"convert", "--kind", "doors", "DOORS.LST", "-o"},
       2,
       "talvor: convert: -o needs a value (try talvor convert --help)\n"},
      {{"make-rip", "Ripdoors", "--bogus"},
       2,
       "talvor: make-rip: unknown option '--bogus' (try talvor make-rip --help)\n"},
      {{"make-rip", "Ripdoors", "--bbs", "Owl", "--menu-scheme", "Pink"},
       2,
       "talvor: make-rip: unknown menu scheme 'Pink': 0 to 6, or Normal, Blue, Green, Cyan, Red, Magenta or Brown "
       "(try talvor make-rip --help)\n"},
      {{"make-rip", "Ripdoors", "--bbs", "Owl", "--menu-scheme", "gray"},
       2,
       "talvor: make-rip: unknown menu scheme 'gray': 0 to 6, or Normal, Blue, Green, Cyan, Red, Magenta or Brown "
       "(try talvor make-rip --help)\n"},
      {{"make-rip", "Ripdoors", "--bbs", "Owl", "--item-scheme", "8"},
       2,
       "talvor: make-rip: unknown item scheme '8': 0 to 7, or Normal, Blue, Green, Cyan, Red, Magenta, Brown or Gray "
       "(try talvor make-rip --help)\n"},
      {{"make-rip", "Ripdoors", "--bbs", "Owl", "-o", "menu.rip", "--text-menus"},
       2,
       "talvor: make-rip: --text-menus names the text menus after OUT, its final R replaced by G (ANSI) and dropped "
       "(plain): 'menu.rip' does not end in R (try talvor make-rip --help)\n"},
      {{"make-rip", "Ripdoors"},
       2,
       "talvor: make-rip: no BBS name: give --bbs NAME, or set it with Config (ripcfg.cfg) (try talvor make-rip "
       "--help)\n"},
      {{"make-rip", "Ripdoors", "--bbs", "Owl", "--level", "9"},
       2,
       "talvor: make-rip: --level needs --kind: a converted file is read whole (try talvor make-rip --help)\n"},
      {{"make-rip", "--bbs", "Owl"},
       2,
       "talvor: make-rip: give one converted file or PCBoard list (try talvor make-rip --help)\n"},
      // Every command refuses an option given twice, whatever the values.
      {{"convert", "--kind", "doors", "--kind", "doors", "DOORS.LST"},
       2,
       "talvor: convert: --kind is given twice (try talvor convert --help)\n"},
      {{"make-rip", "Ripdoors", "--bbs", "Owl", "--bbs=Owl"},
       2,
       "talvor: make-rip: --bbs is given twice (try talvor make-rip --help)\n"},
      {{"preview", "DoorsR", "-o", "a.png", "--scale", "1", "--scale", "2"},
       2,
       "talvor: preview: --scale is given twice (try talvor preview --help)\n"},
      {{"check"}, 2, "talvor: check: no file to check (try talvor check --help)\n"},
  };
  // A good converted file with a described door, so that the make-rip rows fail for their options
  // and not for their input.
  dir.write("Ripdoors", " 1\r\n" + door("LORD", "Legend", 3) + "\r\n");
  for (const Failure& f : cases) {
    // The label uses the first argument because some rows, such as "check", have no second one.
    EXPECT_EQ(cli(f.args), f.exitCode) << f.args.at(0);
    EXPECT_EQ(err.str(), f.message);
  }
  // Nothing was written by any of them.
  EXPECT_FALSE(dir.exists("DoorsR"));
  EXPECT_FALSE(dir.exists("Ripconfs"));
}

TEST_F(CommandLine, BadInputNamesTheFileAndLine) {
  dir.write("Ripdoors", " 1\r\n" + door("LORD", "Legend", 3) + "\r\n");
  dir.write("Nodesc", " 1\r\n" + door("LORD", "", 3) + "\r\n");
  // A CNAMES cut inside its second conference (line 41 is missing).
  const std::string cnames = dir.read("CNAMES");
  std::size_t at = 0;
  for (int line = 0; line < 40; ++line) at = cnames.find("\r\n", at) + 2;
  dir.write("CUT", cnames.substr(0, at));
  const std::vector<Failure> cases = {
      {{"make-rip", "NOFILE", "--bbs", "Owl"}, 1, "talvor: NOFILE: File not found\n"},
      {{"convert", "--kind", "doors", "nodir/DOORS.LST"}, 1, "talvor: nodir/DOORS.LST: Path not found\n"},
      {{"make-rip", "DOORS.LST", "--bbs", "Owl"},
       1,
       "talvor: DOORS.LST: line 1: not a converted file (its first line names no kind; a PCBoard list needs --kind)\n"},
      {{"convert", "--kind", "conferences", "CNAMES", "--keep-descriptions", "Ripdoors"},
       1,
       "talvor: Ripdoors: line 1: a converted file of doors, not of conferences\n"},
      {{"make-rip", "--kind", "conferences", "CUT", "--bbs", "Owl"},
       1,
       "talvor: CUT: line 41: Input past end of file\n"},
      {{"convert", "--kind", "conferences", "CUT"}, 1, "talvor: CUT: line 41: Input past end of file\n"},
      {{"make-rip", "Nodesc", "--bbs", "Owl"},
       1,
       "talvor: Nodesc: no descriptions entered: the menu would have no items\n"},
      {{"make-rip", "Ripdoors", "--bbs", "Owl", "-o", "nodir/DoorsR"}, 1, "talvor: nodir/DoorsR: Path not found\n"},
      {{"convert", "--kind", "doors", "DOORS.LST", "-o", "nodir/Ripdoors"},
       1,
       "talvor: nodir/Ripdoors: Path not found\n"},
  };
  for (const Failure& f : cases) {
    EXPECT_EQ(cli(f.args), f.exitCode) << f.args.at(1);
    EXPECT_EQ(err.str(), f.message);
  }
  // These are default output names, for the rows that give no -o. The rows with -o point into a
  // directory that does not exist.
  EXPECT_FALSE(dir.exists("DoorsR"));
  EXPECT_FALSE(dir.exists("CnfnR"));
  EXPECT_FALSE(dir.exists("Ripconfs"));
}

TEST_F(CommandLine, AnOutputThatCannotBeWrittenReplacesNothing) {
  dir.write("Ripdoors", " 1\r\n" + door("LORD", "Legend", 3) + "\r\n");
  dir.write("DoorsR", "old RIP menu");
  dir.write("DoorsG", "old ANSI menu");
  // The RIP and ANSI menus could be written, and just the third file fails. Both old menus must
  // survive, so no output may be replaced until it is known that the whole set can be written.
  std::filesystem::create_directory(dir.file("Doors"));  // the plain menu's name is taken by a directory
  EXPECT_EQ(cli({"make-rip", "Ripdoors", "--bbs", "Owl", "--text-menus"}), 1);
  EXPECT_EQ(err.str(), "talvor: Doors: Path/File access error\n");
  EXPECT_EQ(dir.read("DoorsR"), "old RIP menu");
  EXPECT_EQ(dir.read("DoorsG"), "old ANSI menu");
  // No temporary file is left beside them.
  std::size_t files = 0;
  // Adds 1 for every name that begins with a dot, as the temporary files do.
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.path().filename().string()[0] == '.';
  EXPECT_EQ(files, 0u);
}

TEST_F(CommandLine, HelpAndVersion) {
  EXPECT_EQ(cli({"--help"}), 0);
  EXPECT_EQ(out.str().rfind("Usage: talvor", 0), 0u);
  for (const char* command : {"  convert ", "  make-rip "}) EXPECT_NE(out.str().find(command), std::string::npos);
  EXPECT_EQ(cli({"--version"}), 0);
  // TALVOR_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
  // The line end makes sure that nothing follows the version on the first line.
  EXPECT_EQ(out.str().rfind("talvor " TALVOR_VERSION "\n", 0), 0u) << out.str();
  // The licences: the program's, and the attributions of its fonts'.
  for (const char* part :
       {"MIT licence", "\"Px IBM CGA\"", "\"Px IBM VGA8\"", "VileR", "https://int10h.org/oldschool-pc-fonts/",
        "CC BY-SA 4.0", "https://creativecommons.org/licenses/by-sa/4.0/", "Dr. A. V. Hershey", "James Hurt"})
    EXPECT_NE(out.str().find(part), std::string::npos) << part;
  // std::string rather than const char*, because the expected text is built with + from a literal
  // and command.
  for (const std::string command : {"convert", "make-rip"}) {
    EXPECT_EQ(cli({command, "--help"}), 0);
    EXPECT_EQ(out.str().rfind("Usage: talvor " + command + " ", 0), 0u) << out.str();
    EXPECT_EQ(err.str(), "");
  }
  // --help wins over anything else on the line.
  EXPECT_EQ(cli({"make-rip", "--bogus", "-h"}), 0);
  // Help also comes before the input is looked at: NOFILE would otherwise end with exit code 1.
  EXPECT_EQ(cli({"make-rip", "NOFILE", "-h"}), 0);
}

}  // namespace
}  // namespace talvor
