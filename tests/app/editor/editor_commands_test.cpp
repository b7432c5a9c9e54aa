/*
 * Runs the editor's load, save and exit commands on real files in a temporary directory with a
 * scripted person at the keyboard. Each test sets up the Editor fixture, loads or types text,
 * gives the script an answer where a question is due, and runs the command. It then compares the
 * bytes on disk, the open windows and the operator's log, in which tones, messages and focus
 * changes stand in the order they happened. A failed load throws FileError to its caller, while a
 * failed save is told in a message and leaves the editor open. Answers must be scripted before the
 * command that asks for them.
 */
#include "app/editor/editor_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>

#include "app/app.h"
#include "app/editor/editor_model.h"
#include "base/file_errors.h"
#include "support/as_other_user.h"
#include "support/scripted_operator.h"
#include "support/table.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using test::ScriptedOperator;
using Log = std::vector<std::string>;

const std::string kBusyOpen = "busy open \"Loading, Please Wait...\"";
// The default is No, so that Enter alone keeps the unsaved text. ChangedTextAsksFirst compares
// this line whole, title and default included.
const std::string kQuestion = "message \"Changes Not Saved, Exit Anyway?\" title \"WARNING\" yes/no default no";

// The file window open for the editor, over a list of bulletins, as File >
// Text Editor leaves it; a load opens the editor over the file window.
const OpenWindow kTextFileWindow = OpenWindow::fileWindow(WindowPurpose::EditText);
using Windows = std::vector<OpenWindow>;

// The order of the members matters: app is built on op, and editor refers into app, so op must
// come before app and app before editor. Tests that need a clean start for each case build a new
// Editor inside their loop.
struct Editor {
  test::TempDir dir;
  ScriptedOperator op;
  App app{op};
  EditorWindowModel& editor = app.editor;

  Editor() {
    app.state.FileType = kBulletins;
    app.windows.open(kTextFileWindow);
  }
  // Writes the file and loads it by its full path, then empties the log, so a later look at the
  // log covers only what follows the load. Tests that check the load's own log call editorLoad
  // themselves.
  void load(const std::string& name, const std::string& bytes) {
    dir.write(name, bytes);
    editorLoad(app, dir.file(name));
    op.takeLog();
  }
  // After a save or a confirmed exit the file window must be gone as well as the editor, and the
  // text emptied, or it would linger in the closed editor.
  void expectClosed() {
    EXPECT_EQ(app.windows.windows(), Windows());  // both, and the purpose with them
    EXPECT_EQ(editor.file.text(), "");
  }
  // The order counts here: the file window first, then the editor that was opened over it.
  void expectStillOpen() { EXPECT_EQ(app.windows.windows(), Windows({kTextFileWindow, OpenWindow::editor()})); }
  // Names in the directory other than the ones given: left-over temporary files.
  std::vector<std::string> strayFiles(std::initializer_list<std::string> known) {
    std::vector<std::string> stray;
    // Looks at this one directory without going into subdirectories. A subdirectory is listed by
    // its own name, so tests that make one must name it as known.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = e.path().filename().string();
      if (std::find(known.begin(), known.end(), name) == known.end()) stray.push_back(name);
    }
    return stray;
  }
};

TEST(EditorLoad, ShowsTheTextAndTheNameAsChosen) {
  Editor s;
  s.dir.write("MENU.RIP", "one\r\ntwo\r\n");
  // The relative name below resolves against the working directory. cd is declared after s and so
  // is destroyed first, before the temporary directory goes.
  test::ChangeDirectory cd(s.dir.path());
  editorLoad(s.app, "./MENU.RIP");
  // The name must stay as it was given, with its "./", and not be turned into a full path.
  EXPECT_EQ(s.editor.Filename, "./MENU.RIP");
  EXPECT_EQ(s.editor.file.text(), "one\r\ntwo\r\n");
  EXPECT_EQ(s.editor.file.buffer().lineCount(), 3u);  // the empty line after the last CR LF
  EXPECT_EQ(s.editor.file.cursorRow(), 0u);
  EXPECT_FALSE(s.editor.file.modified());
  s.expectStillOpen();
  EXPECT_EQ(s.app.state.FileType, kBulletins);
  EXPECT_FALSE(s.app.busy.open);
  // Two lines in the file give two busy frames, and the busy window closes before the editor gets
  // the focus.
  EXPECT_EQ(s.op.log(), Log({kBusyOpen, "busy frames 1 2", "busy close", "focus editor"}));
}

