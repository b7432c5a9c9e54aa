/*
 * Runs loadCommand against real files in a temporary directory and compares the operator log, the
 * main window and the shared state with what each load should leave. The purpose the file window
 * was opened for picks the path: a list load reads the chosen kind, asks for a level where the
 * kind has one, and fills one of the two list boxes, while an editor load hands the file to the
 * editor. The scripted operator needs its answers queued before the command runs. Failed loads are
 * checked by taking a snapshot before and comparing it after.
 */
#include "app/list/load_command.h"

#include "app/list/pcb_list_load.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/app.h"
#include "app/editor/editor_model.h"
#include "app/windows.h"
#include "lists/fixtures.h"
#include "lists/item_layout.h"
#include "support/as_other_user.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using test::confEntry;
using test::dirEntry;
using test::doorEntry;
using test::field;
using test::ScriptedOperator;
using Log = std::vector<std::string>;
using Entries = std::vector<std::string>;

// The level prompt as the operator log records it. A plain load offers 30, whatever the file
// holds.
const std::string kLevelBox = "input \"Enter the Maximum Security Level for this menu\" title \"Level\" default \"30\"";
const std::string kBusyOpen = "busy open \"Loading, Please Wait...\"";

// An error is three log entries: the warning tone, the box, and the click that closes it. The log
// writes a line break in the text as visible \r\n characters, so callers pass it with doubled
// backslashes.
Log errorLog(const std::string& text) {
  return {"tone warning", "message \"" + text + "\" title \"\" ok", "tone click"};
}

// The lists of a small PCBoard system, as its setup program writes them.
const std::string kDoorsFile =
    "BLACKJCK,,10,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n"
    "TRADEWAR,,20,1,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n"
    "LORD,,10,0,1,..\\DOORS\\,0,N,0.0000,0.0000\r\n"
    "SYSOPDOR,SECRET,100,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n"
    "ONELINER,,0,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n";
// The fourth record has no name but still takes up number 3, so Retro Computing is conference 4.
// The levels 0, 10, 100, 0 and 20 let one typed level split the list.
const std::string kCnamesFile = test::conferenceRecord("Main Board", "0") +
                                test::conferenceRecord("Programmers Corner", "10") +
                                test::conferenceRecord("Sysop Lounge", "100") + test::conferenceRecord("", "0") +
                                test::conferenceRecord("Retro Computing", "20");
// The names are out of alphabetical order here, which lets a test tell the sorted position of an
// entry from its number in the file.
const std::string kDirFile = test::dirRecord("New Uploads") + test::dirRecord("DOS Utilities") +
                             test::dirRecord("Shareware Games for DOS and Windows");
// Names sit in 30-byte fields filled up with zero bytes. The third field is blank and must come
// out as an empty entry, not be skipped, or the entries after it would no longer match their place
// in the file.
const std::string kBltFile = field("C:\\PCB\\GEN\\BLT2", 30, '\0') + field("C:\\PCB\\GEN\\BLT1", 30, '\0') +
                             field("", 30, '\0') + field("C:\\PCB\\GEN\\RULES", 30, '\0');
// Fields go in pairs, and only the first of a pair becomes an entry: these four give SCRIPT1 and
// NEWUSER.PPE.
const std::string kScriptFile = field("..\\GEN\\SCRIPT1", 30) + field("..\\GEN\\SCRIPT1.ANS", 30) +
                                field("..\\GEN\\NEWUSER.PPE", 30) + field("..\\GEN\\NEWUSER.ANS", 30);

// What the main window and the shared state show, for all-or-nothing checks.
struct Snapshot {
  // CurrentFile is left out on purpose of the comparison, because a load that fails or is
  // cancelled still sets it; tests check it on its own.
  Entries de, de4;
  bool deVisible, de4Visible, insert, remove;
  std::string caption, header;
  int headerColor, fileType, unsaved;
  // Compares member by member, so a field added to the struct takes part in the all-or-nothing
  // checks without further work.
  bool operator==(const Snapshot&) const = default;
};

