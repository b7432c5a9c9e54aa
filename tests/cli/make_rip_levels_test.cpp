// make-rip on the demo system with the options PCBoard's display file
// names call for: one menu set per security level, a language extension,
// PCBoard's colour codes, descriptions from a converted file, and list
// names in another case than the disk's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "base/text_helpers.h"
#include "cli/command_line.h"
#include "cli_fixture.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using Args = std::vector<std::string>;

// Builds one door line of a converted file: the name in a field of 9, the description in a field
// of 22, a space, the number and CRLF. LORD with number 3 gives "LORD" and "Legend", each padded
// to its field, then " 3". The columns are fixed, so a test that writes such a line by hand must
// keep these widths.
std::string door(const std::string& name, const std::string& description, int n) {
  return padTo(name, 9) + padTo(description, 22) + " " + std::to_string(n) + "\r\n";
}

// The demo's doors are BLACKJCK (level 10), TRADEWAR (20), LORD (10),
// SYSOPDOR (100) and ONELINER (0); the converted file describes them all
// (and a door gone since).
const std::string kDescribed = " 1\r\n" + door("BLACKJCK", "Card Games", 1) + door("LORD", "Legend", 3) +
                               door("ONELINER", "One-liners", 5) + door("SYSOPDOR", "Sysop Tools", 4) +
                               door("TRADEWAR", "Trade Wars", 2) + door("OLDDOOR", "Gone", 9);

// Starts each test from the demo system plus a converted file of descriptions. The tests compare
// directory listings taken before and after a run, so a listing has to be taken after the test has
// planted its own files and links, or these would count as made by the run.
class MakeRipLevels : public CliFixture {
 protected:
  void SetUp() override {
    makeDemo();
    // Written after the demo is set up. The tests use it in two ways: as the source of
    // descriptions for --keep-descriptions beside a PCBoard list, and as the input of make-rip
    // itself, where no --kind is given because its first line tells the kind.
    dir.write("Ripdoors", kDescribed);
  }

  // Every name in the directory, hidden ones too.
  std::set<std::string> files() const {
    // Lists one level only: a folder counts as a single name and what is inside it does not show.
    // The set gives a fixed order, which directory_iterator does not promise.
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.insert(e.path().filename().string());
    return names;
  }
  // The names added since before.
  std::set<std::string> added(const std::set<std::string>& before) const {
    // Compares names, not contents. A file that was there before and is written again is not
    // reported, so a test that runs twice over the same names must remove them first, and a test
    // that forbids overwriting must also read the file back.
    std::set<std::string> now = files();
    for (const std::string& name : before) now.erase(name);
    return now;
  }
};

// There is no -o here, so the menus get the default name for doors, DoorsR, with the level put
// before the R: Doors0R, Doors10R and so on.
const Args kLevelsAll = {"make-rip", "DOORS.LST",           "--kind",  "doors", "--levels", "all", "--bbs",
                         "Owl BBS",  "--keep-descriptions", "Ripdoors"};

