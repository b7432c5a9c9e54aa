// Make Rip in the real program: a list loaded from the demo system's files,
// described, coloured and turned into a RIP menu file, compared byte for byte
// with the expected file in tests/fixtures (which the unit tests of the
// writer check too).
#include <gtest/gtest.h>

#include "e2e_support.h"
#include "rip/rip_fixture.h"
#include "support/fixture_file.h"

namespace talvor::e2e {
namespace {

using test::readFixture;

class RipE2E : public TalvorTest {
 protected:
  // Color_Scheme > Menu Color (submenu 0) or Item Color Scheme (1), then the
  // scheme numbered scheme.
  void chooseScheme(int submenu, int scheme, const std::string& shown) {
    term->keys({"F10", "Right", "Right", "Enter"});
    expectScreen("Item Color Scheme");
    if (submenu == 1) term->keys({"Down"});
    term->keys({"Enter"});
    expectScreen(submenu == 0 ? "Brown Menu (6)" : "Gray Scheme (7)");
    term->repeat("Down", scheme);
    term->keys({"Enter"});
    expectScreen(shown);
  }

  void config(const std::string& bbsName) {
    term->keys({"M-c"});
    expectScreen("Enter the Name of your BBS");
    term->type(bbsName);
    term->keys({"Enter"});
    ASSERT_TRUE(term->waitGone("Enter the Name of your BBS")) << screen();
  }

  // Make Rip up to the file-name prompt; answer replaces its default.
  void makeRipNamed(const std::string& defaultName, const std::string& answer) {
    term->keys({"M-r"});
    expectScreen("Enter Filename to Save to");
    expectScreen("Save file As");
    expectScreen(defaultName);
    if (!answer.empty()) term->type(answer);
    term->keys({"Enter"});
  }

  // The BBS-name prompt offering offered; typed replaces it when not empty.
  void answerBbsName(const std::string& offered, const std::string& typed) {
    expectScreen("Enter the Name of your BBS");
    if (!offered.empty()) expectScreen(offered);
    if (!typed.empty()) term->type(typed);
    term->keys({"Enter"});
  }

  void expectCreated(const std::string& name) {
    expectScreen(name + " Created ");
    term->keys({"Enter"});
    ASSERT_TRUE(term->waitGone(" Created ")) << screen();
    EXPECT_TRUE(term->waitGone("Creating RIP Menu...")) << screen();
  }
};

TEST_F(RipE2E, DescribedDoorsInChosenColoursMakeTheMenuFile) {
  start(true);
  loadDoors();
  describe(0, "Card Games", "BLACKJCK Card Games             1");
  describe(1, "Legend of the Red Dragon", "LORD     Legend of the Red Drag 3");
  describe(2, "Trade Wars | 2002!", "TRADEWAR Trade Wars | 2002!     2");
  chooseScheme(0, 4, "Menu  Red");
  chooseScheme(1, 3, "Item  Cyan");
  config("Night Owl <> BBS of the Valley");

  makeRipNamed("DoorsR", "owlmenu.rip");
  answerBbsName("Night Owl <> BBS of t", "");  // the box takes the 21 characters a title keeps
  expectCreated("owlmenu");
  // The four doors up to level 30 on one three-column page, menu colours Red,
  // item colours Cyan; the name is cut to 21 characters and "<>" cannot stand
  // in a RIP text.
  const std::string owlMenu = readFixture("demo-doors-red-cyan-night-owl.rip");
  EXPECT_RIP_EQ(dir.read("owlmenu"), owlMenu);
  EXPECT_FALSE(dir.exists("owlmenu.rip"));

  // Changed by hand since this run wrote it, the file is asked about: No
  // keeps it and ends the command.
  const std::string byHand = "drawn by hand\r\n";
  dir.write("owlmenu", byHand);
  makeRipNamed("DoorsR", "owlmenu");
  expectScreen("File Exists. Overwrite?");
  expectScreen("WARNING");
  term->keys({"Enter"});  // No is the default
  ASSERT_TRUE(term->waitGone("File Exists. Overwrite?")) << screen();
  EXPECT_EQ(screen().find("Enter the Name of your BBS"), std::string::npos) << screen();
  EXPECT_EQ(dir.read("owlmenu"), byHand);

  // Yes goes on to the BBS name and replaces the file.
  makeRipNamed("DoorsR", "owlmenu");
  expectScreen("File Exists. Overwrite?");
  term->keys({"M-y"});
  answerBbsName("Night Owl <> BBS of t", "Owl's Nest");
  expectCreated("owlmenu");
  EXPECT_RIP_EQ(dir.read("owlmenu"), readFixture("demo-doors-red-cyan-owls-nest.rip"));

  // The list still has the focus: Description works on the selected door.
  term->keys({"M-d"});
  expectScreen("Trade Wars | 2002!");
  term->keys({"Escape"});
  ASSERT_TRUE(term->waitGone("Enter/Edit Description below")) << screen();
}

TEST_F(RipE2E, BulletinsAreNumberedByTheirPlace) {
  start(true);
  load(1, "BLT.LST", "M-b");
  expectScreen("RULES");
  describe(0, "System News", "BLT1     System News");
  describe(2, "House Rules", "RULES    House Rules");

  makeRipNamed("BltR", "");
  answerBbsName("", "Owl BBS");  // no ripcfg.cfg: nothing offered
  expectCreated("BltR");
  // One one-column page in the Normal colours; the second bulletin has no
  // description.
  EXPECT_RIP_EQ(dir.read("BltR"), readFixture("demo-bulletins-by-place.rip"));
}

TEST_F(RipE2E, WithoutDescriptionsNothingIsAskedOrWritten) {
  start(true);
  loadDoors();
  term->keys({"M-r"});
  expectScreen("No Descriptions entered. Enter a description(s) to continue");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("No Descriptions entered.")) << screen();
  EXPECT_EQ(screen().find("Enter Filename to Save to"), std::string::npos) << screen();
  EXPECT_FALSE(dir.exists("DoorsR"));
  // Back in the list, which still takes its commands.
  describe(0, "Card Games", "BLACKJCK Card Games             1");
}

TEST_F(RipE2E, AnInvalidNameIsToldAndTheDefaultOfferedAgain) {
  start(true);
  loadDoors();
  describe(0, "Card Games", "BLACKJCK Card Games             1");
  makeRipNamed("DoorsR", "nodir/menu");
  answerBbsName("", "Owl BBS");
  expectScreen("nodir/menu Is invalid Path/File Name");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Is invalid Path/File Name")) << screen();
  expectScreen("Enter Filename to Save to");
  expectScreen("DoorsR");
  EXPECT_TRUE(term->waitGone("Creating RIP Menu...")) << screen();
  term->keys({"Escape"});  // cancelled: the command ends quietly
  ASSERT_TRUE(term->waitGone("Enter Filename to Save to")) << screen();
  EXPECT_EQ(screen().find("Enter the Name of your BBS"), std::string::npos) << screen();
  EXPECT_FALSE(dir.exists("DoorsR"));
  EXPECT_FALSE(dir.exists("nodir"));
}

}  // namespace
}  // namespace talvor::e2e