// The values must follow the order in which Snapshot declares its members. Neighbours of one type,
// such as caption and header, would swap without a compile error.
Snapshot snapshot(const App& app) {
  const auto& m = app.main;
  return {m.de.entries(), m.de4.entries(), m.de.visible,  m.de4.visible,      m.linsertEnabled,        m.ldeleteEnabled,
          m.caption,      m.label1Caption, m.label1Color, app.state.FileType, app.state.UnsavedChanges};
}

// One fresh application for each load under test. The order of the members matters: app is built
// from op, and window and editor are references into app, so both must come after it.
struct Load {
  test::TempDir dir;
  ScriptedOperator op;
  App app{op};
  FileWindowModel& window = app.fileWindow;
  EditorWindowModel& editor = app.editor;

  // The window has to be open before run(), since its purpose tells the command whether it loads a
  // list or a text for the editor.
  Load() { app.windows.open(OpenWindow::fileWindow(WindowPurpose::LoadList)); }
  // The file window as File > Text Editor opens it.
  void forTheEditor() { app.windows.open(OpenWindow::fileWindow(WindowPurpose::EditText)); }

  // A main window showing a bulletin list, with old doors hidden in de.
  void showBulletins() {
    // The hidden box is filled too, so that a load that fails but touches the list out of sight
    // still shows up in the snapshot.
    app.main.de.assign({doorEntry("OLDDOOR", 1)});
    app.main.de4.assign({"OLDBLT"});
    app.main.showListFor(kBulletins);
    app.state.FileType = kBulletins;
    app.main.caption = "/old/BLT.LST";
    app.main.label1Caption = kindInfo(kBulletins)->header;
    app.main.label1Color = kHeaderColor;
    app.state.UnsavedChanges = 1;
  }

  // Options 2 to 6 are doors, conferences, directories, bulletins and scripts; 1 is a converted
  // file, which names its own kind, and 0 means nothing is chosen. The full path goes in as if
  // typed.
  void choose(const std::string& name, const std::string& bytes, int option) {
    dir.write(name, bytes);
    window.txtOpenFile = dir.file(name);
    window.selectedOption = option;
  }
  void run() { loadCommand(app); }
};

// Frames are gathered in one log entry: busyLog(2) gives the open line, "busy frames 1 2" and the
// close line. With no frames that middle entry is absent altogether.
Log busyLog(int frames) {
  Log log = {kBusyOpen};
  std::string line = "busy frames";
  for (int i = 1; i <= frames; ++i) line += " " + std::to_string(i);
  if (frames > 0) log.push_back(line);
  log.push_back("busy close");
  return log;
}

