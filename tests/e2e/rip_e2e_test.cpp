// Make Rip in the real program: a list loaded from the demo system's files,
// described, coloured and turned into a RIP menu file, compared byte for byte
// with the page written out here line by line.
#include <gtest/gtest.h>

#include "e2e_support.h"

namespace talvor::e2e {
namespace {

// Text written with "\n" line ends, <ESC> and <FF> as the file holds them:
// CR LF line ends, ESC (27) and form feed (12).
std::string fileBytes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 5, "<ESC>") == 0) {
      out += '\x1b';
      i += 4;
    } else if (text.compare(i, 4, "<FF>") == 0) {
      out += '\f';
      i += 3;
    } else if (text[i] == '\n') {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string replaced(std::string text, std::string_view marker, std::string_view by) {
  const std::size_t at = text.find(marker);
  if (at != std::string::npos) text.replace(at, marker.size(), by);
  return text;
}

// The four demo doors up to level 30, three of them described, on one
// three-column page: menu colours Red, item colours Cyan.
constexpr std::string_view kOwlMenu = R"(<ESC>[30m
@POFF@
<FF>
<ESC>[37m
!|1K|1K|*|*|w0010271610|Y00000100|w000Z271510
!|1B00000200LC030F000C080400000F07000000
!|1U0403HO7Q0000<><>|1B0000020PI80209000F080700000F07000000
!|1U0K08AK0N0000<>TITLE<>
!|1B2S0C0201EQ02000F0F08070006040700002S
!|1UEG0A00002500<>Main Menu<>N^M^M^M
!|1B0000020PI802000F0F080700000407000000
!|1U0A0SHH7K0000<><>
!|1B5K0C0201EU010F000F08030004040700005K
!|1U0E0W00000000<>Card Games<>N^M1^M
!|1U630W00000000<>Legend of the Red Drag<>N^M3^M
!|1UBS0W00000000<><>
!|1U0E1B00000000<>Trade Wars \| 2002\!<>N^M2^M
!|1U631B00000000<><>
!|1UBS1B00000000<><>
!|1U0E1Q00000000<><>
!|1U631Q00000000<><>
!|1UBS1Q00000000<><>
!|1U0E2500000000<><>
!|1U632500000000<><>
!|1UBS2500000000<><>
!|1U0E2K00000000<><>
!|1U632K00000000<><>
!|1UBS2K00000000<><>
!|1U0E2Z00000000<><>
!|1U632Z00000000<><>
!|1UBS2Z00000000<><>
!|1U0E3E00000000<><>
!|1U633E00000000<><>
!|1UBS3E00000000<><>
!|1U0E3T00000000<><>
!|1U633T00000000<><>
!|1UBS3T00000000<><>
!|1U0E4800000000<><>
!|1U634800000000<><>
!|1UBS4800000000<><>
!|1U0E4N00000000<><>
!|1U634N00000000<><>
!|1UBS4N00000000<><>
!|1U0E5200000000<><>
!|1U635200000000<><>
!|1UBS5200000000<><>
!|1U0E5H00000000<><>
!|1U635H00000000<><>
!|1UBS5H00000000<><>
!|1U0E5W00000000<><>
!|1U635W00000000<><>
!|1UBS5W00000000<><>
!|1U0E6B00000000<><>
!|1U636B00000000<><>
!|1UBS6B00000000<><>
!|1U0E6Q00000000<><>
!|1U636Q00000000<><>
!|1UBS6Q00000000<><>
!|1U0E7500000000<><>
!|1U637500000000<><>
!|1UBS7500000000<><>
<ESC>[30m
@PON@
@MORE@
<ESC>[37m
!|1K|1K|*|#|#|#
)";

// The three demo bulletins, the first and the last described, on one
// one-column page in the Normal colours; numbered by their place in the list.
constexpr std::string_view kBulletinMenu = R"(<ESC>[30m
@POFF@
<FF>
<ESC>[37m
!|1K|1K|*|*|w0010271610|Y00000100|w000Z271510
!|1B00000200LC030F000F080700000F07000000
!|1U0403HO7Q0000<><>|1B0000020PI80209000F080700000F07000000
!|1U0K08AK0N0000<>Owl BBS Bulletins Menu 1-1<>
!|1B2S0C0201EQ02000F0F08070006040700002S
!|1UEG0A00002500<>Main Menu<>N^M^M^M
!|1B0000020PI802000F0F080700000407000000
!|1U0A0SHH7K0000<><>
!|1BGY0C0201EU010A000F0800000404070000GY
!|1U0E0V00000000<>System News<>N^M1^M
!|1U0E1A00000000<><>
!|1U0E1P00000000<>House Rules<>N^M3^M
!|1U0E2400000000<><>
!|1U0E2J00000000<><>
!|1U0E2Y00000000<><>
!|1U0E3D00000000<><>
!|1U0E3S00000000<><>
!|1U0E4700000000<><>
!|1U0E4M00000000<><>
!|1U0E5100000000<><>
!|1U0E5G00000000<><>
!|1U0E5V00000000<><>
!|1U0E6A00000000<><>
!|1U0E6P00000000<><>
!|1U0E7400000000<><>
<ESC>[30m
@PON@
@MORE@
<ESC>[37m
!|1K|1K|*|#|#|#
)";

class RipE2E : public TalvorTest {
 protected:
  // File > Load File, a file of the demo system picked in the file list
  // (downs = its place there) and loaded as the kind of optionKey.
  void load(int downs, const std::string& fileName, const std::string& optionKey) {
    term->keys({"M-f"});
    expectScreen("Load File");  // a key typed while the menu opens can be lost
    term->keys({"l"});
    expectScreen("Open File");
    term->keys({"Tab", "Tab"});
    term->repeat("Down", downs);
    expectScreen("/" + fileName);
    term->keys({optionKey, "M-o"});
  }

  void loadDoors() {
    load(4, "DOORS.LST", "M-d");  // BLT.LST CNAMES DIR.LST DOORS.LST
    expectScreen("Enter the Maximum Security Level for this menu");
    term->keys({"Enter"});  // 30
    ASSERT_TRUE(term->waitGone("Enter the Maximum Security Level")) << screen();
    expectScreen("TRADEWAR");
  }

  // Moves the selection down by downs entries (a load selects the first) and
  // describes that entry; shown is how the entry then reads in the list.
  void describe(int downs, const std::string& text, const std::string& shown) {
    if (downs > 0) term->repeat("Down", downs);
    term->keys({"M-d"});
    expectScreen("Enter/Edit Description below");
    term->type(text);
    term->keys({"Enter"});
    ASSERT_TRUE(term->waitGone("Enter/Edit Description below")) << screen();
    expectScreen(shown);
  }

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
  // The name is cut to 21 characters; "<>" cannot stand in a RIP text.
  const std::string owlMenu = fileBytes(replaced(std::string(kOwlMenu), "TITLE", "Night Owl < > BBS of t Doors Menu 1-1"));
  EXPECT_EQ(dir.read("owlmenu"), owlMenu);
  EXPECT_FALSE(dir.exists("owlmenu.rip"));

  // The same name again: No keeps the file and ends the command.
  makeRipNamed("DoorsR", "owlmenu");
  expectScreen("File Exists. Overwrite?");
  expectScreen("WARNING");
  term->keys({"M-n"});
  ASSERT_TRUE(term->waitGone("File Exists. Overwrite?")) << screen();
  EXPECT_EQ(screen().find("Enter the Name of your BBS"), std::string::npos) << screen();
  EXPECT_EQ(dir.read("owlmenu"), owlMenu);

  // Yes goes on to the BBS name and replaces the file.
  makeRipNamed("DoorsR", "owlmenu");
  expectScreen("File Exists. Overwrite?");
  term->keys({"M-y"});
  answerBbsName("Night Owl <> BBS of t", "Owl's Nest");
  expectCreated("owlmenu");
  EXPECT_EQ(dir.read("owlmenu"), fileBytes(replaced(std::string(kOwlMenu), "TITLE", "Owl's Nest Doors Menu 1-1")));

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
  EXPECT_EQ(dir.read("BltR"), fileBytes(kBulletinMenu));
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
