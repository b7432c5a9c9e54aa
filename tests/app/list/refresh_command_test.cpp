// File > Refresh from PCBoard List: the file window in refresh mode and the
// load command's OK in it.
#include "app/list/refresh_command.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/list/item_commands.h"
#include "app/list/load_command.h"
#include "app/list/undo_commands.h"
#include "app/windows.h"
#include "base/text_helpers.h"
#include "lists/fixtures.h"
#include "lists/item_layout.h"
#include "support/list_entries.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using Log = std::vector<std::string>;
using Entries = std::vector<std::string>;

// A list not read from a PCBoard list this run is offered the lowest level
// of kDoorsFile that keeps what it can of the loaded doors: TRADEWAR's 20,
// not NEWDOOR's 200.
const std::string kLevelBox = "input \"Enter the Maximum Security Level for this menu\" title \"Level\" default \"20\"";

using test::door;

// Set against loadDoors, LORD and SYSOPDOR are gone, LORD2 and NEWDOOR are new, and TRADEWAR has
// moved from place 2 to place 3. The levels 10, 20 and 200 let a test leave out NEWDOOR alone.
const std::string kDoorsFile =
    "BLACKJCK,,10,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n"
    "LORD2,,10,0,1,..\\DOORS\\,0,N,0.0000,0.0000\r\n"
    "TRADEWAR,,20,1,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n"
    "NEWDOOR,,200,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n";

// Holds the application for one test. op is declared before app because app is built from it.
struct Refresh : ::testing::Test {
  test::TempDir dir;
  test::ScriptedOperator op;
  App app{op};

  // Doors loaded from a converted file, described, one of them unsaved.
  void loadDoors() {
    // The state is set directly, without a load command, so the application knows no source file
    // or level for this list and the refresh has to work out its own default.
    app.state.FileType = kDoors;
    app.main.showListFor(kDoors);
    app.main.de.assign({door("BLACKJCK", "Card Games", 1), door("LORD", "Legend of the Red Drag", 3),
                        door("SYSOPDOR", "Sysop Only", 4), door("TRADEWAR", "Trade Wars 2002", 2)});
    app.main.de4.assign({"HIDDEN"});
    app.main.caption = "Ripdoors";
  }

  // Refresh, the file window opens, the file is chosen and OK pressed.
  void refreshFrom(const std::string& name, const std::string& bytes) {
    // The caller queues the level answer beforehand, since the command runs to its end in here.
    // The window is opened a second time to point it at the temporary directory, and the log is
    // cleared so that it starts with the OK click.
    refreshListCommand(app);
    // A failed ASSERT leaves just this helper; the test that called it carries on.
    ASSERT_EQ(app.windows.fileWindowPurpose(), WindowPurpose::Refresh);
    app.fileWindow.open(app.op, WindowPurpose::Refresh, app.state.FileType, {"/"}, dir.path());
    dir.write(name, bytes);
    app.fileWindow.txtOpenFile = dir.file(name);
    op.takeLog();
    loadCommand(app);
  }
};

TEST_F(Refresh, NothingLoadedOpensNoWindow) {
  refreshListCommand(app);
  EXPECT_FALSE(app.windows.isOpen(WindowKind::FileWindow));
  EXPECT_EQ(op.log(), Log({"focus de"}));
  EXPECT_FALSE(app.main.refreshEnabled);
  // Refresh becomes available once a list of some kind is shown, even before it has entries.
  app.main.showListFor(kScripts);
  EXPECT_TRUE(app.main.refreshEnabled);
}

TEST_F(Refresh, TheFileWindowTakesOnlyTheLoadedKind) {
  loadDoors();
  // With no known source file the window starts in the current directory, so the test moves there
  // to have a path to compare.
  test::ChangeDirectory cd(dir.path());
  refreshListCommand(app);
  EXPECT_EQ(app.windows.fileWindowPurpose(), WindowPurpose::Refresh);
  EXPECT_EQ(op.log(), Log());  // the window opened afresh, in the current directory
  EXPECT_EQ(app.fileWindow.lblOpenPath, dir.path());
  EXPECT_EQ(app.fileWindow.caption, "Refresh from PCBoard List");
  // The kind is fixed by the loaded list: its option is already chosen and the frame with the
  // choices is disabled.
  EXPECT_EQ(app.fileWindow.selectedOption, 2);  // Doors.Lst
  EXPECT_FALSE(app.fileWindow.frame1Enabled);
}