// Each row starts from an edited list with unsaved changes, so the checks for a clean state at the
// end cannot pass merely because nothing was set.
TEST(LoadCommand, EachKind) {
  struct Kind {
    const char* name;
    int option;
    std::string bytes;
    const char* level;  // nullptr: no prompt
    ListKind fileType;
    Entries entries;
    int frames;
  };
  // Frames count the records read, not the entries kept: the doors file shows 5 frames for 4
  // entries, as SYSOPDOR needs 100 and the level is 30. Numbers are places in the file, so LORD
  // stays 3 after sorting. Doors and scripts count from 1 by record, conferences from 0.
  const Kind kinds[] = {
      {"DOORS.LST",
       2,
       kDoorsFile,
       "30",
       kDoors,
       {doorEntry("BLACKJCK", 1), doorEntry("LORD", 3), doorEntry("ONELINER", 5), doorEntry("TRADEWAR", 2)},
       5},
      {"CNAMES",
       3,
       kCnamesFile,
       "20 abc",
       kConferences,
       {confEntry("Main Board", 0), confEntry("Programmers Corner", 1), confEntry("Retro Computing", 4)},
       5},
      {"DIR.LST",
       4,
       kDirFile,
       nullptr,
       kDirectories,
       {dirEntry("DOS Utilities", 2), dirEntry("New Uploads", 1), dirEntry("Shareware Games for DOS and Windows", 3)},
       3},
      {"BLT.LST", 5, kBltFile, nullptr, kBulletins, {"BLT2", "BLT1", "", "RULES"}, 4},
      {"SCRIPT.LST", 6, kScriptFile, nullptr, kScripts, {"SCRIPT1", "NEWUSER.PPE"}, 2},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    Load s;
    // The other kind's list is hidden, not cleared.
    const bool sortedKind = k.fileType <= kDirectories;
    // This is the box the load must leave alone. The split relies on the kinds for de coming
    // before bulletins and scripts in ListKind.
    ListBox& other = sortedKind ? s.app.main.de4 : s.app.main.de;
    other.assign({"KEEP ME"});
    s.app.main.listFor(k.fileType).assign({"OLD ENTRY"});
    // Without a step in the history before the load, the later canUndo check would hold even if
    // the load never cleared it.
    s.app.history.replaceEntry(s.app.main.listFor(k.fileType), 0, "EDITED ENTRY");  // an edit of the old list
    s.app.state.UnsavedChanges = 1;
    s.choose(k.name, k.bytes, k.option);
    if (k.level) s.op.answerInput(k.level);
    s.run();

    // The whole log is compared, so it also proves the order, prompt before busy box, and that the
    // command asks nothing about the unsaved changes set above.
    Log expected = {"tone click"};
    if (k.level) expected.push_back(kLevelBox);
    for (const auto& line : busyLog(k.frames)) expected.push_back(line);
    expected.push_back(sortedKind ? "focus de" : "focus de4");
    EXPECT_EQ(s.op.log(), expected);

    EXPECT_EQ(s.app.main.listFor(k.fileType).entries(), k.entries);
    // Ready for Description at once; nothing of the old list to undo.
    EXPECT_EQ(s.app.main.listFor(k.fileType).selected(), 0);
    EXPECT_FALSE(s.app.history.canUndo());
    EXPECT_EQ(other.entries(), Entries({"KEEP ME"}));
    EXPECT_EQ(s.app.state.FileType, k.fileType);
    EXPECT_EQ(s.app.main.de.visible, sortedKind);
    EXPECT_EQ(s.app.main.de4.visible, !sortedKind);
    // Insert and Delete follow the kind: they are offered for the sorted lists in de and switched
    // off for bulletins and scripts.
    EXPECT_EQ(s.app.main.linsertEnabled, sortedKind);
    EXPECT_EQ(s.app.main.ldeleteEnabled, sortedKind);
    EXPECT_EQ(s.app.state.CurrentFile, s.dir.file(k.name));
    EXPECT_EQ(s.app.main.caption, s.dir.file(k.name));
    EXPECT_EQ(s.app.main.label1Caption, kindInfo(k.fileType)->header);
    EXPECT_EQ(s.app.main.label1Color, 4);
    EXPECT_EQ(s.app.state.UnsavedChanges, 0);
    EXPECT_FALSE(s.app.windows.isOpen(WindowKind::FileWindow));
    EXPECT_FALSE(s.app.busy.open);
  }
}

TEST(LoadCommand, HeaderTexts) {
  const std::string arrow = "\x19";
  EXPECT_EQ(kindInfo(kDoors)->header, std::string(9, ' ') + arrow + "    Description     " + arrow);
  // The first arrow stands in column 10, where a bulletin's description starts: "BLT1" is filled
  // up to 9 characters before the text.
  EXPECT_EQ(kindInfo(kBulletins)->header,
            std::string(9, ' ') + arrow + std::string(25, ' ') + "Description" + std::string(25, ' ') + arrow);
}

