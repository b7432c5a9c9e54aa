// The editor's unsaved text kept when a signal ends the program, and
// offered back when its file is next opened.
#include "app/editor/editor_recovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include "app/app.h"
#include "app/editor/editor_commands.h"
#include "app/recovery.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using test::ScriptedOperator;
using Log = std::vector<std::string>;

const OpenWindow kTextFileWindow = OpenWindow::fileWindow(WindowPurpose::EditText);

struct Editor {
  test::TempDir dir;
  test::ChangeDirectory cd{dir.path()};  // short names: the question shows them whole
  ScriptedOperator op;
  App app{op};

  Editor() {
    app.state.FileType = kBulletins;
    app.windows.open(kTextFileWindow);
  }
  static std::string question(const std::string& keptName) {
    return "message \"" + test::visible(keptName + kKeptTextQuestion) + "\" title \"Text Editor\" yes/no default no";
  }
  // The file opened in the editor and its text changed by typing "x" at the start.
  void openAndType(const std::string& name) {
    editorOpen(app, name);
    app.editor.file.type(U'x');
    op.takeLog();
  }
};

void setModificationTime(const std::string& path, time_t when) {
  const struct utimbuf times = {when, when};
  ASSERT_EQ(::utime(path.c_str(), &times), 0);
}

TEST(EditorRecovery, UnsavedTextIsKeptBesideItsFileAndReplacesNothing) {
  Editor s;
  s.dir.write("NEWS.TXT", "one\r\ntwo\n");
  s.openAndType("NEWS.TXT");
  const std::vector<RecoveryCopy> work = unsavedWork(s.app);
  ASSERT_EQ(work.size(), 1u);
  EXPECT_EQ(work[0].name, "NEWS.TXT.recovered");
  // Each kept copy is a new file: a second run's does not replace the first.
  s.dir.write("NEWS.TXT.recovered", "older\r\n");
  EXPECT_EQ(writeRecoveryCopy(work[0]), "NEWS.TXT.recovered.1");
  EXPECT_EQ(s.dir.read("NEWS.TXT.recovered.1"), "xone\r\ntwo\n");  // the line ends as they were
  EXPECT_EQ(s.dir.read("NEWS.TXT.recovered"), "older\r\n");
  EXPECT_EQ(s.dir.read("NEWS.TXT"), "one\r\ntwo\n");
}

TEST(EditorRecovery, NothingIsKeptOfUnchangedText) {
  Editor s;
  s.dir.write("NEWS.TXT", "one\r\n");
  editorOpen(s.app, "NEWS.TXT");
  EXPECT_TRUE(unsavedWork(s.app).empty());
}

TEST(EditorRecovery, NoOpensTheFileAsItIsAndKeepsTheKeptText) {
  Editor s;
  s.dir.write("NEWS.TXT", "on disk\r\n");
  s.dir.write("NEWS.TXT.recovered", "kept\r\n");
  s.op.answerMessage(Answer::No);
  editorOpen(s.app, "NEWS.TXT");
  const Log log = s.op.takeLog();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[1], s.question("NEWS.TXT.recovered"));
  EXPECT_EQ(s.app.editor.file.text(), "on disk\r\n");
  EXPECT_FALSE(s.app.editor.file.modified());
  EXPECT_EQ(s.dir.read("NEWS.TXT.recovered"), "kept\r\n");
  s.op.expectScriptDone();
}

TEST(EditorRecovery, YesOpensTheKeptTextAsUnsavedChangesThatSaveWritesToTheFile) {
  // The file there, and a new file whose text was kept before its first Save.
  for (const bool fileExists : {true, false}) {
    SCOPED_TRACE(fileExists ? "existing file" : "new file");
    Editor s;
    if (fileExists) s.dir.write("NEWS.TXT", "on disk\r\n");
    s.dir.write("NEWS.TXT.recovered", "kept\nlines\n");
    s.op.answerMessage(Answer::Yes);
    editorOpen(s.app, "NEWS.TXT");
    EXPECT_EQ(s.op.takeLog()[1], s.question("NEWS.TXT.recovered"));
    EXPECT_EQ(s.app.editor.Filename, "NEWS.TXT");
    EXPECT_EQ(s.app.editor.file.text(), "kept\nlines\n");
    EXPECT_TRUE(s.app.editor.file.modified());
    EXPECT_TRUE(s.app.windows.isOpen(WindowKind::Editor));
    // Exit would ask, as for any unsaved change; Save asks nothing.
    editorSave(s.app);
    s.op.expectScriptDone();
    EXPECT_EQ(s.dir.read("NEWS.TXT"), "kept\nlines\n");
    EXPECT_FALSE(s.dir.exists("NEWS.TXT.recovered"));  // its text is in the file now
  }
}

TEST(EditorRecovery, TheNewestKeptFileIsOffered) {
  Editor s;
  s.dir.write("NEWS.TXT", "on disk\r\n");
  s.dir.write("NEWS.TXT.recovered", "first\r\n");
  s.dir.write("NEWS.TXT.recovered.1", "second\r\n");
  s.dir.write("NEWS.TXT.recovered.2", "third\r\n");
  setModificationTime(s.dir.file("NEWS.TXT.recovered"), 1'000'000);
  setModificationTime(s.dir.file("NEWS.TXT.recovered.1"), 3'000'000);
  setModificationTime(s.dir.file("NEWS.TXT.recovered.2"), 2'000'000);
  s.op.answerMessage(Answer::Yes);
  editorOpen(s.app, "NEWS.TXT");
  EXPECT_EQ(s.op.takeLog()[1], s.question("NEWS.TXT.recovered.1"));
  EXPECT_EQ(s.app.editor.file.text(), "second\r\n");
}

TEST(EditorRecovery, AFileWithoutAKeptCopyOpensWithoutAQuestion) {
  Editor s;
  s.dir.write("NEWS.TXT", "on disk\r\n");
  s.dir.write("OTHER.TXT.recovered", "kept\r\n");
  editorOpen(s.app, "NEWS.TXT");
  for (const std::string& line : s.op.log()) EXPECT_EQ(line.find("message"), std::string::npos) << line;
  EXPECT_EQ(s.app.editor.file.text(), "on disk\r\n");
}

}  // namespace
}  // namespace talvor