TEST_F(Refresh, DoorsKeepTheirDescriptions) {
  loadDoors();
  // 255 is above each level in the file, so no door is left out because of its level.
  op.answerInput("255");
  refreshFrom("DOORS.LST", kDoorsFile);
  const Log expected = {"tone click",
                        kLevelBox,
                        "busy open \"Loading, Please Wait...\"",
                        "busy frames 1 2 3 4",
                        "busy close",
                        "message \"2 kept, 2 added (LORD2, NEWDOOR), 2 dropped (LORD, SYSOPDOR)\" title \"Refresh\" ok",
                        "tone click",
                        "focus de"};
  EXPECT_EQ(op.log(), expected);
  // Doors are matched by name. TRADEWAR keeps its description but takes its new number, 3 instead
  // of 2, while LORD2 does not inherit the text of LORD and starts empty.
  EXPECT_EQ(app.main.de.entries(), Entries({door("BLACKJCK", "Card Games", 1), door("LORD2", "", 2),
                                            door("NEWDOOR", "", 4), door("TRADEWAR", "Trade Wars 2002", 3)}));
  EXPECT_EQ(app.state.UnsavedChanges, 1);
  EXPECT_EQ(app.state.FileType, kDoors);
  EXPECT_FALSE(app.windows.isOpen(WindowKind::FileWindow));
  // What the window showed of the loaded file stays.
  EXPECT_EQ(app.main.caption, "Ripdoors");
  EXPECT_EQ(app.main.de4.entries(), Entries({"HIDDEN"}));
  // One step of the undo history: Ctrl+Z brings the loaded list back, Ctrl+Y the refreshed one.
  const Entries refreshed = app.main.de.entries();
  undoCommand(app);
  EXPECT_EQ(app.main.de.entries(),
            Entries({door("BLACKJCK", "Card Games", 1), door("LORD", "Legend of the Red Drag", 3),
                     door("SYSOPDOR", "Sysop Only", 4), door("TRADEWAR", "Trade Wars 2002", 2)}));
  // The list is back in its loaded state, so undoing the refresh also takes back the unsaved mark.
  EXPECT_EQ(app.state.UnsavedChanges, 0);
  redoCommand(app);
  EXPECT_EQ(app.main.de.entries(), refreshed);
  EXPECT_EQ(app.state.UnsavedChanges, 1);
}

TEST_F(Refresh, TheLevelCountsAsInALoad) {
  loadDoors();
  op.answerInput("30");  // NEWDOOR needs 200
  refreshFrom("DOORS.LST", kDoorsFile);
  EXPECT_EQ(app.main.de.count(), 3u);
  // The summary is third from the end because the click that closes it and the focus change follow
  // it.
  EXPECT_EQ(op.log().at(op.log().size() - 3),
            "message \"2 kept, 1 added (LORD2), 2 dropped (LORD, SYSOPDOR)\" title \"Refresh\" ok");
}

TEST_F(Refresh, ACancelledLevelOrABadFileChangesNothing) {
  loadDoors();
  const Entries before = app.main.de.entries();
  op.answerInput("");
  refreshFrom("DOORS.LST", kDoorsFile);
  // The log ends at the prompt: a cancel opens no busy box and shows no summary, and the window
  // stays open.
  EXPECT_EQ(op.log(), Log({"tone click", kLevelBox}));
  EXPECT_TRUE(app.windows.isOpen(WindowKind::FileWindow));
  EXPECT_EQ(app.main.de.entries(), before);
  EXPECT_EQ(app.state.UnsavedChanges, 0);

  // Conferences refreshed from a CNAMES cut inside its second record.
  app.state.FileType = kConferences;
  app.main.de.assign({test::confEntry("Main Board", 0)});
  const std::string cut = test::conferenceRecord("Main Board", "0") + test::textLines(7);
  op.answerInput("255");
  // The cancelled refresh above left the window open. It is closed so that the next refresh opens
  // it again for conferences.
  closeWindow(app, WindowKind::FileWindow);
  refreshFrom("CNAMES", cut);
  const Log log = op.log();
  ASSERT_GE(log.size(), 3u);
  // After an error no focus change follows, so the box is second from the end, not third as the
  // summary is.
  EXPECT_EQ(log[log.size() - 2], "message \"Error!!!  Input past end of file\\r\\nLine 41\" title \"\" ok");
  EXPECT_EQ(app.main.de.entries(), Entries({test::confEntry("Main Board", 0)}));
  EXPECT_EQ(app.state.UnsavedChanges, 0);
  EXPECT_TRUE(app.windows.isOpen(WindowKind::FileWindow));
  EXPECT_FALSE(app.busy.open);
}