// No level is scripted, as a converted file is not filtered again. Its first line, 1, makes it a
// doors list; the entries keep their numbers but are sorted, so ARENA with 2 comes before ZORK
// with 1.
TEST(LoadCommand, ConvertedFile) {
  Load s;
  s.showBulletins();
  s.choose("Ripdoors", " 1\r\n" + doorEntry("ZORK", 1) + "\r\n" + doorEntry("ARENA", 2) + "\r\n", 1);
  s.run();
  EXPECT_EQ(s.app.state.FileType, kDoors);
  EXPECT_EQ(s.app.main.de.entries(), Entries({doorEntry("ARENA", 2), doorEntry("ZORK", 1)}));
  EXPECT_EQ(s.app.main.de4.entries(), Entries({"OLDBLT"}));
  EXPECT_FALSE(s.app.windows.isOpen(WindowKind::FileWindow));
  EXPECT_EQ(s.op.log().front(), "tone click");
}

// A raw doors list does not begin with a kind number, so option 1 must refuse it and leave the
// window open for another choice.
TEST(LoadCommand, ANotConvertedFileForTheFirstKindChangesNothing) {
  Load s;
  s.showBulletins();
  const Snapshot before = snapshot(s.app);
  s.choose("DOORS.LST", kDoorsFile, 1);
  s.run();
  EXPECT_EQ(snapshot(s.app), before);
  EXPECT_TRUE(s.app.windows.isOpen(WindowKind::FileWindow));
}

TEST(LoadCommand, TheLevelPrompt) {
  // Three fields are enough for a door record here: the name, an empty password and the level it
  // needs.
  const std::string doors = "L0,,0\r\nL10,,10\r\nL20,,20\r\nL30,,30\r\nL40,,40\r\n";
  struct Answer {
    const char* typed;
    Entries entries;
  };
  // A door is kept when its level is not above the typed one, so 30 keeps L30 and drops L40.
  // Reading stops at the first character that is no digit or blank: "20 abc" counts as 20, and
  // "abc" as 0, which keeps just L0.
  const Answer answers[] = {
      {"30", {doorEntry("L0", 1), doorEntry("L10", 2), doorEntry("L20", 3), doorEntry("L30", 4)}},
      {"20 abc", {doorEntry("L0", 1), doorEntry("L10", 2), doorEntry("L20", 3)}},
      {" 1 0", {doorEntry("L0", 1), doorEntry("L10", 2)}},  // blanks inside a number are ignored
      {"abc", {doorEntry("L0", 1)}},
      {"255", {doorEntry("L0", 1), doorEntry("L10", 2), doorEntry("L20", 3), doorEntry("L30", 4), doorEntry("L40", 5)}},
  };
  for (const auto& a : answers) {
    SCOPED_TRACE(a.typed);
    Load s;
    s.choose("DOORS.LST", doors, 2);
    s.op.answerInput(a.typed);
    s.run();
    EXPECT_EQ(s.op.log()[1], kLevelBox);
    EXPECT_EQ(s.app.main.de.entries(), a.entries);
  }
}

// Doors and conferences are the kinds that ask for a level. An empty answer is a cancel, which
// must end the command before the busy box opens.
TEST(LoadCommand, ACancelledLevelPromptChangesNothing) {
  for (int option : {2, 3}) {
    SCOPED_TRACE(option);
    Load s;
    s.showBulletins();
    const Snapshot before = snapshot(s.app);
    s.choose(option == 2 ? "DOORS.LST" : "CNAMES", option == 2 ? kDoorsFile : kCnamesFile, option);
    s.op.answerInput("");
    s.run();
    EXPECT_EQ(s.op.log(), Log({"tone click", kLevelBox}));
    EXPECT_EQ(snapshot(s.app), before);
    EXPECT_TRUE(s.app.windows.isOpen(WindowKind::FileWindow));
    // The name is recorded before the prompt, so it stays set although nothing was loaded.
    EXPECT_EQ(s.app.state.CurrentFile, s.window.txtOpenFile);
  }
}

