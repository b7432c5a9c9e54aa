/*
 * Drives the Save, Load and Recovery commands for converted files against real files in a scratch
 * directory, with a scripted operator in place of the user. A test builds a Session around a list,
 * queues the answers the command will ask for, runs the command, and then compares the bytes on
 * disk, the application state and the operator's log. The log holds prompts, tones, busy windows
 * and focus changes in order, so it also proves that a question was or was not asked. Answers must
 * be queued before the command runs, and takeLog starts a fresh log between two commands. Load
 * tests take a Snapshot before and after to show that a rejected file changes nothing.
 */
#include "app/list/convfile_commands.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <filesystem>

#include "app/app.h"
#include "base/file_errors.h"
#include "support/as_other_user.h"
#include "support/scripted_operator.h"
#include "support/table.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using test::ScriptedOperator;
using Log = std::vector<std::string>;
using Entries = std::vector<std::string>;

// Stops just inside the opening quote of the default name, so a test completes it with the name
// and "\" path", as in kSaveBox + "Ripdoors\" path".
const std::string kSaveBox = "input \"Enter filename to Save Converted file to\" title \"Filename\" default \"";
// The question before Save replaces a file the list did not come from; it
// names the file and defaults to No.
Log overwriteQuestion(const std::string& path) {
  // The log shows a line break in a message as the visible characters \r\n, hence the doubled
  // backslashes here and in the other expected messages.
  return {"tone warning", "message \"File Exsists, Overwrite?\\r\\n" + path + "\" title \"WARNING!\" yes/no default no",
          "tone click"};
}

// A main window holding a loaded list, its entries exactly in the given order,
// in a scratch directory that is the current one.
struct Session {
  // The order of these four members matters. The directory must exist before cd enters it, and app
  // is built on op. Destruction runs the other way, so app goes before op, and cd ends before dir
  // does.
  test::TempDir dir;
  test::ChangeDirectory cd{dir.path()};
  ScriptedOperator op;
  App app{op};

  // Appending at count() puts an entry last whatever its text, so a test can hold a list that is
  // out of order. The flag starts at 1 so that a test can tell a finished save, which sets it to
  // 0, from one that was cancelled or failed.
  Session(ListKind kind, const Entries& entries) {
    app.state.FileType = kind;
    app.main.showListFor(kind);
    ListBox& list = app.main.listFor(kind);
    for (const auto& e : entries) list.addAt(list.count(), e);
    app.state.UnsavedChanges = 1;
  }
};