TEST(EditorLoad, KeepsEveryKindOfLineEnd) {
  const struct {
    const char* name;
    std::string bytes;
    std::size_t lines;  // in the box
    // Busy frames, one for each line of the file; the empty line after a final line end gets none.
    // So "a\r\nb\r\n" shows 3 lines in the box but 2 frames, "a\r\nb" has 2 of both, and an empty
    // file has 1 line and no frame.
    int ticks;
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", 3, 2},
      {"LF only", "a\nb\n", 3, 2},
      {"CR only", "a\rb\r", 3, 2},
      {"mixed, empty lines kept", "a\n\r\n\rb", 4, 4},
      {"no final line end", "a\r\nb", 2, 2},
      {"empty file", "", 1, 0},
      // The editor shows what follows a Ctrl-Z too, so a save cannot lose it.
      {"Ctrl-Z kept with what follows",
       "a\r\n\x1A"
       "b\r\n",
       3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Editor s;
    s.dir.write("F", c.bytes);
    editorLoad(s.app, s.dir.file("F"));
    EXPECT_EQ(s.editor.file.text(), c.bytes);
    EXPECT_EQ(s.editor.file.buffer().lineCount(), c.lines);
    EXPECT_EQ(static_cast<int>(s.op.framesShown().size()), c.ticks);
  }
}

TEST(EditorLoad, BinaryDataOpensOnlyWhenTheOperatorSaysSo) {
  const std::string text = "PCBOARD\x1B[1;33m\t\x0C\x1A";
  // The length must be given, because the string would otherwise end at the first NUL: 11
  // characters of path, 3 NULs and the byte 5 make 15.
  const std::string binary = std::string("C:\\PCB\\DIR1\0\0\0\x05", 15);
  Editor s;
  s.dir.write("TEXT", text);
  editorLoad(s.app, s.dir.file("TEXT"));  // escapes, tabs, form feeds and Ctrl-Z are text
  EXPECT_EQ(s.op.takeLog(), Log({kBusyOpen, "busy frames 1", "busy close", "focus editor"}));

  for (const Answer answer : {Answer::No, Answer::Yes}) {
    Editor b;
    b.dir.write("DIR.LST", binary);
    b.op.answerMessage(answer);
    editorLoad(b.app, b.dir.file("DIR.LST"));
    const Log log = b.op.takeLog();
    // Stops the test before the lines below index a log that is too short. What follows the third
    // entry depends on the answer and is not compared.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "tone warning");
    EXPECT_EQ(log[1], "message \"" + b.dir.file("DIR.LST") + test::visible(kBinaryFileText) +
                          "\" title \"WARNING\" yes/no default no");
    EXPECT_EQ(log[2], "tone click");
    EXPECT_EQ(b.app.windows.isOpen(WindowKind::Editor), answer == Answer::Yes);
    if (answer == Answer::Yes) {
      // Opened anyway, saving without an edit leaves the bytes as they were.
      editorSave(b.app);
      EXPECT_EQ(b.dir.read("DIR.LST"), binary);
    }
  }
}

TEST(EditorLoad, EmptiesTheBoxFirstSoAFailedLoadLeavesNothing) {
  Editor s;
  s.load("A", "old text\r\n");
  s.app.windows.close(WindowKind::Editor);  // as if left by Exit without clearing
  try {
    editorLoad(s.app, s.dir.file("MISSING"));
    // Reached only when the load did not throw; FAIL leaves the test at once, while the
    // ADD_FAILURE in the next test lets the remaining cases run.
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.description(), "File not found");
  }
  EXPECT_EQ(s.editor.file.text(), "");
  // The load command keeps the file window, for the editor still.
  EXPECT_EQ(s.app.windows.windows(), Windows({kTextFileWindow}));
  // The next load shows only its own file.
  s.load("B", "new\r\n");
  EXPECT_EQ(s.editor.file.text(), "new\r\n");
}