TEST(LoadCommand, AnErrorWhileReadingChangesNothing) {
  Load s;
  s.showBulletins();
  const Snapshot before = snapshot(s.app);
  // Conference 0 is whole; conference 1 ends after 7 lines.
  s.choose("CNAMES", kCnamesFile.substr(0, kCnamesFile.find("Programmers")) + test::textLines(7), 3);
  s.op.answerInput("30");
  s.run();
  Log expected = {"tone click", kLevelBox};
  for (const auto& line : busyLog(2)) expected.push_back(line);
  for (const auto& line : errorLog("Error!!!  Input past end of file\\r\\nLine 41")) expected.push_back(line);
  EXPECT_EQ(s.op.log(), expected);
  EXPECT_EQ(snapshot(s.app), before);
  EXPECT_TRUE(s.app.windows.isOpen(WindowKind::FileWindow));
  EXPECT_FALSE(s.app.busy.open);
  EXPECT_EQ(s.app.state.CurrentFile, s.dir.file("CNAMES"));

  // The window is still there for another try, which loads.
  s.op.takeLog();
  // Level 30 keeps conferences 0, 1 and 4; the one needing 100 and the one with no name drop out,
  // which leaves 3.
  s.choose("CNAMES", kCnamesFile, 3);
  s.op.answerInput("30");
  s.run();
  EXPECT_EQ(s.app.state.FileType, kConferences);
  EXPECT_EQ(s.app.main.de.count(), 3u);
  EXPECT_EQ(s.app.main.de4.entries(), Entries({"OLDBLT"}));
  EXPECT_FALSE(s.app.windows.isOpen(WindowKind::FileWindow));
}

TEST(LoadCommand, NamesThatCannotBeReadAreReportedBeforeThePrompt) {
  Load s;
  s.showBulletins();
  const Snapshot before = snapshot(s.app);
  s.dir.write("DOORS.LST", kDoorsFile);
  // Opening a FIFO for reading waits until someone opens it for writing, so the command has to
  // look at the file type before it opens anything.
  ASSERT_EQ(::mkfifo(s.dir.file("FIFO.LST").c_str(), 0600), 0);
  ::mkdir(s.dir.file("DIR.LST").c_str(), 0700);
  struct Name {
    std::string name;
    const char* error;
  };
  const Name names[] = {
      {s.dir.file("MISSING.LST"), "File not found"},
      {s.dir.file("nodir/DOORS.LST"), "Path not found"},
      {s.dir.file("DOORS.LST "), "File not found"},  // taken as typed, not trimmed
      {s.dir.file("*.*"), "File not found"},
      {s.dir.file("DIR.LST"), "Path/File access error"},
      {s.dir.file("FIFO.LST"), "Path/File access error"},  // never opened: it would hang
      {"", "Bad file name"},
  };
  for (const auto& n : names) {
    // Options 2 and 3 would ask for a level, yet no answer is queued and no prompt may appear in
    // the log: the name is checked first for each option.
    for (int option = 1; option <= 6; ++option) {
      SCOPED_TRACE(n.name + " option " + std::to_string(option));
      s.window.txtOpenFile = n.name;
      s.window.selectedOption = option;
      s.run();
      Log expected = {"tone click"};
      for (const auto& line : errorLog(std::string("Error!!!  ") + n.error)) expected.push_back(line);
      EXPECT_EQ(s.op.takeLog(), expected);
      EXPECT_EQ(snapshot(s.app), before);
      EXPECT_TRUE(s.app.windows.isOpen(WindowKind::FileWindow));
      EXPECT_EQ(s.app.state.CurrentFile, n.name);
    }
  }
}