// Everything a load may change, to check that a failed one changed nothing.
struct Snapshot {
  int fileType, unsaved;
  Entries de, de4;
  int deSelected, de4Selected;
  bool deVisible, de4Visible, linsert, ldelete, fileWindow;
  std::string caption, header;
  int headerColor;
  // The defaulted comparison covers the fields declared above, so a new field is compared without
  // further work once snapshot() fills it.
  bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot(const App& a) {
  const bool fileWindow = a.windows.isOpen(WindowKind::FileWindow);
  // The values fill Snapshot by position and must follow the order of its fields. Two swapped
  // neighbours of the same type would still compile.
  return {a.state.FileType,      a.state.UnsavedChanges, a.main.de.entries(), a.main.de4.entries(),
          a.main.de.selected(),  a.main.de4.selected(),  a.main.de.visible,   a.main.de4.visible,
          a.main.linsertEnabled, a.main.ldeleteEnabled,  fileWindow,          a.main.caption,
          a.main.label1Caption,  a.main.label1Color};
}

// ---------------------------------------------------------------- Save

TEST(Save, WritesTheKindAndEveryEntry) {
  // The first line of the file is the kind as a blank and a digit, here " 1" for doors, and the
  // entries follow, one to a line with CR LF. The busy window shows one frame per entry, so three
  // doors give frames 1 2 3.
  Session s(kDoors, {"ADVENT   Adventure              1", "GAME     Games of chance        2",
                     "ZORK                            3"});
  s.op.answerInput("Ripdoors");
  saveCommand(s.app);
  EXPECT_EQ(s.dir.read("Ripdoors"),
            " 1\r\n"
            "ADVENT   Adventure              1\r\n"
            "GAME     Games of chance        2\r\n"
            "ZORK                            3\r\n");
  EXPECT_EQ(s.op.log(), Log({"tone click", kSaveBox + "Ripdoors\" path", "busy open \"Saving, Please Wait...\"",
                             "busy frames 1 2 3", "busy close",
                             // The second line says where the file went.
                             "message \"Ripdoors Saved\\r\\n" + s.dir.path() + "/Ripdoors\" title \"\" ok",
                             "tone click", "focus de"}));
  EXPECT_EQ(s.app.state.UnsavedChanges, 0);
  EXPECT_EQ(s.app.state.CurrentFile, "Ripdoors");
  EXPECT_EQ(s.app.main.de.count(), 3u);
  EXPECT_TRUE(s.app.history.atSavedState());
}

// Save marks the current point in the history as the saved one. The edit is made before the save,
// so undoing it leaves that point and redoing it returns there.
TEST(Save, UndoingBackToTheSavedListNeedsNoSave) {
  Session s(kDoors, {"ADVENT   Adventure              1", "ZORK                            3"});
  s.app.history.replaceEntry(s.app.main.de, 1, "ZORK     Zork                   3");
  s.app.state.UnsavedChanges = 1;
  s.op.answerInput("Ripdoors");
  saveCommand(s.app);
  ASSERT_EQ(s.app.state.UnsavedChanges, 0);
  ASSERT_TRUE(s.app.history.atSavedState());
  ASSERT_TRUE(s.app.history.undo(s.app.main.de));
  EXPECT_FALSE(s.app.history.atSavedState());  // the file holds the edit
  ASSERT_TRUE(s.app.history.redo(s.app.main.de));
  EXPECT_TRUE(s.app.history.atSavedState());
}

// Trimming takes blanks from the end only: "  lead\t " keeps its leading blanks and its tab and
// loses just the last blank. Of the four conferences the two blank ones are dropped, while the
// blank bulletin and the empty script are written as empty lines. Bytes above 0x7F pass through
// unchanged.
TEST(Save, TrailingBlanksGoAndBlankEntriesKeepTheirPlaceWhereItCounts) {
  // The kind and its list; the bytes saved.
  const test::Case<std::tuple<ListKind, Entries>, std::string> rows[] = {
      {{kConferences, {"Main                   0", "      ", "", "Chat                   1"}},
       " 2\r\nMain                   0\r\nChat                   1\r\n"},
      // Bulletins and scripts are numbered by position: an empty one stays.
      {{kBulletins, {"BLT1     News   ", "         ", "BLT3"}}, " 4\r\nBLT1     News\r\n\r\nBLT3\r\n"},
      {{kScripts, {"Q1", ""}}, " 5\r\nQ1\r\n\r\n"},
      {{kDirectories, {}}, " 3\r\n"},
      {{kBulletins, {"  lead\t "}}, " 4\r\n  lead\t\r\n"},
      {{kDirectories,
        {"\x81"
         "ber \xE1 \x9A" +
         std::string(28, ' ') + " 1"}},
       " 3\r\n\x81"
       "ber \xE1 \x9A" +
           std::string(28, ' ') + " 1\r\n"},
  };
  // The input is a pair of kind and list, unpacked below. Each row gets a Session of its own, so
  // the same file name "out" never meets an existing file.
  test::forEachCase(rows, [](const auto& input, const std::string& bytes) {
    const auto& [kind, entries] = input;
    Session s(kind, entries);
    s.op.answerInput("out");
    saveCommand(s.app);
    EXPECT_EQ(s.dir.read("out"), bytes);
    EXPECT_EQ(s.app.main.listFor(kind).entries(), entries);  // the list stays as it was
  });
}

// CurrentFile starts as the name of a source list, which must not be offered. The kind's default
// name replaces it even when the prompt is then left empty, but nothing is written and the changes
// stay unsaved.
TEST(Save, OffersTheDefaultNameOfTheKind) {
  const std::pair<ListKind, std::string> rows[] = {{kDoors, "Ripdoors"},
                                                   {kConferences, "Ripconfs"},
                                                   {kDirectories, "RipDirs"},
                                                   {kBulletins, "RipBlt"},
                                                   {kScripts, "RipScrpt"}};
  for (const auto& [kind, name] : rows) {
    Session s(kind, {});
    s.app.state.CurrentFile = "DOORS.LST";
    s.op.answerInput("");  // cleared or cancelled
    saveCommand(s.app);
    EXPECT_EQ(s.app.state.CurrentFile, name);
    // Kinds 1 to 3 (doors, conferences, directories) live in de, and kinds 4 and 5 (bulletins,
    // scripts) in de4. The focus returns to the list on show.
    EXPECT_EQ(s.op.log(), Log({"tone click", kSaveBox + name + "\" path", kind <= 3 ? "focus de" : "focus de4"}));
    EXPECT_EQ(s.app.state.UnsavedChanges, 1);
    EXPECT_TRUE(std::filesystem::is_empty(s.dir.path()));
  }
}

// Without a kind there is no first line to write, so Save ends before the prompt even though a
// list box holds an entry and the unsaved flag is set.
TEST(Save, NothingLoadedEndsAtOnce) {
  Session s(kNone, {"LEFT OVER"});
  saveCommand(s.app);
  EXPECT_EQ(s.op.log(), Log({"tone click", "focus de"}));
  EXPECT_TRUE(std::filesystem::is_empty(s.dir.path()));
}

// This list was never loaded from RipBlt, so an existing file of that name brings the question
// even though it is the default name.
TEST(Save, AsksBeforeReplacingAFile) {
  for (Answer answer : {Answer::Yes, Answer::No}) {
    Session s(kBulletins, {"BLT1     New"});
    // The old file is longer than the new one, so the check after Yes also shows that nothing of
    // the old text is left behind the new.
    s.dir.write("RipBlt", " 4\r\nBLT1     Old\r\nBLT2     Older\r\n");
    s.op.answerInput("RipBlt").answerMessage(answer);
    saveCommand(s.app);
    Log expected = {"tone click", kSaveBox + "RipBlt\" path"};
    const Log question = overwriteQuestion(s.dir.file("RipBlt"));
    expected.insert(expected.end(), question.begin(), question.end());
    if (answer == Answer::Yes) {
      EXPECT_EQ(s.dir.read("RipBlt"), " 4\r\nBLT1     New\r\n");
      EXPECT_EQ(s.app.state.UnsavedChanges, 0);
      expected.insert(expected.end(), {"busy open \"Saving, Please Wait...\"", "busy frames 1", "busy close",
                                       "message \"RipBlt Saved\\r\\n" + s.dir.path() + "/RipBlt\" title \"\" ok",
                                       "tone click", "focus de4"});
    } else {
      EXPECT_EQ(s.dir.read("RipBlt"), " 4\r\nBLT1     Old\r\nBLT2     Older\r\n");
      EXPECT_EQ(s.app.state.UnsavedChanges, 1);
      // After No there is no busy window and no message; the focus goes straight back to the list.
      expected.push_back("focus de4");
    }
    EXPECT_EQ(s.op.log(), expected);
  }
}

// The report of a failed save, after the busy window closed.
// asked: the file the overwrite question named, if it came.
Log failedSave(const std::string& error, const std::string& asked, const std::string& frames) {
  // Fits only a conference list that still has its default name, since both that name and the
  // final "focus de" are fixed here.
  Log log = {"tone click", kSaveBox + "Ripconfs\" path"};
  if (!asked.empty()) {
    const Log question = overwriteQuestion(asked);
    log.insert(log.end(), question.begin(), question.end());
  }
  log.push_back("busy open \"Saving, Please Wait...\"");
  // A save that fails before its first entry shows no frame at all, and the log then has no frames
  // line.
  if (!frames.empty()) log.push_back("busy frames " + frames);
  log.insert(log.end(), {"busy close", "tone warning", "message \"Error!!!  " + error + "\" title \"\" ok",
                         "tone click", "focus de"});
  return log;
}

// In these rows the file cannot be opened, so the error comes before any frame. No overwrite
// question comes either, not even for "sub", which exists but is a directory.
TEST(Save, AFailedWriteKeepsTheListAndReportsTheError) {
  // The name typed; the error told.
  const test::Case<std::string, std::string> rows[] = {
      {"missing/Ripconfs", "Path not found"},  // the directory missing
      {"sub", "Path/File access error"},       // a directory where a file is expected
      {"plain/Ripconfs", "Path not found"},    // a file where a directory is expected
  };
  test::forEachCase(rows, [](const std::string& name, const std::string& error) {
    Session s(kConferences, {"Main                   0"});
    std::filesystem::create_directory(s.dir.file("sub"));
    s.dir.write("plain", "x");
    s.op.answerInput(name);
    saveCommand(s.app);
    EXPECT_EQ(s.op.log(), failedSave(error, "", ""));
    EXPECT_EQ(s.app.state.UnsavedChanges, 1);
    // An error must not leave the busy window standing open.
    EXPECT_FALSE(s.app.busy.open);
    EXPECT_EQ(s.app.main.de.entries(), Entries({"Main                   0"}));
  });
}

// Files in dir other than the named ones: a failed save leaves no temporary file.
std::vector<std::string> filesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // directory_iterator promises no order, so the names are sorted to make them comparable with a
  // fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Save, AWriteFailingPartWayLeavesTheOldFileWhole) {
  // A file size limit makes the write fail with a full disk, for root too.
  Entries entries;
  // An entry takes at least 27 bytes with its line end ("Conference number 10000 0" is 25, and CR
  // LF adds 2), so 2000 of them come to well over 50,000 bytes, far past the 4096 allowed below.
  for (int i = 0; i < 2000; ++i)
    entries.push_back("Conference number " + std::to_string(i + 10000) + " " + std::to_string(i));
  Session s(kConferences, entries);
  const std::string old = " 2\r\nOld                    1\r\n";
  s.dir.write("Ripconfs", old);
  s.op.answerInput("Ripconfs").answerMessage(Answer::Yes);

