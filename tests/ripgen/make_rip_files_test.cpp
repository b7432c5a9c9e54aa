// Whole menu files made by the command, compared byte for byte with pages
// put together from the literal lines of a RIP menu page.
#include <gtest/gtest.h>

#include "ripgen/make_rip.h"
#include "rip_fixture.h"
#include "shell/app.h"
#include "shell/state/text_helpers.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using test::ripLines;

// Position templates, row by row.
const std::vector<std::string> kThreeColumn = {
    "!|1U0E0W00000000", "!|1U630W00000000", "!|1UBS0W00000000", "!|1U0E1B00000000", "!|1U631B00000000",
    "!|1UBS1B00000000", "!|1U0E1Q00000000", "!|1U631Q00000000", "!|1UBS1Q00000000", "!|1U0E2500000000",
    "!|1U632500000000", "!|1UBS2500000000", "!|1U0E2K00000000", "!|1U632K00000000", "!|1UBS2K00000000",
    "!|1U0E2Z00000000", "!|1U632Z00000000", "!|1UBS2Z00000000", "!|1U0E3E00000000", "!|1U633E00000000",
    "!|1UBS3E00000000", "!|1U0E3T00000000", "!|1U633T00000000", "!|1UBS3T00000000", "!|1U0E4800000000",
    "!|1U634800000000", "!|1UBS4800000000", "!|1U0E4N00000000", "!|1U634N00000000", "!|1UBS4N00000000",
    "!|1U0E5200000000", "!|1U635200000000", "!|1UBS5200000000", "!|1U0E5H00000000", "!|1U635H00000000",
    "!|1UBS5H00000000", "!|1U0E5W00000000", "!|1U635W00000000", "!|1UBS5W00000000", "!|1U0E6B00000000",
    "!|1U636B00000000", "!|1UBS6B00000000", "!|1U0E6Q00000000", "!|1U636Q00000000", "!|1UBS6Q00000000",
    "!|1U0E7500000000", "!|1U637500000000", "!|1UBS7500000000",
};
// Thirty-two positions, left then right in each row. expectedPage takes the number of buttons on a
// page from the length of the table it gets, and picks the two-column form by the size 32, so an
// entry added or dropped here changes both.
const std::vector<std::string> kTwoColumn = {
    "!|1U0E0V00000000", "!|1U8X0V00000000", "!|1U0E1A00000000", "!|1U8X1A00000000", "!|1U0E1P00000000",
    "!|1U8X1P00000000", "!|1U0E2400000000", "!|1U8X2400000000", "!|1U0E2J00000000", "!|1U8X2J00000000",
    "!|1U0E2Y00000000", "!|1U8X2Y00000000", "!|1U0E3D00000000", "!|1U8X3D00000000", "!|1U0E3S00000000",
    "!|1U8X3S00000000", "!|1U0E4700000000", "!|1U8X4700000000", "!|1U0E4M00000000", "!|1U8X4M00000000",
    "!|1U0E5100000000", "!|1U8X5100000000", "!|1U0E5G00000000", "!|1U8X5G00000000", "!|1U0E5V00000000",
    "!|1U8X5V00000000", "!|1U0E6A00000000", "!|1U8X6A00000000", "!|1U0E6P00000000", "!|1U8X6P00000000",
    "!|1U0E7400000000", "!|1U8X7400000000",
};

const std::string kNormalPanel = "!|1B00000200LC030F000F080700000F07000000";
const std::string kThreeColumnNormalItems = "!|1B5K0C0201EU010E000F08000004040700005K";
// Ends the file, not a page: tests append it once, after the last expectedPage.
const std::string kClosing = "!|1K|1K|*|#|#|#\r\n";