TEST(LoadCommand, PermissionDenied) {
  Load s;
  s.choose("DOORS.LST", kDoorsFile, 2);
  ::chmod(s.window.txtOpenFile.c_str(), 0);
  Log expected = {"tone click"};
  for (const auto& line : errorLog("Error!!!  Permission denied")) expected.push_back(line);
  // Root can read a file whatever its mode, so the command has to run as another user for mode 0
  // to have an effect. The expected log has no level prompt, since the refusal comes before it.
  EXPECT_EQ(test::asOtherUser(s.dir.path(),
                              [&s, &expected] {
                                s.run();
                                EXPECT_EQ(s.op.log(), expected);
                              }),
            "");
}

TEST(LoadCommand, NoKindSelected) {
  Load s;
  s.showBulletins();
  const Snapshot before = snapshot(s.app);
  s.choose("DOORS.LST", kDoorsFile, 0);
  s.run();
  Log expected = {"tone click"};
  for (const auto& line : errorLog("ERROR A100 - Contact Quorvane Software")) expected.push_back(line);
  EXPECT_EQ(s.op.log(), expected);
  EXPECT_EQ(snapshot(s.app), before);
  // Unlike a bad name or a read error, a missing choice of kind closes the file window.
  EXPECT_FALSE(s.app.windows.isOpen(WindowKind::FileWindow));
}

TEST(LoadCommand, EachLoadReplacesItsList) {
  Load s;
  s.choose("DOORS.LST", "ZORK,,1\r\nARENA,,1\r\n", 2);
  s.op.answerInput("30");
  s.run();
  EXPECT_EQ(s.app.main.de.entries(), Entries({doorEntry("ARENA", 2), doorEntry("ZORK", 1)}));

  // A load that succeeds closes the file window, so it must be opened again before the next one.
  s.app.windows.open(OpenWindow::fileWindow(WindowPurpose::LoadList));
  s.choose("BLT.LST", kBltFile, 5);
  s.run();
  EXPECT_EQ(s.app.state.FileType, kBulletins);
  EXPECT_FALSE(s.app.main.linsertEnabled);

  s.app.windows.open(OpenWindow::fileWindow(WindowPurpose::LoadList));
  // A password does not keep a door off the list. CHESS has one, but its level 5 is within 30, so
  // it is loaded.
  s.choose("DOORS.LST", "CHESS,PW,5\r\n", 2);
  s.op.answerInput("30");
  s.run();
  EXPECT_EQ(s.app.main.de.entries(), Entries({doorEntry("CHESS", 1)}));
  EXPECT_EQ(s.app.main.de4.entries(), Entries({"BLT2", "BLT1", "", "RULES"}));
  EXPECT_TRUE(s.app.main.de.visible);
  EXPECT_FALSE(s.app.main.de4.visible);
  EXPECT_TRUE(s.app.main.linsertEnabled);
  EXPECT_TRUE(s.app.main.ldeleteEnabled);
}

TEST(LoadCommand, AnEmptyFileGivesAnEmptyList) {
  Load s;
  s.showBulletins();
  s.choose("DIR.LST", "", 4);
  s.run();
  // An empty file is a valid list with no entries: the busy box opens and closes without a frame,
  // and no error is shown.
  EXPECT_EQ(s.op.log(), Log({"tone click", kBusyOpen, "busy close", "focus de"}));
  EXPECT_TRUE(s.app.main.de.entries().empty());
  EXPECT_EQ(s.app.state.FileType, kDirectories);
}

// ---- the editor's load, through the same command (kept last)

TEST(LoadCommand, ForTheEditorHandsTheFileToTheEditor) {
  Load s;
  s.forTheEditor();
  s.app.state.FileType = kBulletins;
  s.app.state.CurrentFile = "before";
  // The option would stand for conferences in a list load. Here it must bring up no level prompt,
  // and the two frames count lines of text.
  s.choose("DOORS.LST", "ONE\r\nTWO\r\n", 3);  // the kind plays no part
  s.run();
  EXPECT_EQ(s.op.log(), Log({"tone click", kBusyOpen, "busy frames 1 2", "busy close", "focus editor"}));
  EXPECT_EQ(s.editor.Filename, s.dir.file("DOORS.LST"));
  // The file window stays open beneath the editor, for the editor still.
  EXPECT_EQ(s.app.windows.windows(),
            std::vector<OpenWindow>({OpenWindow::fileWindow(WindowPurpose::EditText), OpenWindow::editor()}));
  EXPECT_EQ(s.app.state.FileType, kBulletins);
  EXPECT_EQ(s.app.state.CurrentFile, "before");
  EXPECT_FALSE(s.app.busy.open);
}