  struct rlimit saved = {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored, the write call returns an error that Save can report.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again without being root.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  saveCommand(s.app);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // The limit and the signal handler belong to the whole process, so both are put back before the
  // checks, which may fail and print, and before later tests.
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(s.dir.read("Ripconfs"), old);
  EXPECT_EQ(filesIn(s.dir.path()), std::vector<std::string>({"Ripconfs"}));
  EXPECT_EQ(s.app.state.UnsavedChanges, 1);
  EXPECT_EQ(s.app.main.de.entries(), entries);
  const Log& log = s.op.log();
  // The slice below takes the last five lines and needs a log at least that long. The frames line
  // with its 2000 numbers is left out of the comparison.
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(
      Log(log.end() - 5, log.end()),
      Log({"busy close", "tone warning", "message \"Error!!!  Disk full\" title \"\" ok", "tone click", "focus de"}));
  // All 2000 frames appear although the file may hold only 4096 bytes: the error reaches the
  // operator after the last entry, not at the point where the limit is met.
  EXPECT_EQ(s.op.framesShown().size(), entries.size());
}

// A writable file there would be written in place (base/atomic_file_writer.h).
TEST(Save, AReadOnlyFileInAReadOnlyDirectoryIsKept) {
  Session s(kConferences, {"Main                   0"});
  s.dir.write("Ripconfs", " 2\r\nOld\r\n");
  ::chmod(s.dir.file("Ripconfs").c_str(), 0444);
  ::chmod(s.dir.path().c_str(), 0555);
  // Root is not held back by mode bits, so the save has to run as another user for the 0444 file
  // and the 0555 directory to have any effect.
  EXPECT_EQ(test::asOtherUser(s.dir.path(),
                              [&s] {
                                s.op.answerInput("Ripconfs").answerMessage(Answer::Yes);
                                saveCommand(s.app);
                                // The existing file is noticed first, so the question comes, and
                                // the error follows only after Yes. No frame has been shown by
                                // then.
                                EXPECT_EQ(s.op.log(), failedSave("Permission denied", s.dir.file("Ripconfs"), ""));
                                EXPECT_EQ(s.app.state.UnsavedChanges, 1);
                              }),
            "");
  ::chmod(s.dir.path().c_str(), 0755);
  // The directory has its write permission back by now, which an ordinary user needs to remove the
  // file in it.
  EXPECT_EQ(s.dir.read("Ripconfs"), " 2\r\nOld\r\n");
}

// A converted file loaded into the window, as the file window's OK does.
void loadConverted(Session& s, const std::string& name) {
  // The load takes its file name from CurrentFile, so this has to be set first.
  s.app.state.CurrentFile = name;
  // A fatal assertion returns from this helper only; the calling test carries on after the failure
  // is recorded.
  ASSERT_TRUE(loadConvertedFile(s.app));
  // The load's own lines are dropped, so that a test can address the lines of the following save
  // by index, counting from 0.
  s.op.takeLog();
}

// The doors are already in sorted order and have no trailing blanks, so loading this text and
// saving it again gives the same bytes.
const std::string kTwoDoors = " 1\r\nCARDS    Card Games             1\r\nCHESS    Chess                  2\r\n";

// Ripdoors exists under the default name for doors, so the offer of Ripdoors2 shows that the file
// the list was loaded from takes precedence over the default.
TEST(Save, OffersTheConvertedFileTheListCameFromAndAsksAboutAnyOther) {
  Session s(kDoors, {});
  s.dir.write("Ripdoors", " 1\r\nOTHER    Another list           7\r\n");
  s.dir.write("Ripdoors2", kTwoDoors);
  loadConverted(s, "Ripdoors2");

  // Enter, Enter: the file it came from, replaced without a question.
  s.op.answerInput("Ripdoors2");
  saveCommand(s.app);
  const Log log = s.op.takeLog();
  EXPECT_EQ(log.at(1), kSaveBox + "Ripdoors2\" path");
  // The busy window directly follows the prompt, so no question came in between.
  EXPECT_EQ(log.at(2), "busy open \"Saving, Please Wait...\"");

  // Any other existing file: the question names it, and No keeps it.
  s.op.answerInput("Ripdoors").answerMessage(Answer::No);
  saveCommand(s.app);
  // The earlier save to Ripdoors2 left that name as the default, whatever is typed at this prompt.
  Log expected = {"tone click", kSaveBox + "Ripdoors2\" path"};
  const Log question = overwriteQuestion(s.dir.file("Ripdoors"));
  expected.insert(expected.end(), question.begin(), question.end());
  expected.push_back("focus de");
  EXPECT_EQ(s.op.takeLog(), expected);
  EXPECT_EQ(s.dir.read("Ripdoors"), " 1\r\nOTHER    Another list           7\r\n");

  // Saved under a new name, the list belongs to that file from then on.
  s.op.answerInput("Ripdoors3");
  saveCommand(s.app);
  s.op.takeLog();
  // An empty answer ends the save right after the prompt, which is enough to see which name is
  // offered now.
  s.op.answerInput("");
  saveCommand(s.app);
  EXPECT_EQ(s.op.takeLog().at(1), kSaveBox + "Ripdoors3\" path");
}

// The file a list came from is normally replaced without a question, but only while it still holds
// what was loaded. Yes writes the list in memory, so the door added on disk is lost; No keeps the
// file as it is on disk.
TEST(Save, AConvertedFileChangedOnDiskIsReplacedOnlyOnYes) {
  const std::string cron = " 1\r\nCARDS    Card Games             1\r\nNEWDOOR                         3\r\n";
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    Session s(kDoors, {});
    s.dir.write("Ripdoors", kTwoDoors);
    loadConverted(s, "Ripdoors");
    s.dir.write("Ripdoors", cron);  // a cron job added a door meanwhile
    s.op.answerInput("Ripdoors").answerMessage(answer);
    saveCommand(s.app);
    const Log log = s.op.takeLog();
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[3],
              "message \"Ripdoors changed on disk since it was loaded\\r\\nOverwrite?\" title \"WARNING!\" yes/no "
              "default no");
    EXPECT_EQ(s.dir.read("Ripdoors"), answer == Answer::Yes ? kTwoDoors : cron);
  }
}

