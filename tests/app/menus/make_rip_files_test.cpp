// Whole menu files made by the command, compared byte for byte with the
// expected files in tests/fixtures; the demo menus are the ones the
// end-to-end tests expect of the real program.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/menus/make_rip.h"
#include "base/text_helpers.h"
#include "menu_command_test.h"
#include "rip/rip_fixture.h"
#include "support/fixture_file.h"

namespace talvor {
namespace {

using test::readFixture;

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

class MenuFiles : public test::menus::MenuCommandTest {
 protected:
  // Runs Make Rip with these answers and returns the file written.
  std::string make(const std::string& fileName, const std::string& bbsName) {
    op.answerInput(fileName).answerInput(bbsName);
    makeRipCommand(app);
    const auto log = op.takeLog();
    EXPECT_EQ(log.at(log.size() - 3),
              "message \"" + fileName + " Created \\r\\n" + dir.path() + "/" + fileName + "\" title \"\" ok");
    return dir.read(fileName);
  }
};

std::vector<std::string> doors(int count) {
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i)
    entries.push_back(padTo("DOOR" + twoDigits(i), 9) + padTo("Game " + twoDigits(i), 22) + " " +
                      std::to_string(100 + i));
  return entries;
}

// Doors "Game 01" ... numbered 101 ...: 48 fill one three-column page.
TEST_F(MenuFiles, FortyEightDoorsFillOnePage) {
  load(kDoors, doors(48));
  EXPECT_RIP_EQ(make("DoorsR", "Sample BBS"), readFixture("doors-3col-48.rip"));
}

// The 49th door starts page 2-2; page 1-2 gets the Next Page button.
TEST_F(MenuFiles, FortyNineDoorsTakeTwoPages) {
  load(kDoors, doors(49));
  EXPECT_RIP_EQ(make("DoorsR", "Sample BBS"), readFixture("doors-3col-49-two-pages.rip"));
}

// Descriptions of the full 36 columns, of which a button shows 35.
TEST_F(MenuFiles, ThirtyTwoDirectoriesInCyanAndGray) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 32; ++i)
    entries.push_back(padTo("Directory " + twoDigits(i) + " for uploads of all kinds", 36) + " " + std::to_string(i));
  load(kDirectories, entries);
  app.state.MenuScheme = 3;
  app.state.ItemScheme = 7;
  EXPECT_RIP_EQ(make("DirsR", "Sample BBS"), readFixture("dirs-2col-32-cyan-gray.rip"));
}

// Sorted by name, each button choosing its conference by number (0 too).
TEST_F(MenuFiles, ConferencesNumberedFromZero) {
  load(kConferences, {padTo("Main Board", 22) + " 0", padTo("Uploads", 22) + " 2", padTo("Sysop Chat", 22) + " 1",
                      padTo("Twenty-two characters!", 22) + " 3"});
  EXPECT_RIP_EQ(make("CnfnR", "Sample BBS"), readFixture("conferences-3col-by-number.rip"));
}

// | ! \ escaped, "<>" split, a tab written as a blank, in labels and the title.
TEST_F(MenuFiles, LabelsAndBbsNameWithRipscripCharacters) {
  load(kDoors, {
                   padTo("A", 9) + padTo("Trade|Wars", 22) + " 1",
                   padTo("B", 9) + padTo("Wow!", 22) + " 2",
                   padTo("C", 9) + padTo("C:\\DOORS\\", 22) + " 3",
                   padTo("D", 9) + padTo("Red<>Blue", 22) + " 4",
                   padTo("E", 9) + padTo("Tab\tHere", 22) + " 5",
                   padTo("F", 9) + padTo("", 22) + " 6",
                   padTo("G", 9) + padTo("|1K|#", 22) + " 7",
               });
  EXPECT_RIP_EQ(make("DoorsR", "The <>|Board!"), readFixture("doors-3col-ripscrip-characters.rip"));
}

// Seventeen bulletins in the order of their list: two one-column pages,
// numbered by position; the fifth has no description.
TEST_F(MenuFiles, SeventeenBulletinsOnTwoPages) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 17; ++i) {
    const std::string name = "BLT" + std::to_string(18 - i);
    entries.push_back(i == 5 ? name : padTo(name, 9) + "Bulletin number " + std::to_string(18 - i));
  }
  load(kBulletins, entries);
  app.state.MenuScheme = 1;
  app.state.ItemScheme = 2;
  EXPECT_RIP_EQ(make("BltR", "Sample BBS"), readFixture("bulletins-1col-17-blue-green-two-pages.rip"));
}

// The menus the end-to-end tests make from the demo system's lists, from the
// entries its list then holds: the same expected files.
TEST_F(MenuFiles, DemoDoorsInRedAndCyanWithTheNameCut) {
  // Up to level 30, sorted; ONELINER left without a description.
  load(kDoors, {padTo("BLACKJCK", 9) + padTo("Card Games", 22) + " 1",
                padTo("LORD", 9) + padTo("Legend of the Red Drag", 22) + " 3", padTo("ONELINER", 31) + " 5",
                padTo("TRADEWAR", 9) + padTo("Trade Wars | 2002!", 22) + " 2"});
  app.state.MenuScheme = 4;
  app.state.ItemScheme = 3;
  EXPECT_RIP_EQ(make("owlmenu", "Night Owl <> BBS of the Valley"), readFixture("demo-doors-red-cyan-night-owl.rip"));
  op.answerInput("owlmenu").answerInput("Owl's Nest");  // made by this run: no question
  makeRipCommand(app);
  EXPECT_RIP_EQ(dir.read("owlmenu"), readFixture("demo-doors-red-cyan-owls-nest.rip"));
}

TEST_F(MenuFiles, DemoBulletinsNumberedByTheirPlace) {
  load(kBulletins, {padTo("BLT1", 9) + "System News", "BLT2", padTo("RULES", 9) + "House Rules"});
  EXPECT_RIP_EQ(make("BltR", "Owl BBS"), readFixture("demo-bulletins-by-place.rip"));
}

}  // namespace
}  // namespace talvor
