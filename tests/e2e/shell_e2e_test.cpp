// The program's shell on a real terminal: About, Info, the main window, its
// menus, Config and Exit, signals and the command line.
#include <gtest/gtest.h>
#include <csignal>
#include <string>
#include <string_view>

#include "e2e_support.h"

namespace talvor::e2e {
namespace {

using ShellE2E = TalvorTest;

// The Info box's title: "T A L V O R  1 . 3 !".
std::string infoTitle() {
  // The space ending this literal and the one put before each character make the double gap ahead
  // of the release: "1.3" adds " 1", " ." and " 3", then the return adds " !".
  std::string title = "T A L V O R ";
  for (const char c : std::string_view(TALVOR_RELEASE)) title += std::string(" ") + c;
  return title + " !";
}

TEST_F(ShellE2E, AboutThenInfoShowsAllThirteenLinesAndFinalCutsNotice) {
  // With false the program is left at its About window, where M-i opens Info; the tests of the
  // main window pass true.
  start(false);
  for (const char* text : {"Version " TALVOR_RELEASE, "PC Board Files to Rip Files Conversion Utility"})
    expectScreen(text);
  term->keys({"M-i"});
  expectScreen(infoTitle());
  for (const char* line :
       {"T A L V O R   for   PCBOARD BBS", "TALVOR will produce complete RIP Menus from your",
        "PC Board Files.  The Doors, Conferences, File Areas,",
        "Bulletins and Script files can be read in and directly",
        "Converted to RIP Files.  This takes all of the work out",
        "creating complete RIP Menus when setting up your BBS for",
        "RIP Script Processing.  Descriptions for each Menu Item",
        "can be added and/or edited at anytime.  Converted Files",
        "can be saved for each PCB file for ease of editing. This",
        "Utility will cut down hours of work into minutes for you.", "For more information, consult the Manual.",
        "*Note - Must have PC Board 15.0 or higher for RIP SCRIPT.",
        // The library's licence asks for its notice beside the program's.
        "Built on FINAL CUT " TALVOR_FINALCUT_RELEASE ", (c) " TALVOR_FINALCUT_COPYRIGHT ",",
        "free software under the GNU LGPL, version 3 or later."})
    expectScreen(line);
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone(infoTitle())) << screen();
  // The spacing and "PC Board" differ from the Info box's own first line, so text left over from
  // that box cannot satisfy this.
  expectScreen("T A L V O R  for PC Board BBS");  // the About window stays
}

TEST_F(ShellE2E, MainWindowLayout) {
  start(true);
  const auto rows = term->rows();
  // The rows are indexed from 0 up to 24 below, so a shorter screen must end the test here rather
  // than be read out of bounds.
  ASSERT_GE(rows.size(), 25u);
  EXPECT_EQ(rows[0].substr(0, 27), " File  Config  Color_Scheme");
  EXPECT_NE(rows[1].find("TAL VOR " TALVOR_RELEASE), std::string::npos) << rows[1];
  EXPECT_NE(rows[22].find("Description      Save     Make Rip    Insert     Delete    Menu  Normal"), std::string::npos)
      << rows[22];
  EXPECT_NE(rows[21].find("Color Schemes"), std::string::npos);
  EXPECT_NE(rows[23].find("Item  Normal"), std::string::npos);
  // substr counts bytes, not columns: this corner character takes three bytes in UTF-8.
  EXPECT_EQ(rows[24].substr(0, 3), "\u2514");  // the bottom border on the last row
}

TEST_F(ShellE2E, ColourSchemesShowInTheCorner) {
  start(true);
  // F10 enters the menu bar at File; two steps right pass Config and reach Color_Scheme.
  term->keys({"F10", "Right", "Right", "Enter"});  // Color_Scheme
  expectScreen("Item Color Scheme");
  term->keys({"Enter"});  // Menu Color
  expectScreen("Brown Menu (6)");
  term->keys({"Down", "Down", "Enter"});
  expectScreen("Menu  Green");
  // The same path as before, but one Down picks the second entry, the item colour, where a plain
  // Enter took the menu colour.
  term->keys({"F10", "Right", "Right", "Enter", "Down", "Enter"});
  expectScreen("Gray Scheme (7)");
  term->keys({"Down", "Down", "Down", "Enter"});
  expectScreen("Item  Cyan");
}

TEST_F(ShellE2E, ConfigKeepsTheBbsNameInRipcfg) {
  start(true);
  term->keys({"M-c"});
  expectScreen("Enter the Name of your BBS");
  expectScreen("BBS Name");
  term->type("Night Owl BBS");
  term->keys({"Enter"});
  // The box must be gone before the file is read and before the next M-c, or that key would go to
  // the box still open.
  ASSERT_TRUE(term->waitGone("Enter the Name of your BBS")) << screen();
  EXPECT_EQ(fileSoon("ripcfg.cfg", "Night Owl BBS\r\n"), "Night Owl BBS\r\n");
  term->keys({"M-c"});
  expectScreen("Night Owl BBS");  // offered again, selected
  term->type("X");                // typing replaces the selected default
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Enter the Name of your BBS")) << screen();
  // The whole file is compared, so the second name must have replaced the first, not been added
  // after it.
  EXPECT_EQ(fileSoon("ripcfg.cfg", "X\r\n"), "X\r\n");
}

TEST_F(ShellE2E, ExitEndsTheProgram) {
  start(true);
  term->keys({"M-f"});
  // The open menu is awaited first, because x chooses Exit only while the menu has the keys.
  expectScreen("Load File");
  expectScreen("Text Editor");
  term->keys({"x"});
  EXPECT_EQ(term->waitExit(), 0);
}

TEST_F(ShellE2E, SignalsEndItCleanly) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    start(true);
    const int pid = term->pid();
    // kill with a pid of 0 would signal the test's own process group, and -1 nearly every process
    // it may signal.
    ASSERT_GT(pid, 0);
    ::kill(pid, sig);
    // The status follows the shell's convention: SIGHUP gives 129, SIGINT 130 and SIGTERM 143.
    EXPECT_EQ(term->waitExit(), 128 + sig) << sig;
    // The shell's prompt line is back on a normal screen.
    EXPECT_TRUE(term->waitGone("TAL VOR " TALVOR_RELEASE)) << screen();
    // Each signal ends its program, so the terminal is dropped and the next round starts a new
    // one.
    term.reset();
  }
}