TEST(LoadCommand, ForTheEditorRefusesWhatIsNotARegularFile) {
  Load s;
  s.forTheEditor();
  ASSERT_EQ(::mkfifo(s.dir.file("FIFO").c_str(), 0600), 0);
  // None of these may lead to the offer to create a file: the first exists but is no regular file,
  // the second has no directory to be created in.
  const std::pair<std::string, const char*> rows[] = {
      {"FIFO", "Path/File access error"},
      {"NO-SUCH-DIR/NEW.TXT", "Path not found"},
      {"*.*", "File not found"},  // the window's pattern is no name to create
  };
  for (const auto& [name, error] : rows) {
    SCOPED_TRACE(name);
    s.window.txtOpenFile = s.dir.file(name);
    s.run();
    Log expected = {"tone click"};
    for (const auto& line : errorLog(std::string("Error!!!  ") + error)) expected.push_back(line);
    EXPECT_EQ(s.op.takeLog(), expected);
    EXPECT_FALSE(s.app.windows.isOpen(WindowKind::Editor));
    EXPECT_TRUE(s.app.windows.isOpen(WindowKind::FileWindow));
  }
}

TEST(LoadCommand, ForTheEditorOffersToCreateAFileThatDoesNotExist) {
  const Log question = {"tone click", "tone warning",
                        "message \"File not found. Create it?\" title \"Text Editor\" yes/no default yes",
                        "tone click"};
  Load s;
  s.forTheEditor();
  s.window.txtOpenFile = s.dir.file("NEW.TXT");
  s.op.answerMessage(Answer::No);
  s.run();
  Log expected = question;
  expected.push_back("focus file window");
  // No creates nothing and puts the focus back in the file window, where the name can be changed.
  EXPECT_EQ(s.op.takeLog(), expected);
  EXPECT_FALSE(s.app.windows.isOpen(WindowKind::Editor));
  EXPECT_TRUE(s.app.windows.isOpen(WindowKind::FileWindow));

  // Yes: an empty editor for that name; nothing is written before Save.
  s.editor.file.appendLoadedLine("left over");
  s.op.answerMessage(Answer::Yes);
  s.run();
  expected = question;
  expected.push_back("focus editor");
  EXPECT_EQ(s.op.takeLog(), expected);
  EXPECT_TRUE(s.app.windows.isOpen(WindowKind::Editor));
  EXPECT_EQ(s.editor.Filename, s.dir.file("NEW.TXT"));
  EXPECT_EQ(s.editor.file.text(), "");
  EXPECT_FALSE(s.editor.file.modified());
  EXPECT_FALSE(s.dir.exists("NEW.TXT"));
  EXPECT_EQ(s.app.windows.fileWindowPurpose(), WindowPurpose::EditText);
}

}  // namespace
}  // namespace talvor

