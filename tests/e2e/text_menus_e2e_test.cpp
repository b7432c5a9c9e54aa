// File > Make Text Menus and File > Refresh from PCBoard List in the real
// program, on the demo system; the text menus compared with the command
// line's for the same converted file, and drawn in a terminal.
#include <gtest/gtest.h>

#include "e2e_support.h"
#include "support/list_entries.h"

namespace talvor::e2e {
namespace {

using test::door;
using test::dosLines;
std::string quoted(const std::string& s) { return "'" + s + "'"; }

class TextMenusE2E : public TalvorTest {
 protected:
  // File > Make Text Menus up to the name prompt, which offers offered.
  void makeTextMenus(const std::string& offered) {
    term->keys({"M-f"});
    expectScreen("Make Text Menus");
    term->keys({"m"});
    expectScreen("Enter Filename of the plain Text Menu");
    expectScreen("Save Text Menus As");
    expectScreen(offered);
    term->keys({"Enter"});
  }

  // The ANSI menu's colour codes: the key answers (Enter: No, ANSI escapes).
  void answerColourCodes(const std::string& key) {
    expectScreen("Colour the ANSI menu with PCBoard's @X codes?");
    term->keys({key});
    ASSERT_TRUE(term->waitGone("Colour the ANSI menu")) << screen();
  }

  void answerBbsName(const std::string& typed) {
    expectScreen("Enter the Name of your BBS");
    term->type(typed);
    term->keys({"Enter"});
    ASSERT_TRUE(term->waitGone("Enter the Name of your BBS")) << screen();
  }
};

const std::string kRule77(77, '\xC4');

TEST_F(TextMenusE2E, MakeTextMenusWritesBothAndAsksBeforeReplacingEach) {
  start(true);
  loadDoors();  // BLACKJCK LORD ONELINER TRADEWAR: level 30 leaves out SYSOPDOR
  describe(0, "Card Games", "BLACKJCK Card Games             1");
  describe(3, "Trade Wars", "TRADEWAR Trade Wars             2");
  makeTextMenus("Doors");
  answerColourCodes("Enter");
  answerBbsName("Owl BBS");
  expectScreen("DoorsG Created");
  expectScreen("Doors Created");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Created")) << screen();
  EXPECT_TRUE(term->waitGone("Creating Text Menus...")) << screen();

  // Positions 1 BLACKJCK, 2 LORD, 3 ONELINER (no labels) in row 1, 4 TRADEWAR in row 2.
  std::string plain = "@POFF@\r\n\fOwl BBS Doors Menu 1-1\r\n" + kRule77 + "\r\n1  Card Games\r\n2  Trade Wars\r\n";
  for (int r = 3; r <= 16; ++r) plain += "\r\n";
  plain += "@PON@\r\n";
  EXPECT_EQ(fileSoon("Doors", plain), plain);
  const std::string ansi = dir.read("DoorsG");
  EXPECT_EQ(ansi.rfind("@POFF@\r\n\x1b[0;1;37;47m\x1b[2J\x1b[H\x1b[0;1;34;47mOwl BBS Doors Menu 1-1", 0), 0u);
  EXPECT_NE(ansi.find("\r\n\x1b[0;1;33;40m2  Trade Wars" + std::string(12, ' ') + "\x1b[0;1;37;47m "),
            std::string::npos);

  // The sysop redrew the ANSI menu by hand: No keeps it.
  dir.write("DoorsG", "drawn by hand");
  term->repeat("Up", 3);
  describe(0, "Card Games Galore", "BLACKJCK Card Games Galore      1");
  makeTextMenus("Doors");
  expectScreen("File Exists. Overwrite?");
  expectScreen("DoorsG");
  term->keys({"M-n"});
  // The plain menu, as this run wrote it, is replaced without a question.
  ASSERT_TRUE(term->waitGone("File Exists. Overwrite?")) << screen();
  answerBbsName("Owl BBS");
  expectScreen("Doors Created");
  EXPECT_EQ(screen().find("DoorsG Created"), std::string::npos) << screen();
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Created")) << screen();
  EXPECT_EQ(dir.read("DoorsG"), "drawn by hand");
  EXPECT_NE(dir.read("Doors").find("1  Card Games Galore"), std::string::npos);
}

TEST_F(TextMenusE2E, TheWindowAndTheCommandLineWriteTheSameMenus) {
  start(true);
  loadDoors();
  describe(0, "Card Games", "BLACKJCK Card Games             1");
  describe(1, "Legend of the Red Dragon", "LORD     Legend of the Red Drag 3");
  // Save the converted file, then make the text menus from it.
  term->keys({"M-s"});
  expectScreen("Enter filename to Save Converted file to");
  term->keys({"Enter"});  // Ripdoors
  expectScreen("Ripdoors Saved");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Ripdoors Saved")) << screen();
  makeTextMenus("Doors");
  answerColourCodes("M-n");
  answerBbsName("Owl BBS");
  expectScreen("Doors Created");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Created")) << screen();

  std::string output;
  ASSERT_EQ(runCommand("cd " + quoted(dir.path()) + " && " + talvorBinary() +
                           " make-rip Ripdoors --bbs 'Owl BBS' --text-menus -o cliR </dev/null",
                       &output),
            0)
      << output;
  EXPECT_EQ(output, "");
  EXPECT_EQ(dir.read("cliG"), fileSoon("DoorsG", dir.read("cliG")));
  EXPECT_EQ(dir.read("cli"), fileSoon("Doors", dir.read("cli")));
  EXPECT_NE(dir.read("cli").find("3  Legend of the Red Drag"), std::string::npos);

  // The ANSI menu on a terminal: one screen, title first, in columns.
  TmuxTerminal view(dir.path(), 80, 25, "iconv -f CP437 -t UTF-8 DoorsG");
  ASSERT_TRUE(view.waitFor("1  Card Games")) << view.screen();
  const std::vector<std::string> rows = view.rows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0].rfind("Owl BBS Doors Menu 1-1", 0), 0u) << view.screen();
  EXPECT_EQ(rows[1].rfind("\xe2\x94\x80\xe2\x94\x80", 0), 0u) << view.screen();
  EXPECT_EQ(rows[2].rfind("1  Card Games", 0), 0u) << view.screen();
  EXPECT_EQ(rows[2].find("3  Legend of the Red Drag"), 26u) << view.screen();
}