TEST_F(ShellE2E, ASmallTerminalIsToldSo) {
  // Built directly at a size too small in both directions, so the notice is the first thing shown,
  // before About.
  term = std::make_unique<TmuxTerminal>(dir.path(), 70, 20);
  expectScreen("Talvor needs at least 80 x 25.");
  // Exactly the minimum size, which must already be accepted; About then appears without a
  // restart.
  term->resize(80, 25);
  EXPECT_TRUE(term->waitGone("Talvor needs at least 80 x 25.")) << screen();
  expectScreen("T A L V O R  for PC Board BBS");
}

TEST(CommandLine, OptionsAndNoTerminal) {
  std::string out;
  EXPECT_EQ(runCommand(talvorBinary() + " --help", &out), 0);
  EXPECT_NE(out.find("Usage: talvor"), std::string::npos);
  EXPECT_EQ(runCommand(talvorBinary() + " --version", &out), 0);
  // Only the first line is compared. Without a newline, npos + 1 wraps to 0, the substring is
  // empty and the check fails.
  EXPECT_EQ(out.substr(0, out.find('\n') + 1), "talvor " TALVOR_VERSION "\n");
  // The program holds FINAL CUT; its licence asks for its notice here.
  EXPECT_NE(out.find("FINAL CUT library " TALVOR_FINALCUT_RELEASE ",\nCopyright (c) " TALVOR_FINALCUT_COPYRIGHT
                     ", under the GNU Lesser"),
            std::string::npos)
      << out;
  EXPECT_EQ(runCommand(talvorBinary() + " --frobnicate", &out), 2);
  // Exactly one newline: the error is a single line, not the whole usage text.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
  EXPECT_EQ(runCommand(talvorBinary() + " </dev/null", &out), 1);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
}

}  // namespace
}  // namespace talvor::e2e

namespace talvor::e2e {
namespace {

TEST_F(ShellE2E, AHangupKeepsUnsavedDescriptions) {
  start(true);
  term->keys({"M-f", "l"});
  expectScreen("Open File");
  term->keys({"Tab", "Tab", "Down", "Down", "Down", "Down"});  // BLT.LST CNAMES DIR.LST DOORS.LST
  expectScreen("/DOORS.LST");
  // M-d means doors in this dialog, while in the main window below it opens the description box.
  term->keys({"M-d", "M-o"});
  expectScreen("Enter the Maximum Security Level for this menu");
  term->keys({"Enter"});
  expectScreen("BLACKJCK");
  term->keys({"M-d"});  // the first door, selected by the load
  expectScreen("Enter/Edit Description below");
  term->type("Card Game");
  term->keys({"Enter"});
  // The signal is sent only once the list shows the description, so the edit is known to have been
  // taken but not saved.
  expectScreen("BLACKJCK Card Game");
  ::kill(term->pid(), SIGHUP);
  EXPECT_EQ(term->waitExit(), 128 + SIGHUP);
  const std::string pad28(28, ' ');
  // The number starts after 32 columns in each entry: LORD is 4 + 28, ONELINER and TRADEWAR 8 +
  // 24. Doors without a description are written too.
  EXPECT_EQ(dir.read("Ripdoors.recovered"),
            " 1\r\n"
            "BLACKJCK Card Game              1\r\n"
            "LORD" +
                pad28 +
                "3\r\n"
                "ONELINER" +
                std::string(24, ' ') +
                "5\r\n"
                "TRADEWAR" +
                std::string(24, ' ') + "2\r\n");
}

}  // namespace
}  // namespace talvor::e2e