TEST(EditorLoad, FailuresCarryTheirDescription) {
  Editor s;
  std::filesystem::create_directory(s.dir.file("DIR"));
  // A missing file and a missing directory on the way to it must be told apart, and an empty name
  // is refused with a description of its own.
  const struct {
    std::string name;
    const char* description;
  } cases[] = {
      {s.dir.file("MISSING"), "File not found"},
      {s.dir.file("NODIR/F"), "Path not found"},
      {s.dir.file("DIR"), "Path/File access error"},
      {"", "Bad file name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      editorLoad(s.app, c.name);
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.description(), c.description);
    }
    EXPECT_FALSE(s.app.windows.isOpen(WindowKind::Editor));
  }
}

TEST(EditorSave, RoundTripsKeepTheBytes) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"CR LF file", "one\r\ntwo\r\n"},
      {"empty lines at the end", "one\r\n\r\n\r\n"},
      {"LF only", "one\ntwo\n"},
      {"CR only", "one\rtwo\r"},
      {"no final line end", "one\r\ntwo"},
      {"one empty line", "\r\n"},
      {"bytes above 127, escapes and DEL", "\xC9\xCD\xCD\xBB\r\n\x1B[1;33m\xB0\xB1\xB2\xDB\t\xFF\r\n\x7F\x80\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Editor s;
    s.load("FILE.TXT", c.bytes);
    // An edit undone by hand: the text is modified, and the same again.
    s.editor.file.type(U'x');
    s.editor.file.key(EditKey::Backspace);
    // An unmodified text is not written at all, so without this flag the comparison below would
    // pass on the untouched file and prove nothing about the save.
    ASSERT_TRUE(s.editor.file.modified());
    editorSave(s.app);
    EXPECT_EQ(s.dir.read("FILE.TXT"), c.bytes);
    s.expectClosed();
    EXPECT_EQ(s.op.log(), Log({"focus de4"}));  // no tone, no message
    EXPECT_TRUE(s.strayFiles({"FILE.TXT"}).empty());
  }
}

TEST(EditorSave, AnUnchangedFileIsNotWritten) {
  Editor s;
  s.load("DIR.LST", "C:\\PCB\\DIR1 \r\n");
  struct stat before = {};
  ASSERT_EQ(::stat(s.dir.file("DIR.LST").c_str(), &before), 0);
  editorSave(s.app);
  struct stat after = {};
  ASSERT_EQ(::stat(s.dir.file("DIR.LST").c_str(), &after), 0);
  // The two checks catch different ways of writing: a new file moved over the name has another
  // inode, while a write in place keeps the inode but changes the modification time.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  s.expectClosed();
}

TEST(EditorSave, AFileChangedOnDiskIsReplacedOnlyWhenTheOperatorSaysSo) {
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    Editor s;
    s.load("MENU", "abc\r\n");
    // The edit makes the save have something to write; only then does the changed file on disk
    // matter.
    s.editor.file.type(U'x');
    s.dir.write("MENU", "someone else's\r\n");  // a new file under the name
    s.op.answerMessage(answer);
    editorSave(s.app);
    const Log asked = {"tone warning",
                       "message \"" + s.dir.file("MENU") +
                           " changed on disk since it was loaded\\r\\nOverwrite?\" title \"WARNING\" yes/no default no",
                       "tone click"};
    Log expected = asked;
    expected.push_back(answer == Answer::Yes ? "focus de4" : "focus editor");
    EXPECT_EQ(s.op.takeLog(), expected);
    EXPECT_EQ(s.dir.read("MENU"), answer == Answer::Yes ? "xabc\r\n" : "someone else's\r\n");
  }
}