// ---------------------------------------------------------------- Load

// The log of a load that worked, with one frame per entry.
Log loaded(const std::string& frames, const char* list) {
  Log log = {"busy open \"Loading, Please Wait...\""};
  if (!frames.empty()) log.push_back("busy frames " + frames);
  // The list gets the focus first and the main window last, so the main window is where it ends
  // up.
  log.insert(log.end(), {"busy close", list, "focus main"});
  return log;
}

// Starts from a bulletin list on show and loads conferences, so the load has to swap the list
// boxes as well as fill one. de holds an old conference beforehand, which must be replaced and not
// added to.
TEST(Load, ReplacesTheListAndSetsTheMainWindow) {
  Session s(kBulletins, {"BLT1     Old"});
  s.app.main.de.addAt(0, "OLD CONFERENCE         9");
  s.app.windows.open(OpenWindow::fileWindow(WindowPurpose::LoadList));
  s.dir.write("Ripconfs", " 2\r\nZeta                   2\r\nalpha                  0\r\nBeta                   1\r\n");
  s.app.state.CurrentFile = "Ripconfs";
  s.app.history.replaceEntry(s.app.main.de4, 0, "BLT1     Edited");  // an edit of the old list
  // The second replacement restores the text, so the history has two steps to forget while de4
  // still reads as it did at the start.
  s.app.history.replaceEntry(s.app.main.de4, 0, "BLT1     Old");
  EXPECT_TRUE(loadConvertedFile(s.app));
  // The order ignores case: "alpha" comes before "Beta", although an upper-case B has the lower
  // byte value.
  EXPECT_EQ(s.app.main.de.entries(),
            Entries({"alpha                  0", "Beta                   1", "Zeta                   2"}));
  // Ready for Description at once; nothing of the old list to undo.
  EXPECT_EQ(s.app.main.de.selected(), 0);
  EXPECT_FALSE(s.app.history.canUndo());
  EXPECT_EQ(s.app.main.de4.entries(), Entries({"BLT1     Old"}));  // the hidden list keeps its entries
  EXPECT_EQ(s.app.state.FileType, kConferences);
  EXPECT_EQ(s.app.state.UnsavedChanges, 0);
  EXPECT_TRUE(s.app.main.de.visible);
  EXPECT_FALSE(s.app.main.de4.visible);
  EXPECT_TRUE(s.app.main.linsertEnabled);
  EXPECT_TRUE(s.app.main.ldeleteEnabled);
  EXPECT_EQ(s.app.main.caption, "Ripconfs");
  EXPECT_EQ(s.app.main.label1Caption, "\x19    Description     \x19");
  EXPECT_EQ(s.app.main.label1Color, 4);
  EXPECT_FALSE(s.app.windows.isOpen(WindowKind::FileWindow));
  EXPECT_EQ(s.app.main.focus, FocusTarget::MainWindow);
  EXPECT_EQ(s.op.log(), loaded("1 2 3", "focus de"));
}