// The first list is taken by value, so the shared base the caller passes stays as it was and can
// be extended again for the next case.
Args with(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Checks one --levels all run against a separate --level run for each level, and those against
// convert followed by make-rip. The three ways must agree to the byte, so a change to the
// filtering or drawing of one that misses the others fails here.
TEST_F(MakeRipLevels, LevelsAllIsEachSingleLevelRunByteForByte) {
  const auto before = files();
  ASSERT_EQ(cli(with(kLevelsAll, {"--text-menus", "--menu-scheme", "Red"})), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(), "");
  // Four distinct levels times three files: R is the RIP menu, G the ANSI one and the bare name
  // the plain text. BLACKJCK and LORD share level 10 and so give one set, not two.
  const std::set<std::string> expected = {"Doors0R",  "Doors0G",  "Doors0",  "Doors10R",  "Doors10G",  "Doors10",
                                          "Doors20R", "Doors20G", "Doors20", "Doors100R", "Doors100G", "Doors100"};
  EXPECT_EQ(added(before), expected);
  for (const std::string level : {"0", "10", "20", "100"}) {
    SCOPED_TRACE(level);
    // The same three names are overwritten on every pass, so the comparisons below must come
    // before the next level is run. With --level the output name is used as given, without a level
    // in it.
    ASSERT_EQ(cli({"make-rip", "DOORS.LST", "--kind", "doors", "--level", level, "--keep-descriptions", "Ripdoors",
                   "--bbs", "Owl BBS", "--text-menus", "--menu-scheme", "Red", "-o", "singleR"}),
              0)
        << err.str();
    EXPECT_EQ(dir.read("Doors" + level + "R"), dir.read("singleR"));
    EXPECT_EQ(dir.read("Doors" + level + "G"), dir.read("singleG"));
    EXPECT_EQ(dir.read("Doors" + level), dir.read("single"));
    // And a single level is what convert and make-rip give one after the other.
    ASSERT_EQ(cli({"convert", "--kind", "doors", "--level", level, "DOORS.LST", "--keep-descriptions", "Ripdoors", "-o",
                   "converted"}),
              0);
    // The second step takes no --level or --kind: the converted file already holds just the doors
    // of this level. Without --text-menus it writes the RIP menu alone, so that is all there is to
    // compare.
    ASSERT_EQ(cli({"make-rip", "converted", "--bbs", "Owl BBS", "--menu-scheme", "Red", "-o", "chainedR"}), 0);
    EXPECT_EQ(dir.read("singleR"), dir.read("chainedR"));
  }
  // Each holds the doors open to its level, described.
  EXPECT_NE(dir.read("Doors0R").find("<>One-liners<>N^M5^M"), std::string::npos);
  // Card Games needs level 10. One-liners is the single door open to level 0, yet it keeps number
  // 5, its place in the whole list: filtering must not renumber the doors.
  EXPECT_EQ(dir.read("Doors0R").find("Card Games"), std::string::npos);
  EXPECT_NE(dir.read("Doors10R").find("<>Legend<>N^M3^M"), std::string::npos);
  // The upper limit: SYSOPDOR needs level 100, so it is missing at 20 and appears first in the
  // menu for 100.
  EXPECT_EQ(dir.read("Doors20R").find("Sysop Tools"), std::string::npos);
  EXPECT_NE(dir.read("Doors100R").find("<>Sysop Tools<>N^M4^M"), std::string::npos);
}

TEST_F(MakeRipLevels, ALanguageExtensionGoesOnEveryName) {
  // The demo doors, every level, in Spanish: the menus of the run without it.
  const auto none = files();
  ASSERT_EQ(cli(with(kLevelsAll, {"--language", "SPA"})), 0) << err.str();
  // Without --text-menus there is one file per level. The extension follows the R, after the level
  // has been put in: DoorsR becomes Doors10R and then Doors10R.SPA.
  EXPECT_EQ(added(none), (std::set<std::string>{"Doors0R.SPA", "Doors10R.SPA", "Doors20R.SPA", "Doors100R.SPA"}));
  // The same run without --language writes the plain names beside the others, so the two sets can
  // be compared: the option changes file names and leaves the menus' bytes alone.
  ASSERT_EQ(cli(kLevelsAll), 0) << err.str();
  for (const std::string level : {"0", "10", "20", "100"})
    EXPECT_EQ(dir.read("Doors" + level + "R.SPA"), dir.read("Doors" + level + "R")) << level;

  const auto before = files();
  // An explicit list of levels with conferences, whose default name is CnfnR. Two levels with
  // three menus each give the six names below, and the extension goes on the plain text menu too,
  // although that one has no final letter R or G.
  ASSERT_EQ(cli({"make-rip", "CNAMES", "--kind", "conferences", "--levels", "0,20", "--language", "SPA", "--bbs", "Owl",
                 "--text-menus"}),
            0)
      << err.str();
  EXPECT_EQ(added(before), (std::set<std::string>{"Cnfn0R.SPA", "Cnfn0G.SPA", "Cnfn0.SPA", "Cnfn20R.SPA", "Cnfn20G.SPA",
                                                  "Cnfn20.SPA"}));
  // One level through --level keeps the bare default names, so CnfnR, CnfnG and Cnfn can stand
  // beside the level 20 set and be compared with it.
  ASSERT_EQ(cli({"make-rip", "CNAMES", "--kind", "conferences", "--level", "20", "--bbs", "Owl", "--text-menus"}), 0);
  EXPECT_EQ(dir.read("Cnfn20R.SPA"), dir.read("CnfnR"));
  EXPECT_EQ(dir.read("Cnfn20G.SPA"), dir.read("CnfnG"));
  EXPECT_EQ(dir.read("Cnfn20.SPA"), dir.read("Cnfn"));

  // -o with the extension already: the same names, for one menu or per level.
  const auto before2 = files();
  // The folder does not exist yet: the run fails with 1 and does not create it. The same command
  // succeeds once the folder is there.
  ASSERT_EQ(cli({"make-rip", "Ripdoors", "-o", "menus.d/doorsr.ger", "--bbs", "Owl", "--text-menus"}), 1);
  std::filesystem::create_directory(dir.file("menus.d"));
  ASSERT_EQ(cli({"make-rip", "Ripdoors", "-o", "menus.d/doorsr.ger", "--bbs", "Owl", "--text-menus"}), 0) << err.str();
  // Here the level has to go before the R and not at the end of the name: DOORSR.1 with level 10
  // becomes DOORS10R.1, and the extension stays last.
  ASSERT_EQ(cli({"make-rip", "DOORS.LST", "--kind", "doors", "--levels", "10", "--keep-descriptions", "Ripdoors", "-o",
                 "DOORSR.1", "--bbs", "Owl"}),
            0)
      << err.str();
  // The listing was taken before the folder was made, so the folder is among the new names. Its
  // contents need a listing of their own, since files() does not go into folders.
  EXPECT_EQ(added(before2), (std::set<std::string>{"menus.d", "DOORS10R.1"}));
  std::set<std::string> inMenus;
  for (const auto& e : std::filesystem::directory_iterator(dir.file("menus.d")))
    inMenus.insert(e.path().filename().string());
  // The replaced letter follows the case of the one given: doorsr gives doorsg, and doors for the
  // plain text, each with .ger kept.
  EXPECT_EQ(inMenus, (std::set<std::string>{"doorsr.ger", "doorsg.ger", "doors.ger"}));
}

// Beside DOORS.LST, DOORS20.LST (any case) is the list callers of level 20
// use, and a door's number is its place there: the menu of level 20 is made
// from it, filtered at 20, and the run says so.
TEST_F(MakeRipLevels, ALevelCopyOfTheListMakesThatLevelsMenu) {
  // Replaces the descriptions from SetUp, adding CHESS and HIDDEN, which occur in the copy for
  // level 20 and not in DOORS.LST. Without a description they would have no label to look for in
  // the menus.
  dir.write("Ripdoors", " 1\r\n" + door("BLACKJCK", "Card Games", 1) + door("CHESS", "Chess", 1) +
                            door("HIDDEN", "Hidden", 2) + door("LORD", "Legend", 3) +
                            door("ONELINER", "One-liners", 5) + door("SYSOPDOR", "Sysop Tools", 4) +
                            door("TRADEWAR", "Trade Wars", 2));
  dir.write("doors20.lst", "CHESS,,20\r\nHIDDEN,,50\r\n");
  dir.write("DOORS30.LST", "LORD,,30\r\n");
  const Args base = {"make-rip", "DOORS.LST", "--kind", "doors", "--keep-descriptions", "Ripdoors", "--bbs", "Owl"};
  const std::string from20 = "talvor: DOORS.LST: level 20: the menu is made from doors20.lst\n";
  const std::string from30 = "talvor: DOORS.LST: level 30: the menu is made from DOORS30.LST\n";
  struct Case {
    Args more;
    std::string notes;           // on standard error
    std::set<std::string> made;  // the menus written
  };
  // The notes are compared whole, so they also show when no copy is used: level 100 gives none,
  // although copies for 20 and 30 exist. A copy serves its own level and not those above it.
  const Case cases[] = {
      {{"--levels", "20", "-o", "DoorsR"}, from20, {"Doors20R"}},
      {{"--levels", "10,20"}, from20, {"Doors10R", "Doors20R"}},
      // The levels with a copy count, though DOORS.LST has no door of level 30.
      {{"--levels", "all"}, from20 + from30, {"Doors0R", "Doors10R", "Doors20R", "Doors30R", "Doors100R"}},
      {{"--levels", "100"}, "", {"Doors100R"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.more[1]);
    // added() sees new names only. Doors20R is left over from the first case when the second runs
    // and would be missing from its result. Removing a file that is not there is no error for
    // std::filesystem::remove.
    for (const std::string& name : c.made) std::filesystem::remove(dir.file(name));
    const auto before = files();
    ASSERT_EQ(cli(with(base, c.more)), 0) << err.str();
    EXPECT_EQ(err.str(), c.notes);
    EXPECT_EQ(added(before), c.made);
  }
  // Level 20's menu is the copy's at 20: CHESS door 1, HIDDEN (50) left out.
  const std::string menu20 = dir.read("Doors20R");
  EXPECT_NE(menu20.find("<>Chess<>N^M1^M"), std::string::npos);
  // Card Games (10) and Trade Wars (20) are open to level 20 in DOORS.LST, so finding either would
  // mean the main list was read instead of the copy.
  for (const char* hidden : {"Card Games", "Trade Wars", "Hidden"}) EXPECT_EQ(menu20.find(hidden), std::string::npos);
  // Naming the copy directly as the input has to give the same bytes as reaching it through
  // DOORS.LST.
  ASSERT_EQ(cli({"make-rip", "doors20.lst", "--kind", "doors", "--level", "20", "--keep-descriptions", "Ripdoors",
                 "--bbs", "Owl", "-o", "singleR"}),
            0)
      << err.str();
  EXPECT_EQ(dir.read("singleR"), menu20);
  // LORD is third in DOORS.LST and carries 3 in the converted file, but is first in DOORS30.LST,
  // so its number here is 1. The number comes from the list the menu is made from; the converted
  // file supplies just the description.
  EXPECT_NE(dir.read("Doors30R").find("<>Legend<>N^M1^M"), std::string::npos);
  EXPECT_NE(dir.read("Doors10R").find("<>Card Games<>N^M1^M"), std::string::npos);

  // The copy is an input of the run: no menu may replace it.
  std::filesystem::create_symlink("doors20.lst", dir.file("X20R"));
  const auto before = files();
  // XR with level 20 becomes X20R, the link planted above, so writing the menu would go through it
  // into doors20.lst.
  EXPECT_EQ(cli(with(base, {"--levels", "20", "-o", "XR"})), 2);
  EXPECT_EQ(err.str(),
            "talvor: make-rip: the RIP menu of level 20 'X20R' would replace the list of level 20 'doors20.lst' (the "
            "same file); nothing was written (try talvor make-rip --help)\n");
  EXPECT_EQ(files(), before);
  // The listing alone would not show a list overwritten through the link, since no name changes.
  // The contents have to be read as well.
  EXPECT_EQ(dir.read("doors20.lst"), "CHESS,,20\r\nHIDDEN,,50\r\n");
}

// Sets up names that look different but lead to one file, and expects the run to find this out for
// the whole set of outputs before it writes the first. A check made file by file while writing
// would leave the earlier menus behind.
TEST_F(MakeRipLevels, AClashIsRefusedBeforeAnythingIsWritten) {
  dir.write("Doors10R", "old menu");
  std::filesystem::create_symlink("Doors10R", dir.file("Doors20R"));
  std::filesystem::create_symlink("Ripdoors", dir.file("Doors30R"));
  // A hard link has no target to resolve: the two names can be told to be one file by the file's
  // identity, not by comparing paths.
  std::filesystem::create_hard_link(dir.file("DOORS.LST"), dir.file("Doors40R"));
  // X0R does not exist at this point, so there is no file whose identity could be compared. The
  // clash shows only when the link's text is followed to the name the level 0 menu is about to
  // get.
  std::filesystem::create_symlink("X0R", dir.file("X10G"));
  struct Case {
    Args args;
    int exitCode;
    std::string message;
  };
  const Args base = {"make-rip", "DOORS.LST", "--kind", "doors", "--keep-descriptions", "Ripdoors", "--bbs", "Owl"};
  // The first row is refused on the level numbers alone, even though the two 10s are not next to
  // each other. The others depend on the links above and on the output names built from -o and the
  // level.
  const Case cases[] = {
      {with(base, {"--levels", "10,0,10"}), 2,
       "talvor: make-rip: --levels names level 10 twice: both would write one file (try talvor make-rip --help)\n"},
      {with(base, {"--levels", "0,10,20"}), 2,
       "talvor: make-rip: the RIP menu of level 10 'Doors10R' and the RIP menu of level 20 'Doors20R' are the same "
       "file; nothing was written (try talvor make-rip --help)\n"},
      {with(base, {"--levels", "0,30"}), 2,
       "talvor: make-rip: the RIP menu of level 30 'Doors30R' would replace the converted file of the descriptions "
       "'Ripdoors' (the same file); nothing was written (try talvor make-rip --help)\n"},
      {with(base, {"--levels", "40,0"}), 2,
       "talvor: make-rip: the RIP menu of level 40 'Doors40R' would replace the input 'DOORS.LST' (the same file); "
       "nothing was written (try talvor make-rip --help)\n"},
      // A text menu through a dangling link to another level's new RIP menu,
      // and a text menu over the input.
      {with(base, {"--levels", "0,10", "-o", "XR", "--text-menus"}), 2,
       "talvor: make-rip: the RIP menu of level 0 'X0R' and the ANSI menu of level 10 'X10G' are the same file; "
       "nothing was written (try talvor make-rip --help)\n"},
      {{"make-rip", "Ripdoors", "--bbs", "Owl", "-o", "RipdoorsR", "--text-menus"},
       2,
       "talvor: make-rip: the plain text menu 'Ripdoors' would replace the input 'Ripdoors'; nothing was written "
       "(try talvor make-rip --help)\n"},
  };
  const auto before = files();
  for (const Case& c : cases) {
    EXPECT_EQ(cli(c.args), c.exitCode);
    EXPECT_EQ(err.str(), c.message);
    EXPECT_EQ(files(), before);  // nothing made, not even a temporary file
  }
  // Doors10R and Ripdoors are both reachable through links that the refused runs would have
  // written to, so their contents are checked and not just their names.
  EXPECT_EQ(dir.read("Doors10R"), "old menu");
  EXPECT_EQ(dir.read("Ripdoors"), kDescribed);
}

TEST_F(MakeRipLevels, WrongUsageOfTheNewOptions) {
  struct Case {
    Args args;
    std::string message;  // after "talvor: make-rip: ", before " (try ...)"
  };
  const Args doors = {"make-rip", "DOORS.LST", "--kind", "doors", "--bbs", "Owl"};
  // Several rows sit just past a limit: 256 is one above the highest level, SPAN one letter too
  // long, and rip has a valid length but is excluded by name in lower case too. In the last row
  // SPAN is too long to count as an extension, so the name is taken to end in N, not in R.
  const Case cases[] = {
      {with(doors, {"--levels", "10", "--level", "10"}), "--level and --levels do not go together"},
      {with(doors, {"--levels", "10,,20"}),
       "--levels takes security levels from 0 to 255 joined by commas, or all, not '10,,20'"},
      {with(doors, {"--levels", "256"}),
       "--levels takes security levels from 0 to 255 joined by commas, or all, not '256'"},
      {with(doors, {"--levels", "10", "-o", "menu"}),
       "--levels puts each level before the final R of OUT: 'menu' does not end in R"},
      {{"make-rip", "BLT.LST", "--kind", "bulletins", "--levels", "all", "--bbs", "Owl"},
       "--levels is for doors and conferences, not bulletins"},
      {{"make-rip", "Ripdoors", "--levels", "all", "--bbs", "Owl"},
       "--levels needs --kind: the levels are read from a PCBoard list"},
      {{"make-rip", "Ripdoors", "--keep-descriptions", "Ripdoors", "--bbs", "Owl"},
       "--keep-descriptions needs --kind: it describes the items of a PCBoard list"},
      {{"make-rip", "Ripdoors", "--language", "SPAN", "--bbs", "Owl"},
       "--language takes the file extension of a language, 1 to 3 letters or digits (RIP aside), not 'SPAN'"},
      {{"make-rip", "Ripdoors", "--language", "rip", "--bbs", "Owl"},
       "--language takes the file extension of a language, 1 to 3 letters or digits (RIP aside), not 'rip'"},
      {{"make-rip", "Ripdoors", "--language", "", "--bbs", "Owl"},
       "--language takes the file extension of a language, 1 to 3 letters or digits (RIP aside), not ''"},
      {{"make-rip", "Ripdoors", "-o", "DoorsR.SPA", "--language", "FRE", "--bbs", "Owl"},
       "-o DoorsR.SPA has a language extension already; --language adds one"},
      {{"make-rip", "Ripdoors", "--colour-codes", "pcboard", "--bbs", "Owl"},
       "--colour-codes is for the ANSI menu of --text-menus"},
      {{"make-rip", "Ripdoors", "--text-menus", "--colour-codes", "avatar", "--bbs", "Owl"},
       "--colour-codes takes ansi or pcboard, not 'avatar'"},
      {with(doors, {"--levels", "10", "-o", "-"}),
       "-o - writes one file to standard output; --levels writes one per level"},
      {{"make-rip", "Ripdoors", "-o", "-", "--language", "SPA", "--bbs", "Owl"},
       "--language names the files written; -o - writes none"},
      {{"make-rip", "Ripdoors", "-o", "DoorsR.SPAN", "--text-menus", "--bbs", "Owl"},
       "--text-menus names the text menus after OUT, its final R replaced by G (ANSI) and dropped (plain): "
       "'DoorsR.SPAN' does not end in R"},
  };
  const auto before = files();
  for (const Case& c : cases) {
    EXPECT_EQ(cli(c.args), 2) << c.message;
    // Wrong usage ends with 2, and its message carries the command name and the pointer to --help.
    // Bad input files, in the next test, end with 1 and name the file instead.
    EXPECT_EQ(err.str(), "talvor: make-rip: " + c.message + " (try talvor make-rip --help)\n");
  }
  EXPECT_EQ(files(), before);
}

TEST_F(MakeRipLevels, BadInputNamesTheFileAndTheLevel) {
  // The first line " 2" marks a converted file of conferences, where " 1" marks one of doors. The
  // file is well formed and is refused for its kind.
  dir.write("Ripconfs", " 2\r\n" + padTo("Main Board", 22) + " 0\r\n");
  // Neither line has a door name. The first does have a level, 10, which must not count as a level
  // to make a menu for.
  dir.write("NOBODY.LST", ",,10\r\n\r\n");
  struct Case {
    Args args;
    std::string message;
  };
  // The message names the level when --levels was given and leaves it out otherwise, as the first
  // and last rows show. In the first row level 0 fails and the run stops as a whole: the listing
  // below shows that no menu was written for the other levels either.
  const Case cases[] = {
      // Without descriptions the doors of level 0 have no labels.
      {{"make-rip", "DOORS.LST", "--kind", "doors", "--levels", "all", "--bbs", "Owl"},
       "talvor: DOORS.LST: level 0: no descriptions entered: the menu would have no items\n"},
      {{"make-rip", "NOBODY.LST", "--kind", "doors", "--levels", "all", "--bbs", "Owl"},
       "talvor: NOBODY.LST: names no doors: there is no level to make a menu for\n"},
      {{"make-rip", "DOORS.LST", "--kind", "doors", "--levels", "5", "--keep-descriptions", "Ripconfs", "--bbs", "Owl"},
       "talvor: Ripconfs: line 1: a converted file of conferences, not of doors\n"},
      {{"make-rip", "DOORS.LST", "--kind", "doors", "--keep-descriptions", "CNAMES", "--bbs", "Owl"},
       "talvor: CNAMES: line 1: not a converted file (its first line names no kind; a PCBoard list needs --kind)\n"},
      // No earlier converted file yet, as convert takes it: nothing is kept.
      {{"make-rip", "DOORS.LST", "--kind", "doors", "--keep-descriptions", "Missing", "--bbs", "Owl"},
       "talvor: DOORS.LST: no descriptions entered: the menu would have no items\n"},
  };
  const auto before = files();
  for (const Case& c : cases) {
    EXPECT_EQ(cli(c.args), 1) << c.message;
    EXPECT_EQ(err.str(), c.message);
  }
  EXPECT_EQ(files(), before);
}

TEST_F(MakeRipLevels, OneLevelToStandardOutput) {
  // The same menu goes to a file first, to have something to compare standard output with. Under
  // --level the 20 in this name is just part of the name given.
  ASSERT_EQ(cli({"make-rip", "DOORS.LST", "--kind", "doors", "--level", "20", "--keep-descriptions", "Ripdoors",
                 "--bbs", "Owl", "-o", "Doors20R"}),
            0)
      << err.str();
  ASSERT_EQ(cli({"make-rip", "DOORS.LST", "--kind", "doors", "--level", "20", "--keep-descriptions", "Ripdoors",
                 "--bbs", "Owl", "-o", "-"}),
            0)
      << err.str();
  // Equality to the byte also means that nothing else, such as a progress message, may be printed
  // to standard output when -o is a dash.
  EXPECT_EQ(out.str(), dir.read("Doors20R"));
  // Keeps the comparison from passing on two empty texts, and shows that TRADEWAR, at exactly
  // level 20, is included: the limit is inclusive.
  EXPECT_NE(out.str().find("<>Trade Wars<>N^M2^M"), std::string::npos);
}

TEST_F(MakeRipLevels, KeepDescriptionsWithOneLevel) {
  ASSERT_EQ(cli({"make-rip", "DOORS.LST", "--kind", "doors", "--level", "10", "--keep-descriptions", "Ripdoors",
                 "--bbs", "Owl"}),
            0)
      << err.str();
  const std::string menu = dir.read("DoorsR");
  for (const char* shown : {"<>Card Games<>N^M1^M", "<>Legend<>N^M3^M", "<>One-liners<>N^M5^M"})
    EXPECT_NE(menu.find(shown), std::string::npos) << shown;
  // Two different reasons to be absent: Trade Wars (20) and Sysop Tools (100) are above level 10,
  // while Gone belongs to OLDDOOR, which the list does not have. A leftover description does not
  // make an item.
  for (const char* hidden : {"Trade Wars", "Sysop Tools", "Gone"}) EXPECT_EQ(menu.find(hidden), std::string::npos);
}

// Two doors whose entries differ only in case are matched to OLD's in the
// order the list holds them, as convert matches them: each run of make-rip
// and convert then make-rip give the same menu, with or without levels.
TEST_F(MakeRipLevels, DescriptionsOfDoorsEqualButForCaseGoAsConvertGivesThem) {
  dir.write("DOORS.LST",
            "LORD,,10,0,1,..\\DOORS\\,0,N,0.0000,0.0000\r\nlord,,10,0,1,..\\DOORS\\,0,N,0.0000,0.0000\r\n");
  // The descriptions differ in case as the names do, so a swap of the two would change the menu's
  // text. Both carry number 3, so that number cannot tell them apart.
  dir.write("Ripdoors", " 1\r\n" + door("LORD", "Legend", 3) + door("lord", "legend", 3));
  ASSERT_EQ(cli({"convert", "--kind", "doors", "DOORS.LST", "--keep-descriptions", "Ripdoors", "-o", "converted"}), 0)
      << err.str();
  ASSERT_EQ(cli({"make-rip", "converted", "--bbs", "Owl", "-o", "chainedR"}), 0) << err.str();
  const std::string chained = dir.read("chainedR");
  // An empty reference would make the comparisons below worthless.
  ASSERT_NE(chained, "");
  // Both doors are at level 10, so filtering at 10 removes neither, and the menu must equal the
  // unfiltered one. Only the file name differs: DirectR becomes Direct10R.
  for (const Args& more : {Args{}, Args{"--levels", "10"}}) {
    ASSERT_EQ(cli(with({"make-rip", "DOORS.LST", "--kind", "doors", "--keep-descriptions", "Ripdoors", "--bbs", "Owl",
                        "-o", "DirectR"},
                       more)),
              0)
        << err.str();
    EXPECT_EQ(dir.read(more.empty() ? "DirectR" : "Direct10R"), chained) << more.size();
  }
}

TEST_F(MakeRipLevels, PcBoardColourCodesInTheAnsiMenuAlone) {
  // The reference set, made without --colour-codes. The name escR keeps it apart from the default
  // names that the next run writes.
  ASSERT_EQ(cli({"make-rip", "Ripdoors", "--bbs", "Owl", "--text-menus", "-o", "escR"}), 0);
  ASSERT_EQ(cli({"make-rip", "Ripdoors", "--bbs", "Owl", "--text-menus", "--colour-codes", "PCBoard"}), 0) << err.str();
  const std::string ansi = dir.read("DoorsG");
  EXPECT_EQ(ansi.find('\x1b'), std::string::npos);
  // Searching backwards from position 0 can match at the start only, so this tests that the menu
  // begins with the text.
  EXPECT_EQ(ansi.rfind("@POFF@\r\n@X7F\f@X79Owl Doors Menu 1-1", 0), 0u);
  EXPECT_NE(dir.read("escG"), ansi);
  // The RIP and plain text menus must not change with the option; the ANSI menu is the one that
  // differs.
  EXPECT_EQ(dir.read("escR"), dir.read("DoorsR"));
  EXPECT_EQ(dir.read("esc"), dir.read("Doors"));
  // Naming ansi gives the same menu as leaving the option out, which fixes ansi as the default.
  ASSERT_EQ(cli({"make-rip", "Ripdoors", "--bbs", "Owl", "--text-menus", "--colour-codes", "ansi", "-o", "againR"}), 0);
  EXPECT_EQ(dir.read("againG"), dir.read("escG"));
}

TEST_F(MakeRipLevels, ANameInAnotherCaseFindsTheOneFileWrittenSo) {
  // This test needs a file system that tells upper from lower case: the names asked for below
  // exist only in another case, and later two list names differing just in case stand side by
  // side.
  std::filesystem::rename(dir.file("Ripdoors"), dir.file("RIPDOORS"));
  ASSERT_EQ(cli({"make-rip", "doors.lst", "--kind", "doors", "--levels", "all", "--keep-descriptions", "ripdoors",
                 "--bbs", "Owl"}),
            0)
      << err.str();
  EXPECT_TRUE(dir.exists("Doors100R"));
  // The file is written as conv and read back as CONV, so the search covers files the program made
  // itself as well as those of the demo.
  ASSERT_EQ(cli({"convert", "--kind", "doors", "Doors.Lst", "-o", "conv", "--keep-descriptions", "RipDoors"}), 0)
      << err.str();
  ASSERT_EQ(cli({"make-rip", "CONV", "--bbs", "Owl"}), 0) << err.str();
  // Two names differ from it only in case: neither is read.
  dir.write("doors.lst", "ONELINER,,0\r\n");
  const auto before = files();
  // Doors.lst matches neither DOORS.LST nor doors.lst exactly, so there is no ground to prefer
  // one. Both commands must refuse with the same message, which lists the candidates, and leave
  // the directory as it was.
  for (const Args& args : {Args{"make-rip", "Doors.lst", "--kind", "doors", "--bbs", "Owl"},
                           Args{"convert", "--kind", "doors", "Doors.lst"}}) {
    EXPECT_EQ(cli(args), 1);
    EXPECT_EQ(err.str(),
              "talvor: Doors.lst: File not found, and DOORS.LST and doors.lst differ from it only in case: give the "
              "one to read as it is written\n");
  }
  EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace talvor