TEST(EditorSave, ANewFileFoundUnderTheNameIsReplacedOnlyAfterTheQuestion) {
  Editor s;
  // The name is set by hand and nothing is loaded, so the file written below is one the editor has
  // never read. The question is therefore whether to overwrite an existing file, not that it
  // changed since the load.
  s.editor.Filename = s.dir.file("NEW.TXT");
  s.app.windows.open(OpenWindow::editor());
  s.editor.file.type(U'x');
  s.dir.write("NEW.TXT", "made meanwhile\r\n");
  s.op.answerMessage(Answer::No);
  editorSave(s.app);
  EXPECT_EQ(s.op.takeLog(), Log({"tone warning",
                                 "message \"File Exsists, Overwrite?\\r\\n" + s.dir.file("NEW.TXT") +
                                     "\" title \"WARNING\" yes/no default no",
                                 "tone click", "focus editor"}));
  EXPECT_EQ(s.dir.read("NEW.TXT"), "made meanwhile\r\n");
}

TEST(EditorSave, OpeningAndSavingAgainChangesNothing) {
  Editor s;
  s.load("DOORS.LST", "DOOR1,,,30\r\nDOOR2,,,40\r\n");
  for (int i = 0; i < 3; ++i) {
    editorSave(s.app);
    // The save closed the file window along with the editor, so it is opened again for the next
    // load.
    s.app.windows.open(kTextFileWindow);
    s.load("DOORS.LST", s.dir.read("DOORS.LST"));
  }
  EXPECT_EQ(s.dir.read("DOORS.LST"), "DOOR1,,,30\r\nDOOR2,,,40\r\n");
}

TEST(EditorSave, WritesTheEditsToTheChosenName) {
  Editor s;
  s.load("MENU", "abc\r\n");
  auto& box = s.editor.file;
  box.key(EditKey::End);
  box.type(U'é');
  box.key(EditKey::TextEnd);  // on the empty line after the last CR LF
  box.type(U'x');             // a new last line: it ends as the others do
  box.key(EditKey::Home);
  box.key(EditKey::Tab);
  editorSave(s.app);
  // The é is stored as its CP437 byte 0x82, Tab puts a real tab character before the x, and the
  // new last line ends in CR LF like the first.
  EXPECT_EQ(s.dir.read("MENU"), "abc\x82\r\n\tx\r\n");
  s.expectClosed();
}

TEST(EditorSave, AFailedSaveIsReportedAndTheEditorStaysOpen) {
  Editor s;
  std::filesystem::create_directory(s.dir.file("DIR"));
  // The Filename the save goes to; the message told.
  const test::Case<std::string, std::string> cases[] = {
      {s.dir.file("DIR"), "Error!!!  Path/File access error"},  // the name names a directory
      {s.dir.file("NODIR/MENU"), "Error!!!  Path not found"},   // a missing directory
  };
  test::forEachCase(cases, [&s](const std::string& target, const std::string& message) {
    // Loads afresh for each case, since the failed save before it left the text modified and
    // Filename on the bad target.
    s.load("MENU", "abc\r\n");
    s.editor.file.type(U'x');
    // Changed only after the load, so that the load succeeds and the save alone meets the bad
    // name.
    s.editor.Filename = target;
    editorSave(s.app);
    EXPECT_EQ(s.op.takeLog(),
              Log({"tone warning", "message \"" + message + "\" title \"\" ok", "tone click", "focus editor"}));
    s.expectStillOpen();
    EXPECT_EQ(s.editor.file.text(), "xabc\r\n");
    // The text must still count as modified after the failure, or an exit would drop it without
    // asking.
    EXPECT_TRUE(s.editor.file.modified());
    EXPECT_EQ(s.editor.Filename, target);
    EXPECT_TRUE(s.strayFiles({"MENU", "DIR"}).empty());
  });
}