// Bulletins are numbered by position, so they keep the order of the file, the empty line included,
// and are not sorted as doors are. The door list that was on show is hidden but keeps its entry.
TEST(Load, BulletinsShowDe4AndDisableInsertAndDelete) {
  Session s(kDoors, {"ZORK                            1"});
  s.dir.write("RipBlt", " 4\r\nZETA     Last\r\n\r\nALPHA    First\r\n");
  s.app.state.CurrentFile = "RipBlt";
  EXPECT_TRUE(loadConvertedFile(s.app));
  EXPECT_EQ(s.app.main.de4.entries(), Entries({"ZETA     Last", "", "ALPHA    First"}));  // file order
  EXPECT_EQ(s.app.main.de.entries(), Entries({"ZORK                            1"}));
  EXPECT_FALSE(s.app.main.de.visible);
  EXPECT_TRUE(s.app.main.de4.visible);
  EXPECT_FALSE(s.app.main.linsertEnabled);
  EXPECT_FALSE(s.app.main.ldeleteEnabled);
  EXPECT_EQ(s.app.main.label1Caption, "         \x19                        Description                          \x19");
  EXPECT_EQ(s.op.log(), loaded("1 2 3", "focus de4"));
}

// The kind is read leniently: blanks and tabs before the digit are skipped and what follows it is
// ignored, so "1abc" means 1. A final line end closes the last entry and starts no new one, so an
// empty first line, "Q2" and another empty line make three entries.
TEST(Load, ReadsEveryKindOfLineEnd) {
  // The file's bytes; the kind and the list loaded.
  const test::Case<std::string, std::tuple<ListKind, Entries>> rows[] = {
      {" 5\r\nQ1\r\nQ2\r\n", {kScripts, {"Q1", "Q2"}}},      // CR LF
      {" 5\nQ1\nQ2\n", {kScripts, {"Q1", "Q2"}}},            // LF only
      {" 5\rQ1\rQ2\r", {kScripts, {"Q1", "Q2"}}},            // CR only
      {" 5\nQ1\r\nQ2\rQ3", {kScripts, {"Q1", "Q2", "Q3"}}},  // mixed
      {" 5\r\nQ1", {kScripts, {"Q1"}}},                      // no line end at the end
      {" 5\r\nQ1\r\n\x1AQ2\r\n", {kScripts, {"Q1"}}},        // Ctrl-Z ends the text
      {" 5\r\nQ1\x1A\r\nQ2\r\n", {kScripts, {"Q1"}}},        // Ctrl-Z inside a line
      {" 5\r\n\r\nQ2\r\n\r\n", {kScripts, {"", "Q2", ""}}},  // empty lines are entries
      {" 3\r\n", {kDirectories, {}}},                        // the first line only
      {" 3", {kDirectories, {}}},                            // ... without its line end
      {"1abc\r\nZORK                            1\r\n", {kDoors, {"ZORK                            1"}}},
      {"  \t2  \r\nMain                   0\r\n", {kConferences, {"Main                   0"}}},
      // lines taken unchanged
      {" 4\r\nBLT1     Trailing   \r\n\tTab\xE1\r\n", {kBulletins, {"BLT1     Trailing   ", "\tTab\xE1"}}},
  };
  test::forEachCase(rows, [](const std::string& bytes, const auto& expected) {
    const auto& [kind, entries] = expected;
    Session s(kNone, {});
    s.dir.write("conv", bytes);
    s.app.state.CurrentFile = "conv";
    EXPECT_TRUE(loadConvertedFile(s.app));
    EXPECT_EQ(s.app.state.FileType, kind);
    EXPECT_EQ(s.app.main.listFor(kind).entries(), entries);
    // Empty entries get a frame too.
    EXPECT_EQ(s.op.framesShown().size(), entries.size());
  });
}