TEST_F(Refresh, BulletinsAskNoLevelAndAnEmptyListDropsAll) {
  app.state.FileType = kBulletins;
  app.main.showListFor(kBulletins);
  // The name fills the first 9 columns and the description follows. The refresh compares the name
  // alone, which is how BLT1 is found again from its full path in the file.
  app.main.de4.assign({"BLT1     System News", "RULES    House Rules"});
  refreshFrom("BLT.LST", test::field("C:\\PCB\\GEN\\BLT1", 30, '\0') + test::field("C:\\PCB\\GEN\\NEWS", 30, '\0'));
  EXPECT_EQ(app.main.de4.entries(), Entries({"BLT1     System News", "NEWS"}));
  EXPECT_EQ(op.log().at(op.log().size() - 3),
            "message \"1 kept, 1 added (NEWS), 1 dropped (RULES)\" title \"Refresh\" ok");
  EXPECT_EQ(op.log().back(), "focus de4");

  closeWindow(app, WindowKind::FileWindow);
  // An empty file is no error here either. It drops both entries, and the result still counts as
  // an unsaved change.
  refreshFrom("BLT.LST", "");
  EXPECT_TRUE(app.main.de4.entries().empty());
  EXPECT_EQ(op.log().at(op.log().size() - 3),
            "message \"0 kept, 0 added, 2 dropped (BLT1, NEWS)\" title \"Refresh\" ok");
  EXPECT_EQ(app.state.UnsavedChanges, 1);
}

// A list read by a load of the file window: the file, its option, the level.
struct LoadedRefresh : Refresh {
  // Goes through the real load command, so the application remembers the file, its kind and the
  // level for a later refresh. An empty level means that no prompt is expected, as for a converted
  // file.
  void load(const std::string& name, const std::string& bytes, int option, const std::string& level) {
    dir.write(name, bytes);
    openFileWindow(app, WindowPurpose::LoadList);
    app.fileWindow.txtOpenFile = dir.file(name);
    app.fileWindow.selectedOption = option;
    if (!level.empty()) op.answerInput(level);
    loadCommand(app);
    // A window still open means that the load failed, and the rest of the test would then check
    // the wrong list.
    ASSERT_FALSE(app.windows.isOpen(WindowKind::FileWindow));
    op.takeLog();
  }
};

TEST_F(LoadedRefresh, OffersTheListItWasReadFromAtItsLevel) {
  load("DOORS.LST", kDoorsFile, 2, "255");
  ASSERT_EQ(app.main.de.count(), 4u);  // NEWDOOR (level 200) too
  // The current directory is moved away from the list, so the path offered below can only come
  // from the earlier load.
  test::TempDir elsewhere;
  test::ChangeDirectory cd(elsewhere.path());
  refreshListCommand(app);
  EXPECT_EQ(app.fileWindow.txtOpenFile, dir.file("DOORS.LST"));
  EXPECT_EQ(app.fileWindow.lblOpenPath, dir.path());
  op.answerInput("255");
  loadCommand(app);
  // The default is the level typed at the load. Working it out from the doors would give 200 here,
  // the highest level among them.
  EXPECT_EQ(op.log().at(1), "input \"Enter the Maximum Security Level for this menu\" title \"Level\" default \"255\"");
  EXPECT_EQ(op.log().at(op.log().size() - 3), "message \"4 kept, 0 added, 0 dropped\" title \"Refresh\" ok");
}