// A writable file there would be written in place (base/atomic_file_writer.h).
TEST(EditorSave, AReadOnlyFileInAReadOnlyDirectoryKeepsItsOldText) {
  Editor s;
  std::filesystem::create_directory(s.dir.file("RO"));
  s.dir.write("RO/MENU", "old\r\n");
  editorLoad(s.app, s.dir.file("RO/MENU"));
  s.op.takeLog();
  s.editor.file.type(U'x');
  ASSERT_EQ(::chmod(s.dir.file("RO/MENU").c_str(), 0444), 0);
  // Both modes are needed: 0444 bars writing the file in place, and 0555 bars creating a file
  // beside it or moving one over it. Removing MENU needs write permission on RO too, so the mode
  // is put back at the end.
  ASSERT_EQ(::chmod(s.dir.file("RO").c_str(), 0555), 0);
  // Mode bits do not hold back a process with root rights, so the outcome depends on the user the
  // save runs as.
  EXPECT_EQ(test::asOtherUser(s.dir.path(),
                              [&s] {
                                editorSave(s.app);
                                EXPECT_EQ(s.op.log(),
                                          Log({"tone warning", "message \"Error!!!  Permission denied\" title \"\" ok",
                                               "tone click", "focus editor"}));
                                s.expectStillOpen();
                                EXPECT_EQ(s.editor.file.text(), "xold\r\n");
                              }),
            "");
  ::chmod(s.dir.file("RO").c_str(), 0755);
  EXPECT_EQ(s.dir.read("RO/MENU"), "old\r\n");
}

TEST(EditorExit, UnchangedTextExitsAtOnce) {
  Editor s;
  s.load("MENU", "abc\r\n");
  auto& box = s.editor.file;
  // The order of the keys matters: PageDown brings the cursor to the empty last line, where Delete
  // finds nothing, and TextHome to the start, where Backspace finds nothing. Elsewhere either key
  // would change the text and the exit would ask.
  for (EditKey k : {EditKey::TextEnd, EditKey::Up, EditKey::End, EditKey::PageDown, EditKey::Delete, EditKey::TextHome,
                    EditKey::Backspace})
    box.key(k);  // moves, and a Delete and a Backspace with nothing to delete
  box.clickAt(0, 1);
  box.scrollLines(1);
  editorExit(s.app);
  EXPECT_EQ(s.op.log(), Log({"focus de4"}));
  s.expectClosed();
  EXPECT_EQ(s.dir.read("MENU"), "abc\r\n");
}

TEST(EditorExit, ChangedTextAsksFirst) {
  for (Answer answer : {Answer::No, Answer::Yes}) {
    SCOPED_TRACE(answer == Answer::Yes ? "yes" : "no");
    Editor s;
    s.load("MENU", "abc\r\n");
    // With the cursor at the start this removes the "a", which leaves "bc\r\n" in the box.
    s.editor.file.key(EditKey::Delete);
    s.op.answerMessage(answer);
    editorExit(s.app);
    Log expected = {"tone warning", kQuestion, "tone click"};
    expected.push_back(answer == Answer::Yes ? "focus de4" : "focus editor");
    EXPECT_EQ(s.op.log(), expected);
    if (answer == Answer::Yes) {
      s.expectClosed();
    } else {
      s.expectStillOpen();
      EXPECT_EQ(s.editor.file.text(), "bc\r\n");
      EXPECT_TRUE(s.editor.file.modified());
    }
    EXPECT_EQ(s.dir.read("MENU"), "abc\r\n");  // never written
  }
}

TEST(EditorExit, NoThenYes) {
  Editor s;
  s.load("MENU", "abc\r\n");
  s.editor.file.type(U'z');
  s.op.answerMessage(Answer::No);
  editorExit(s.app);
  s.expectStillOpen();
  // The No left the text modified, so the second exit asks again and needs an answer of its own.
  s.op.answerMessage(Answer::Yes);
  editorExit(s.app);
  s.expectClosed();
  // Opened again, the file is unchanged and so is the fresh text.
  s.app.windows.open(kTextFileWindow);
  s.op.takeLog();
  s.load("MENU", s.dir.read("MENU"));
  EXPECT_EQ(s.editor.file.text(), "abc\r\n");
  // No answer is scripted here: the fresh load is unmodified, so the exit must not ask.
  editorExit(s.app);
  EXPECT_EQ(s.op.log(), Log({"focus de4"}));
}

}  // namespace
}  // namespace talvor