TEST(Load, SortsDoorsAsAddingOneByOneWould) {
  Session s(kNone, {});
  // Equal apart from case: the later line goes in front of the earlier one.
  s.dir.write("Ripdoors", " 1\r\nzork\r\nGAME\r\nZORK\r\nadvent\r\n");
  s.app.state.CurrentFile = "Ripdoors";
  ASSERT_TRUE(loadConvertedFile(s.app));
  // Traced line by line: "zork" goes in, "GAME" goes before it, "ZORK" equals "zork" apart from
  // case and goes in front of it, and "advent" comes first. A plain stable sort would leave "zork"
  // ahead of "ZORK".
  EXPECT_EQ(s.app.main.de.entries(), Entries({"advent", "GAME", "ZORK", "zork"}));
}

// Only the whole numbers 1 to 5 name a kind: " 2.5" is not cut down to 2, and 0, 6, 7 and -1 are
// out of range. The answer is a message and a false return, with the file window still open.
TEST(Load, RejectsAFirstLineThatNamesNoKind) {
  const char* rows[] = {"\r\n",   " 0\r\n",  " 6\r\n",    "7\r\n", "abc\r\nX\r\n", " 2.5\r\nMain\r\n",
                        "-1\r\n", "&H9\r\n", "\x1A 1\r\n"};
  for (const char* bytes : rows) {
    SCOPED_TRACE(test::visible(bytes));
    Session s(kBulletins, {"BLT1     Kept"});
    s.app.main.de.addAt(0, "KEPT TOO");
    s.app.windows.open(OpenWindow::fileWindow(WindowPurpose::LoadList));
    s.app.main.caption = "BLT.LST";
    s.dir.write("bad", bytes);
    s.app.state.CurrentFile = "bad";
    // Taken after the whole set-up, since any later change by the test itself would look like a
    // change made by the load.
    const Snapshot before = snapshot(s.app);
    // bytes is a plain pointer, so it is made a string to compare the text and not the address.
    if (std::string(bytes) == "\x1A 1\r\n") {
      // Nothing before the Ctrl-Z: no line at all.
      EXPECT_THROW(loadConvertedFile(s.app), FileError);
      EXPECT_TRUE(s.op.log().empty());
    } else {
      EXPECT_FALSE(loadConvertedFile(s.app));
      EXPECT_EQ(s.op.log(),
                Log({"tone warning", "message \"bad Not a Valid Convert file!\" title \"\" ok", "tone click"}));
    }
    EXPECT_TRUE(snapshot(s.app) == before);
  }
}