// A page of the three- or two-column layout.
std::string expectedPage(const std::vector<std::string>& grid, const std::string& panelStyle,
                         const std::string& itemStyle, const std::string& title, bool nextPage,
                         std::vector<std::string> buttons) {
  // Positions without an entry still get a button, the empty <><>: one door on a three-column page
  // leaves 47 to fill in. A longer list would be cut here without a failure, so callers pass at
  // most one page of buttons.
  buttons.resize(grid.size(), "<><>");
  std::string page = ripLines(R"(
<ESC>[30m
@POFF@
<FF>
<ESC>[37m
!|1K|1K|*|*|w0010271610|Y00000100|w000Z271510
)");
  page += panelStyle + "\r\n";
  // Two-column pages put the empty button and the style command on two lines, the others join them
  // with | on one. The comparison is by byte, so the line end counts.
  page += grid.size() == 32 ? "!|1U0403HO7Q0000<><>\r\n!|1B0000020PI80209000F080700000F07000000\r\n"
                            : "!|1U0403HO7Q0000<><>|1B0000020PI80209000F080700000F07000000\r\n";
  page += "!|1U0K08AK0N0000<>" + title + "<>\r\n";
  page += "!|1B2S0C0201EQ02000F0F08070006040700002S\r\n";
  if (nextPage) page += "!|1UB40A00002600<>Next Page<>Y^M\r\n";
  page += "!|1UEG0A00002500<>Main Menu<>N^M^M^M\r\n";
  page += "!|1B0000020PI802000F0F080700000407000000\r\n";
  page += "!|1U0A0SHH7K0000<><>\r\n";
  // A style command holds for the buttons after it, so the item style has to follow the heading
  // buttons and come before the grid.
  page += itemStyle + "\r\n";
  for (std::size_t k = 0; k < grid.size(); ++k) page += grid[k] + buttons[k] + "\r\n";
  page += ripLines(R"(
<ESC>[30m
@PON@
@MORE@
<ESC>[37m
)");
  return page;
}

// Makes text order agree with number order from 1 to 99: 09 sorts before 10, where a bare 9 would
// sort after it.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Runs the command in a temporary current directory, so a menu named without a folder lands in
// dir. A test calls load, sets its colour schemes if it needs them, and then calls make, which
// returns the bytes written.
class MenuFiles : public ::testing::Test {
 protected:
  // Members are built in the order of their declarations: dir must exist before cd_ uses its path,
  // and op before app takes it. Keep that order when adding members.
  MenuFiles() : cd_(dir.path()), app(op) {}

  void load(int fileType, std::vector<std::string> entries) {
    app.state.FileType = fileType;
    app.main.showListFor(fileType);
    app.main.listFor(fileType).assign(std::move(entries));
  }

  // Runs Make Rip with these answers and returns the file written.
  std::string make(const std::string& fileName, const std::string& bbsName) {
    // Answers are queued before the command runs, in the order of its prompts. No overwrite answer
    // is queued, so fileName must not exist yet.
    op.answerInput(fileName).answerInput(bbsName);
    makeRipCommand(app);
    const auto log = op.takeLog();
    EXPECT_EQ(log.at(log.size() - 3),
              "message \"" + fileName + " Created \\r\\n" + dir.path() + "/" + fileName + "\" title \"\" ok");
    return dir.read(fileName);
  }

  test::TempDir dir;

 private:
  test::ChangeDirectory cd_;

 protected:
  test::ScriptedOperator op;
  App app;
};

// Fixed columns of a doors list: name in 1 to 9, description in 10 to 31, a blank, then the number
// from 33. Numbers start at 101, so a button that sent the door's position instead of its number
// would fail the comparison.
std::vector<std::string> doors(int count) {
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i)
    entries.push_back(padTo("DOOR" + twoDigits(i), 9) + padTo("Game " + twoDigits(i), 22) + " " +
                      std::to_string(100 + i));
  return entries;
}

// Both ends are included, and the texts must stay in step with doors(): 1 gives <>Game
// 01<>N^M101^M.
std::vector<std::string> doorButtons(int from, int to) {
  std::vector<std::string> buttons;
  for (int i = from; i <= to; ++i) buttons.push_back("<>Game " + twoDigits(i) + "<>N^M" + std::to_string(100 + i) + "^M");
  return buttons;
}

// The upper edge of one three-column page: no position stays empty and there is no Next Page
// button.
TEST_F(MenuFiles, FortyEightDoorsFillOnePage) {
  load(1, doors(48));
  const std::string expected = expectedPage(kThreeColumn, kNormalPanel, kThreeColumnNormalItems,
                                            "Sample BBS Doors Menu 1-1", false, doorButtons(1, 48)) +
                               kClosing;
  EXPECT_RIP_EQ(make("DoorsR", "Sample BBS"), expected);
}

// One door past the edge. The second page repeats the whole heading for one button and 47 empty
// ones, and only the first page offers Next Page.
TEST_F(MenuFiles, FortyNineDoorsTakeTwoPages) {
  load(1, doors(49));
  const std::string expected = expectedPage(kThreeColumn, kNormalPanel, kThreeColumnNormalItems,
                                            "Sample BBS Doors Menu 1-2", true, doorButtons(1, 48)) +
                               expectedPage(kThreeColumn, kNormalPanel, kThreeColumnNormalItems,
                                            "Sample BBS Doors Menu 2-2", false, doorButtons(49, 49)) +
                               kClosing;
  EXPECT_RIP_EQ(make("DoorsR", "Sample BBS"), expected);
}

// A full two-column page. The colour schemes show only in the panel line and the item line; the
// rest is the same as with the default schemes.
TEST_F(MenuFiles, ThirtyTwoDirectoriesInCyanAndGray) {
  std::vector<std::string> entries;
  std::vector<std::string> buttons;
  for (int i = 1; i <= 32; ++i) {
    // The text is 37 characters long and padTo cuts it to the 36 of a directory description, so
    // the button below has lost the final s.
    entries.push_back(padTo("Directory " + twoDigits(i) + " for uploads of all kinds", 36) + " " + std::to_string(i));
    buttons.push_back("<>Directory " + twoDigits(i) + " for uploads of all kind<>N^M" + std::to_string(i) + "^M");
  }
  load(3, entries);
  app.state.MenuScheme = 3;
  app.state.ItemScheme = 7;
  const std::string expected =
      expectedPage(kTwoColumn, "!|1B00000200LC030F000B080300000F07000000", "!|1B8F0C0201EU010F000F08070004040700008F",
                   "Sample BBS File Directories 1-1", false, buttons) +
      kClosing;
  EXPECT_RIP_EQ(make("DirsR", "Sample BBS"), expected);
}

// Number 0 is sent like any other and does not count as missing. The entries go in unsorted and
// the buttons are expected by name, so number 3 comes before number 2.
TEST_F(MenuFiles, ConferencesNumberedFromZero) {
  load(2, {padTo("Main Board", 22) + " 0", padTo("Uploads", 22) + " 2", padTo("Sysop Chat", 22) + " 1",
           padTo("Twenty-two characters!", 22) + " 3"});
  const std::string expected =
      expectedPage(kThreeColumn, kNormalPanel, kThreeColumnNormalItems, "Sample BBS Conferences 1-1", false,
                   {"<>Main Board<>N^M0^M", "<>Sysop Chat<>N^M1^M", "<>Twenty-two characters\\!<>N^M3^M",
                    "<>Uploads<>N^M2^M"}) +
      kClosing;
  EXPECT_RIP_EQ(make("CnfnR", "Sample BBS"), expected);
}

TEST_F(MenuFiles, LabelsAndBbsNameWithRipscripCharacters) {
  load(1, {
              padTo("A", 9) + padTo("Trade|Wars", 22) + " 1",
              padTo("B", 9) + padTo("Wow!", 22) + " 2",
              padTo("C", 9) + padTo("C:\\DOORS\\", 22) + " 3",
              padTo("D", 9) + padTo("Red<>Blue", 22) + " 4",
              padTo("E", 9) + padTo("Tab\tHere", 22) + " 5",
              padTo("F", 9) + padTo("", 22) + " 6",
              padTo("G", 9) + padTo("|1K|#", 22) + " 7",
          });
  const std::string expected =
      expectedPage(kThreeColumn, kNormalPanel, kThreeColumnNormalItems, "The < >\\|Board\\! Doors Menu 1-1", false,
                   {"<>Trade\\|Wars<>N^M1^M", "<>Wow\\!<>N^M2^M", "<>C:\\\\DOORS\\\\<>N^M3^M", "<>Red< >Blue<>N^M4^M",
                    "<>Tab Here<>N^M5^M", "<><>", "<>\\|1K\\|#<>N^M7^M"}) +
      kClosing;
  EXPECT_RIP_EQ(make("DoorsR", "The <>|Board!"), expected);
}

// Seventeen bulletins in the order of their list: two one-column pages,
// numbered by position; the fifth has no description.
TEST_F(MenuFiles, SeventeenBulletinsOnTwoPages) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 17; ++i) {
    // Names run down from BLT17 to BLT1, against their positions, so sorting them or taking the
    // number from the name would fail: BLT17 comes first and its button sends 1.
    const std::string name = "BLT" + std::to_string(18 - i);
    entries.push_back(i == 5 ? name : padTo(name, 9) + "Bulletin number " + std::to_string(18 - i));
  }
  load(4, entries);
  app.state.MenuScheme = 1;
  app.state.ItemScheme = 2;
  // The positions are the left-hand ones of kTwoColumn, but the second panel line is joined as on
  // a three-column page. Sixteen fit, so the last bulletin stands alone on page two, where it
  // sends 17 and not 1.
  const std::string expected = ripLines(R"(
<ESC>[30m
@POFF@
<FF>
<ESC>[37m
!|1K|1K|*|*|w0010271610|Y00000100|w000Z271510
!|1B00000200LC030F0009080100000F07000000
!|1U0403HO7Q0000<><>|1B0000020PI80209000F080700000F07000000
!|1U0K08AK0N0000<>Sample BBS Bulletins Menu 1-2<>
!|1B2S0C0201EQ02000F0F08070006040700002S
!|1UB40A00002600<>Next Page<>Y^M
!|1UEG0A00002500<>Main Menu<>N^M^M^M
!|1B0000020PI802000F0F080700000407000000
!|1U0A0SHH7K0000<><>
!|1BGY0C0201EU010E000F0802000404070000GY
!|1U0E0V00000000<>Bulletin number 17<>N^M1^M
!|1U0E1A00000000<>Bulletin number 16<>N^M2^M
!|1U0E1P00000000<>Bulletin number 15<>N^M3^M
!|1U0E2400000000<>Bulletin number 14<>N^M4^M
!|1U0E2J00000000<><>
!|1U0E2Y00000000<>Bulletin number 12<>N^M6^M
!|1U0E3D00000000<>Bulletin number 11<>N^M7^M
!|1U0E3S00000000<>Bulletin number 10<>N^M8^M
!|1U0E4700000000<>Bulletin number 9<>N^M9^M
!|1U0E4M00000000<>Bulletin number 8<>N^M10^M
!|1U0E5100000000<>Bulletin number 7<>N^M11^M
!|1U0E5G00000000<>Bulletin number 6<>N^M12^M
!|1U0E5V00000000<>Bulletin number 5<>N^M13^M
!|1U0E6A00000000<>Bulletin number 4<>N^M14^M
!|1U0E6P00000000<>Bulletin number 3<>N^M15^M
!|1U0E7400000000<>Bulletin number 2<>N^M16^M
<ESC>[30m
@PON@
@MORE@
<ESC>[37m
<ESC>[30m
@POFF@
<FF>
<ESC>[37m
!|1K|1K|*|*|w0010271610|Y00000100|w000Z271510
!|1B00000200LC030F0009080100000F07000000
!|1U0403HO7Q0000<><>|1B0000020PI80209000F080700000F07000000
!|1U0K08AK0N0000<>Sample BBS Bulletins Menu 2-2<>
!|1B2S0C0201EQ02000F0F08070006040700002S
!|1UEG0A00002500<>Main Menu<>N^M^M^M
!|1B0000020PI802000F0F080700000407000000
!|1U0A0SHH7K0000<><>
!|1BGY0C0201EU010E000F0802000404070000GY
!|1U0E0V00000000<>Bulletin number 1<>N^M17^M
!|1U0E1A00000000<><>
!|1U0E1P00000000<><>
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
)");
  EXPECT_RIP_EQ(make("BltR", "Sample BBS"), expected);
}

}  // namespace
}  // namespace talvor