TEST_F(TextMenusE2E, RefreshKeepsTheDescriptionsOfTheDoorsFoundAgain) {
  dir.write("Ripdoors", dosLines({" 1", door("BLACKJCK", "Card Games", 1), door("LORD", "Legend of the Red Drag", 3),
                                  door("OLDDOOR", "Gone Door", 9)}));
  start(true);
  // Before a list is loaded the entry does nothing.
  term->keys({"M-f"});
  expectScreen("Refresh from PCBoard List");
  term->keys({"r"});
  term->keys({"Escape"});
  ASSERT_TRUE(term->waitGone("Load File")) << screen();
  EXPECT_EQ(screen().find("File Type"), std::string::npos) << screen();

  load(5, "Ripdoors", "");  // BLT.LST CNAMES DIR.LST DOORS.LST Ripdoors
  expectScreen("OLDDOOR  Gone Door");
  term->keys({"M-f"});
  expectScreen("Refresh from PCBoard List");
  term->keys({"r"});
  expectScreen("File Type");
  expectScreen("Refresh from PCBoard List");
  expectScreen("/DOORS.LST");  // the doors list beside Ripdoors is offered
  term->keys({"M-o"});
  expectScreen("Enter the Maximum Security Level for this menu");
  // Offered: the lowest level that keeps the loaded doors (10), so that
  // Enter, Enter adds no door of a higher level (TRADEWAR 20, SYSOPDOR 100).
  expectScreen("10");
  term->keys({"Enter"});
  expectScreen("2 kept, 1 added (ONELINER), 1 dropped (OLDDOOR)");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("2 kept, 1 added")) << screen();
  expectScreen("BLACKJCK Card Games             1");
  expectScreen("LORD     Legend of the Red Drag 3");
  expectScreen("ONELINER                        5");
  for (const char* higher : {"TRADEWAR", "SYSOPDOR"}) EXPECT_EQ(screen().find(higher), std::string::npos) << screen();
  EXPECT_EQ(screen().find("OLDDOOR"), std::string::npos) << screen();

  // The refreshed list is unsaved: Exit asks.
  term->keys({"M-f"});
  expectScreen("Load File");
  term->keys({"x"});
  expectScreen("Changes Not Saved, Exit Anyway?");
  term->keys({"M-y"});
  EXPECT_EQ(term->waitExit(), 0);
  EXPECT_EQ(dir.read("Ripdoors").find("ONELINER"), std::string::npos);  // never saved
}

}  // namespace
}  // namespace talvor::e2e