// These failures throw FileError and say nothing to the operator, so reporting them is up to the
// caller. A file of no bytes belongs here, while one holding just a line end has a first line and
// is rejected with a message instead.
TEST(Load, AFileThatCannotBeReadChangesNothing) {
  // The file's name; the error told.
  const test::Case<std::string, std::string> rows[] = {
      {"empty", "Input past end of file"},
      {"gone", "File not found"},
      {"nodir/Ripdoors", "Path not found"},
      {"sub", "Path/File access error"},  // a directory
  };
  test::forEachCase(rows, [](const std::string& name, const std::string& error) {
    Session s(kDirectories, {"Uploads                              1"});
    s.app.windows.open(OpenWindow::fileWindow(WindowPurpose::LoadList));
    s.dir.write("empty", "");
    std::filesystem::create_directory(s.dir.file("sub"));
    s.app.state.CurrentFile = name;
    const Snapshot before = snapshot(s.app);
    try {
      loadConvertedFile(s.app);
      // Reached only when the load returns without throwing.
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.description(), error);
    }
    EXPECT_TRUE(snapshot(s.app) == before);
    EXPECT_TRUE(s.op.log().empty());
  });
}

// ---------------------------------------------------------------- Round trips

TEST(RoundTrip, EveryKindComesBack) {
  // The kind and its list; what the list holds after saving and loading again.
  const test::Case<std::tuple<ListKind, Entries>, Entries> rows[] = {
      {{kDoors,
        {"ZORK     The great underground  1", "ADVENT   Adventure              2",
         "GAME                            3"}},
       {"ADVENT   Adventure              2", "GAME                            3", "ZORK     The great underground  1"}},
      {{kConferences,
        {"Zulu                   1", "Beta                   2", "      "}},  // Zulu left out of order by an edit
       {"Beta                   2", "Zulu                   1"}},
      {{kDirectories,
        {"Uploads                              1", "\x8E\x99\x9A umlauts and \xE1" + std::string(19, ' ') + " 2"}},
       {"Uploads                              1", "\x8E\x99\x9A umlauts and \xE1" + std::string(19, ' ') + " 2"}},
      {{kBulletins, {"ZETA     Last  ", "         ", "ALPHA    First"}}, {"ZETA     Last", "", "ALPHA    First"}},
      {{kScripts, {"Q1       Survey", "Q2"}}, {"Q1       Survey", "Q2"}},
  };
  test::forEachCase(rows, [](const auto& input, const Entries& back) {
    const auto& [kind, entries] = input;
    Session s(kind, entries);
    s.op.answerInput("saved");
    saveCommand(s.app);
    // Stops here if the save did not work, as the load below would then fail for a misleading
    // reason.
    ASSERT_EQ(s.app.state.UnsavedChanges, 0);

    // A second application shares nothing in memory with the first, so what it shows can only come
    // from the file. s is still alive, and with it the current directory that "saved" is looked up
    // in.
    ScriptedOperator op2;
    App fresh(op2);
    fresh.state.CurrentFile = "saved";
    ASSERT_TRUE(loadConvertedFile(fresh));
    EXPECT_EQ(fresh.state.FileType, kind);
    EXPECT_EQ(fresh.main.listFor(kind).entries(), back);
  });
}