namespace talvor {
namespace {

TEST(LoadCommand, ANameTypedInAnotherCaseOpensTheOneFileWrittenSo) {
  Load s;
  s.dir.write("doors.lst", kDoorsFile);
  s.dir.write("notes.txt", "x");
  // The folder listing is filled in by hand, so that the window has a row to select when the
  // command settles on doors.lst.
  s.window.fileListPath = s.dir.path();
  s.window.files = {"doors.lst", "notes.txt"};
  s.window.txtOpenFile = s.dir.file("DOORS.LST");
  s.window.selectedOption = 2;
  s.op.answerInput("30");
  s.run();
  EXPECT_EQ(s.app.state.FileType, kDoors);
  // Four of the five doors remain at level 30, SYSOPDOR needing 100.
  EXPECT_EQ(s.app.main.de.entries().size(), 4u);
  // The file window showed the file taken, and the title names it.
  EXPECT_EQ(s.window.txtOpenFile, s.dir.file("doors.lst"));
  EXPECT_EQ(s.window.fileIndex, 0);
  EXPECT_EQ(s.app.state.CurrentFile, s.dir.file("doors.lst"));
  EXPECT_EQ(s.app.main.caption, s.dir.file("doors.lst"));
}

TEST(LoadCommand, TwoNamesDifferingOnlyInCaseOpenNeither) {
  Load s;
  s.showBulletins();
  const Snapshot before = snapshot(s.app);
  s.dir.write("doors.lst", kDoorsFile);
  s.dir.write("Doors.Lst", kDoorsFile);
  s.window.txtOpenFile = s.dir.file("DOORS.LST");
  s.window.selectedOption = 2;
  s.run();
  // With two candidates the command does not choose: it lists both, and the level prompt never
  // comes up.
  EXPECT_EQ(s.op.log(), Log({"tone click", "tone warning",
                             "message \"" + s.dir.file("DOORS.LST") +
                                 " was not found.\\r\\nThese names differ from it only in case:\\r\\n  "
                                 "Doors.Lst\\r\\n  doors.lst\\r\\nType the name of the one to open as it is "
                                 "written.\" title \"\" ok",
                             "tone click"}));
  EXPECT_EQ(snapshot(s.app), before);
  EXPECT_TRUE(s.app.windows.isOpen(WindowKind::FileWindow));
  EXPECT_EQ(s.window.txtOpenFile, s.dir.file("DOORS.LST"));
  // The editor looks for the case as a load does: neither is opened, and no
  // third file is offered beside them.
  s.forTheEditor();
  s.op.takeLog();
  s.window.txtOpenFile = s.dir.file("DOORS.LST");
  s.run();
  const std::string notFound = "message \"" + s.dir.file("DOORS.LST") + " was not found.";
  // Entry 2 follows the click and the warning tone. Comparing just the start is enough to tell
  // this box from the question that offers to create a file.
  EXPECT_EQ(s.op.log().at(2).substr(0, notFound.size()), notFound);
  EXPECT_FALSE(s.app.windows.isOpen(WindowKind::Editor));
}

TEST(LoadCommand, ForTheEditorANameInAnotherCaseOpensTheFileAsWritten) {
  Load s;
  s.forTheEditor();
  s.dir.write("DOORS.LST", "ONE\r\n");
  s.window.txtOpenFile = s.dir.file("doors.lst");
  s.run();
  // Opened, not offered to be created beside it.
  EXPECT_EQ(s.op.log(), Log({"tone click", kBusyOpen, "busy frames 1", "busy close", "focus editor"}));
  EXPECT_EQ(s.editor.Filename, s.dir.file("DOORS.LST"));
  EXPECT_EQ(s.window.txtOpenFile, s.dir.file("DOORS.LST"));
  // A name of no case on disk is still a new file.
  closeWindow(s.app, WindowKind::Editor);
  // Clears the log of the first load, so that the entry numbers below count from the second
  // command.
  s.op.takeLog();
  s.window.txtOpenFile = s.dir.file("NEW.TXT");
  s.op.answerMessage(Answer::No);
  s.run();
  // Stops the test here if the log is too short, as reading entry 2 would then run past its end.
  ASSERT_GE(s.op.log().size(), 3u);
  EXPECT_EQ(s.op.log()[2],
            "message \"" + std::string(kEditorCreateQuestion) + "\" title \"Text Editor\" yes/no default yes");
}

}  // namespace
}  // namespace talvor