TEST_F(LoadedRefresh, AConvertedFileOffersTheLowestLevelThatKeepsItsDoors) {
  // The menu made for level 30: BLACKJCK (10) and TRADEWAR (20); SYSOPDOR
  // needs 100 and has a password, LORD needs 30 and is not on the menu.
  const std::string doorsList =
      "BLACKJCK,,10,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n"
      "LORD,,30,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n"
      "TRADEWAR,,20,1,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n"
      "SYSOPDOR,SECRET,100,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n";
  dir.write("DOORS.LST", doorsList);
  // The converted file lies in the same directory as DOORS.LST, which is where the refresh finds
  // the list to offer. It carries no level of its own.
  load("Ripdoors", " 1\r\n" + door("BLACKJCK", "Cards", 1) + "\r\n" + door("TRADEWAR", "Trade", 2) + "\r\n", 1, "");
  test::TempDir elsewhere;
  test::ChangeDirectory cd(elsewhere.path());
  refreshListCommand(app);
  EXPECT_EQ(app.fileWindow.txtOpenFile, dir.file("DOORS.LST"));
  EXPECT_EQ(app.fileWindow.selectedOption, 2);
  // This cancel serves to read the default from the prompt. It leaves the window open, so
  // loadCommand can be run again below without another refresh command.
  op.answerInput("");
  loadCommand(app);
  EXPECT_EQ(op.log().at(1), "input \"Enter the Maximum Security Level for this menu\" title \"Level\" default \"20\"");

  // Enter, Enter: the same menu, nothing of a higher level in it.
  op.takeLog();
  op.answerInput("20");
  loadCommand(app);
  // At level 20 LORD, needing 30, stays out, yet it still counts as the second record, so TRADEWAR
  // changes from 2 to 3.
  EXPECT_EQ(app.main.de.entries(), Entries({door("BLACKJCK", "Cards", 1), door("TRADEWAR", "Trade", 3)}));
  EXPECT_EQ(op.log().at(op.log().size() - 3), "message \"2 kept, 0 added, 0 dropped\" title \"Refresh\" ok");
}

TEST_F(LoadedRefresh, AConvertedFileOffersTheLevelThatKeepsTheMostItCan) {
  // A door the list no longer has cannot be kept at any level: the level
  // is the one that keeps the rest (NEWDOOR's 200).
  dir.write("DOORS.LST", kDoorsFile);
  load("Ripdoors", " 1\r\n" + door("GONE", "Gone", 1) + "\r\n" + door("NEWDOOR", "New", 2) + "\r\n", 1, "");
  refreshListCommand(app);
  op.answerInput("");
  loadCommand(app);
  // GONE is in no record and has no say in the level; NEWDOOR alone decides it.
  EXPECT_EQ(op.log().at(1), "input \"Enter the Maximum Security Level for this menu\" title \"Level\" default \"200\"");
}

TEST_F(LoadedRefresh, ARenamedConferenceFollowsTheListUnlessItsNameWasEdited) {
  // Both conferences need level 0, so any level typed keeps them and the test turns on the names
  // alone.
  const auto cnames = [](const std::string& first, const std::string& second) {
    return test::conferenceRecord(first, "0") + test::conferenceRecord(second, "0");
  };
  load("CNAMES", cnames("Main Board", "Games"), 3, "30");
  ASSERT_EQ(app.main.de.entries(), Entries({test::confEntry("Games", 1), test::confEntry("Main Board", 0)}));
  // The operator renames Games on its button; nobody touches Main Board.
  app.main.de.select(0);
  // Games is at index 0 because the list is sorted by name, although its conference number is 1.
  op.answerInput("Game Room");
  descriptionCommand(app);
  op.takeLog();

  dir.write("CNAMES", cnames("Main Street", "Arcade"));
  refreshListCommand(app);
  op.answerInput("30");
  loadCommand(app);
  // Conferences are matched by number, since either name may have changed. Conference 1 was
  // renamed by the operator, so Game Room wins over Arcade; conference 0 still had its loaded name
  // and takes Main Street.
  EXPECT_EQ(app.main.de.entries(), Entries({test::confEntry("Game Room", 1), test::confEntry("Main Street", 0)}));
}

TEST_F(LoadedRefresh, AConvertedFileChangedOnDiskIsAskedAboutFirst) {
  load("Ripdoors", " 1\r\n" + door("LORD2", "Legend", 2) + "\r\n", 1, "");
  // The extra door makes the file on disk differ from what was loaded.
  dir.write("Ripdoors", " 1\r\n" + door("LORD2", "Legend", 2) + "\r\n" + door("ZORK", "Zork", 9) + "\r\n");
  op.answerMessage(Answer::No);
  refreshListCommand(app);
  // The question comes before the file window opens, and No, its default, ends the command with
  // the focus back in the list.
  EXPECT_EQ(op.takeLog(), Log({"tone warning",
                               "message \"" + dir.file("Ripdoors") +
                                   " changed on disk since it was loaded\\r\\nRefresh anyway?\" title \"WARNING\" "
                                   "yes/no default no",
                               "tone click", "focus de"}));
  EXPECT_FALSE(app.windows.isOpen(WindowKind::FileWindow));
  op.answerMessage(Answer::Yes);
  refreshListCommand(app);
  EXPECT_EQ(app.windows.fileWindowPurpose(), WindowPurpose::Refresh);
}

}  // namespace
}  // namespace talvor