// ---------------------------------------------------------------- Recovery

TEST(Recovery, WritesUnsavedEditsUnderANewName) {
  // Lines are trimmed and written as Save does it, but without any prompt, under the kind's
  // default name plus ".recovered". When that name is taken, a number is added.
  Session s(kBulletins, {"BLT1     News  ", "", "BLT3"});
  s.app.state.UnsavedChanges = 0;
  EXPECT_EQ(writeRecoveryFile(s.app), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_empty(s.dir.path()));

  s.app.state.UnsavedChanges = 1;
  EXPECT_EQ(writeRecoveryFile(s.app), std::optional<std::string>("RipBlt.recovered"));
  EXPECT_EQ(s.dir.read("RipBlt.recovered"), " 4\r\nBLT1     News\r\n\r\nBLT3\r\n");

  // Removing an entry makes the second file differ from the first, so the checks can tell them
  // apart. The unsaved flag is not set again, yet the second call still writes.
  s.app.main.de4.remove(0);
  EXPECT_EQ(writeRecoveryFile(s.app), std::optional<std::string>("RipBlt.recovered.1"));
  EXPECT_EQ(s.dir.read("RipBlt.recovered.1"), " 4\r\n\r\nBLT3\r\n");
  EXPECT_EQ(s.dir.read("RipBlt.recovered"), " 4\r\nBLT1     News\r\n\r\nBLT3\r\n");  // never overwritten
  EXPECT_TRUE(s.op.log().empty());
}

// A directory under the first name counts as taken, just as a file does: the next number is tried
// and no error comes.
TEST(Recovery, ANameTakenByADirectoryIsSkipped) {
  Session s(kDoors, {"ZORK                            1"});
  std::filesystem::create_directory(s.dir.file("Ripdoors.recovered"));
  EXPECT_EQ(writeRecoveryFile(s.app), std::optional<std::string>("Ripdoors.recovered.1"));
  EXPECT_EQ(s.dir.read("Ripdoors.recovered.1"), " 1\r\nZORK                            1\r\n");
}

// The Session has set the unsaved flag, so it is the missing kind alone that stops the write here.
TEST(Recovery, NothingLoadedWritesNothing) {
  Session s(kNone, {});
  EXPECT_EQ(writeRecoveryFile(s.app), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_empty(s.dir.path()));
}

}  // namespace
}  // namespace talvor
