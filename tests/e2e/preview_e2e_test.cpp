// Preview Menu in the real program: the demo doors list (or a bigger one)
// loaded and described, its menu shown page by page on the screen before
// anything is written, and closed again.
#include <gtest/gtest.h>

#include <cstdio>

#include "e2e_support.h"

namespace talvor::e2e {
namespace {

class PreviewE2E : public TalvorTest {
 protected:
  void SetUp() override {
    TalvorTest::SetUp();
    dir.write("ripcfg.cfg", "Owl BBS\r\n");
  }

  void expectPage(const std::string& title, const std::string& status) {
    expectScreen(title);
    expectScreen(status);
  }

  void expectClosed(const std::string& listEntry) {
    ASSERT_TRUE(term->waitGone("PgDn PgUp Home End")) << screen();
    expectScreen(listEntry);
    expectScreen("Make Rip");
  }
};

TEST_F(PreviewE2E, TheDescribedDoorShowsOnItsPageAndEscCloses) {
  start(true);
  loadDoors("TRADEWAR");
  // No description yet: the message Make Rip gives, and no window.
  term->keys({"F5"});
  expectScreen("No Descriptions entered. Enter a description(s) to continue");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("No Descriptions entered.")) << screen();
  EXPECT_EQ(screen().find("PgDn PgUp Home End"), std::string::npos) << screen();

  describe(0, "Card Games", "BLACKJCK Card Games             1");
  // The entry in the File menu, with its key.
  term->keys({"M-f"});
  expectScreen("Preview Menu           F5");
  term->keys({"p"});
  expectPage("Owl BBS Doors Menu 1-1", "RIP page 1 of 1");
  expectScreen("Card Games");
  expectScreen("Main Menu");
  EXPECT_EQ(screen().find("Next Page"), std::string::npos) << screen();
  // The picture covers the whole screen, menu bar and main window included.
  EXPECT_EQ(screen().find("Color_Scheme"), std::string::npos) << screen();
  EXPECT_EQ(screen().find("BLACKJCK"), std::string::npos) << screen();
  // One page: PgDn stays on it; Esc closes, and nothing has been written.
  term->keys({"PageDown"});
  expectScreen("RIP page 1 of 1");
  term->keys({"Escape"});
  expectClosed("BLACKJCK Card Games             1");
  EXPECT_FALSE(dir.exists("DoorsR"));
  // The list has the keys again. In a box the key does nothing: the box
  // keeps its text and the keys.
  term->keys({"M-d"});
  expectScreen("Enter/Edit Description below");
  term->keys({"F5"});
  term->type("!");
  expectScreen("Card Games!");
  EXPECT_EQ(screen().find("PgDn PgUp Home End"), std::string::npos) << screen();
  term->keys({"Escape"});
  ASSERT_TRUE(term->waitGone("Enter/Edit Description below")) << screen();
  expectScreen("BLACKJCK Card Games             1");
}

TEST_F(PreviewE2E, FortyNineDoorsTurnThroughTwoPages) {
  std::string doors;
  for (int i = 1; i <= 49; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "DOOR%02d,,10,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n", i);
    doors += line;
  }
  dir.write("DOORS.LST", doors);
  start(true);
  loadDoors("DOOR01");
  describe(0, "First Door", "DOOR01   First Door");
  term->keys({"End"});
  describe(0, "Last Door", "DOOR49   Last Door");

  term->keys({"F5"});
  expectPage("Owl BBS Doors Menu 1-2", "RIP page 1 of 2");
  expectScreen("First Door");
  expectScreen("Next Page");
  EXPECT_EQ(screen().find("Last Door"), std::string::npos) << screen();
  term->keys({"PageDown"});
  expectPage("Owl BBS Doors Menu 2-2", "RIP page 2 of 2");
  expectScreen("Last Door");
  EXPECT_TRUE(term->waitGone("First Door")) << screen();
  EXPECT_EQ(screen().find("Next Page"), std::string::npos) << screen();
  // Past the last page nothing moves.
  term->keys({"PageDown"});
  expectScreen("RIP page 2 of 2");
  term->keys({"PageUp"});
  expectPage("Owl BBS Doors Menu 1-2", "RIP page 1 of 2");
  expectScreen("First Door");
  term->keys({"PageUp"});
  expectScreen("RIP page 1 of 2");
  // Home and End go to the first and the last page, as the bottom line says.
  expectScreen("PgDn PgUp Home End: pages");
  term->keys({"End"});
  expectPage("Owl BBS Doors Menu 2-2", "RIP page 2 of 2");
  term->keys({"Home"});
  expectPage("Owl BBS Doors Menu 1-2", "RIP page 1 of 2");
  term->keys({"Escape"});
  expectClosed("DOOR49   Last Door");
  EXPECT_FALSE(dir.exists("DoorsR"));
}

TEST_F(PreviewE2E, TabGoesToTheSamePageOfTheAnsiAndPlainMenus) {
  start(true);
  loadDoors("TRADEWAR");
  describe(0, "Card Games", "BLACKJCK Card Games             1");
  term->keys({"F5"});
  expectPage("Owl BBS Doors Menu 1-1", "RIP page 1 of 1");
  term->keys({"Tab"});
  expectPage("1  Card Games", "ANSI page 1 of 1");
  EXPECT_EQ(screen().find("Main Menu"), std::string::npos) << screen();
  EXPECT_EQ(screen().find('@'), std::string::npos) << screen();
  term->keys({"Tab"});
  expectPage("Owl BBS Doors Menu 1-1", "Plain page 1 of 1");
  expectScreen("1  Card Games");
  term->keys({"Tab"});
  expectPage("Main Menu", "RIP page 1 of 1");
  term->keys({"Escape"});
  expectClosed("BLACKJCK Card Games             1");
  EXPECT_FALSE(dir.exists("DoorsG"));
  EXPECT_FALSE(dir.exists("Doors"));
}

}  // namespace
}  // namespace talvor::e2e
