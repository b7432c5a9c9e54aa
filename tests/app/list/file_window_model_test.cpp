/*
 * Drives the file-open window's model through its events and checks the resulting fields and the
 * ordered log of tones, messages and focus changes. A test builds a directory tree on disk, opens
 * the model on it, then sends clicks, keys or drive changes by row index. The drive, directory and
 * file lists are linked but do not always move together, so many checks are about what stays put.
 * Failures are provoked by removing an entry or its permissions after the tree is built, and must
 * end in one message while the earlier lists survive.
 */
#include "app/list/file_window_model.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>

#include "app/app.h"
#include "app/windows.h"
#include "base/file_errors.h"
#include "support/as_other_user.h"
#include "support/directory_tree.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using test::ScriptedOperator;
using test::TempDir;
using test::Tree;
using Log = std::vector<std::string>;
using Names = std::vector<std::string>;

// An error gives three log entries in this order: warning tone, message box, click. The comparison
// is exact, so the two blanks after "Error!!!" count.
Log errorLog(const std::string& description) {
  return {"tone warning", "message \"Error!!!  " + description + "\" title \"\" ok", "tone click"};
}

// The member order matters: app is built from op, so op must be declared first. The model w is
// separate from app.fileWindow; tests that call w directly pass it the operator themselves.
struct Window {
  ScriptedOperator op;
  App app{op};
  FileWindowModel w;
};

TEST(FileWindowOpen, StartsInTheCurrentDirectoryWithNoFileChosen) {
  Tree t;
  // openFileWindow takes no directory, so the start directory has to be set through the process.
  test::ChangeDirectory cd(t.root);
  for (WindowPurpose purpose : {WindowPurpose::LoadList, WindowPurpose::EditText}) {
    SCOPED_TRACE(static_cast<int>(purpose));
    Window s;
    s.app.fileWindow.selectedOption = 4;  // a window opened afresh forgets the last choice
    openFileWindow(s.app, purpose);
    const FileWindowModel& w = s.app.fileWindow;
    EXPECT_EQ(w.caption, "Open File");
    EXPECT_EQ(w.frame1Enabled, purpose != WindowPurpose::EditText);
    EXPECT_EQ(w.selectedOption, 1);
    EXPECT_EQ(w.lblOpenPath, t.root);
    EXPECT_EQ(w.txtOpenFile, t.root + "/*.*");
    // While no file is chosen, filePart holds the pattern instead of a name, and fileIndex is -1.
    EXPECT_EQ(w.filePart, "*.*");
    EXPECT_EQ(w.fileIndex, -1);
    EXPECT_EQ(w.files, fileListing(t.root));
    EXPECT_EQ(w.directories, directoryListing(t.root));
    EXPECT_EQ(w.directories[static_cast<std::size_t>(w.directoryIndex)].path, t.root);
    // Checked with ASSERT because -1 cast to size_t would index far outside drives.
    ASSERT_GE(w.driveIndex, 0);
    EXPECT_EQ(w.driveEntry, w.drives[static_cast<std::size_t>(w.driveIndex)]);
    EXPECT_EQ(s.op.log(), Log());
  }
}

TEST(FileWindowEvents, DirectoryClickMovesTheFileListOnly) {
  Tree t;
  Window s;
  s.w.open(s.op, WindowPurpose::LoadList, s.app.state.FileType, {"/"}, t.root);
  const auto before = s.w.directories;
  // The rows above the opened directory are its parents, starting with "/", so their number
  // depends on where the temporary tree lies. Children are therefore counted from directoryIndex,
  // and the name is asserted before the row is used.
  const int charlie = s.w.directoryIndex + 3;
  ASSERT_EQ(s.w.directories[static_cast<std::size_t>(charlie)].name, "charlie");

  s.w.directoryClick(s.op, charlie);
  EXPECT_EQ(s.w.files, Names({"CNAMES"}));
  EXPECT_EQ(s.w.lblOpenPath, t.root + "/charlie");
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/charlie/*.*");
  EXPECT_EQ(s.w.directories, before);  // the list keeps its path
  // From here lblOpenPath and directoryListPath differ: the first follows the click, the second
  // names the directory the list was built for. The key press below brings them together again.
  EXPECT_EQ(s.w.directoryListPath, t.root);
  EXPECT_EQ(s.w.directoryIndex, charlie);

  s.w.fileClick(0);
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/charlie/CNAMES");

  // A key opens the selected directory in the tree; the file list stays.
  s.w.directoryKey(s.op, 'x');
  EXPECT_EQ(s.w.directories, directoryListing(t.root + "/charlie"));
  EXPECT_EQ(s.w.directories[static_cast<std::size_t>(s.w.directoryIndex)].path, t.root + "/charlie");
  EXPECT_EQ(s.w.directoryListPath, t.root + "/charlie");
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/charlie/CNAMES");

  // The root: one slash in the joined name.
  s.w.directoryClick(s.op, 0);
  EXPECT_EQ(s.w.lblOpenPath, "/");
  EXPECT_EQ(s.w.txtOpenFile, "/*.*");
  EXPECT_EQ(s.op.log(), Log());
}

TEST(FileWindowEvents, FileClickJoinsTheName) {
  Tree t;
  Window s;
  s.w.open(s.op, WindowPurpose::LoadList, s.app.state.FileType, {"/"}, t.root);
  // Fixes which file row 3 is, so that a change in the tree fails here and not in the checks
  // below.
  ASSERT_EQ(s.w.files[3], "DOORS.LST");
  s.w.fileClick(3);
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/DOORS.LST");
  EXPECT_EQ(s.w.filePart, "DOORS.LST");
  EXPECT_EQ(s.w.fileIndex, 3);
}

TEST(FileWindowEvents, DoubleClickChecksTheFileAndSoundsTheDoubleToneWithoutLoading) {
  Tree t;
  Window s;
  // Set to a real kind so that the check at the end can tell that the double click left it alone.
  s.app.state.FileType = kBulletins;
  s.w.open(s.op, WindowPurpose::LoadList, s.app.state.FileType, {"/"}, t.root);
  s.w.fileDoubleClick(s.op, 3);
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/DOORS.LST");
  EXPECT_EQ(s.op.takeLog(), Log({"tone double"}));

  // Gone since the list was made: reported, then the tones all the same.
  std::filesystem::remove(t.root + "/beta");
  // Row 2 is still valid because the model keeps the list it read on opening.
  s.w.fileDoubleClick(s.op, 2);
  Log expected = errorLog("File not found");
  expected.push_back("tone double");
  EXPECT_EQ(s.op.takeLog(), expected);

  // A FIFO is never opened for reading.
  s.w.fileDoubleClick(s.op, 4);
  // Opening a FIFO for reading normally blocks until a writer appears, which would hang the window
  // and this test.
  expected = errorLog("Path/File access error");
  expected.push_back("tone double");
  EXPECT_EQ(s.op.takeLog(), expected);

  EXPECT_EQ(s.app.state.FileType, kBulletins);
  EXPECT_TRUE(s.app.main.de.entries().empty());
}

TEST(FileWindowEvents, DriveChange) {
  Tree t;
  TempDir other;
  // The canonical path has no symbolic links or dot parts, so it can be compared as a plain
  // string.
  const std::string otherRoot = std::filesystem::canonical(other.path()).string();
  other.write("BLT.LST", "x");
  Window s;
  s.w.open(s.op, WindowPurpose::LoadList, s.app.state.FileType, {"/", otherRoot, t.root + "/missing"}, t.root);
  EXPECT_EQ(s.w.driveIndex, 0);

  s.w.driveChange(s.op, 1);
  EXPECT_EQ(s.w.driveEntry, otherRoot);
  EXPECT_EQ(s.w.directories, directoryListing(otherRoot));
  EXPECT_EQ(s.w.directories[static_cast<std::size_t>(s.w.directoryIndex)].path, otherRoot);
  EXPECT_EQ(s.w.files, Names({"BLT.LST"}));
  EXPECT_EQ(s.w.lblOpenPath, otherRoot);
  EXPECT_EQ(s.w.txtOpenFile, otherRoot + "/*.*");
  // Chooses a file so that the failed drive change below has a name to preserve, not just the
  // pattern.
  s.w.fileClick(0);
  EXPECT_EQ(s.op.takeLog(), Log());

  // A drive that cannot be read: reported like one without a disk; only the drive list moves.
  const auto directories = s.w.directories;
  s.w.driveChange(s.op, 2);
  EXPECT_EQ(s.op.takeLog(), errorLog("Disk not ready"));
  // After the failure the drive list shows row 2 while the directory and file lists still belong
  // to drive 1.
  EXPECT_EQ(s.w.driveIndex, 2);
  EXPECT_EQ(s.w.directories, directories);
  EXPECT_EQ(s.w.files, Names({"BLT.LST"}));
  EXPECT_EQ(s.w.lblOpenPath, otherRoot);
  EXPECT_EQ(s.w.txtOpenFile, otherRoot + "/BLT.LST");
}

TEST(FileWindowEvents, AnUnreadableDriveIsNotReady) {
  Tree t;
  ::chmod((t.root + "/alpha").c_str(), 0);
  Window s;
  s.w.open(s.op, WindowPurpose::LoadList, s.app.state.FileType, {"/", t.root + "/alpha"}, t.root);
  // Mode 0 does not stop the superuser from reading a directory, so the drive change runs as
  // another user.
  EXPECT_EQ(test::asOtherUser(t.root,
                              [&s, &t] {
                                s.w.driveChange(s.op, 1);
                                EXPECT_EQ(s.op.log(), errorLog("Disk not ready"));
                                EXPECT_EQ(s.w.lblOpenPath, t.root);
                              }),
            "");
}

TEST(FileWindowEvents, AVanishedDirectoryIsReportedAndNothingMoves) {
  Tree t;
  Window s;
  s.w.open(s.op, WindowPurpose::LoadList, s.app.state.FileType, {"/"}, t.root);
  const int bravo = s.w.directoryIndex + 2;
  ASSERT_EQ(s.w.directories[static_cast<std::size_t>(bravo)].name, "Bravo");
  // This call removes a directory only if it is empty, so Bravo must have no contents in the tree.
  std::filesystem::remove(t.root + "/Bravo");
  const auto files = s.w.files;

  s.w.directoryClick(s.op, bravo);
  EXPECT_EQ(s.op.takeLog(), errorLog("Path not found"));
  EXPECT_EQ(s.w.files, files);
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/*.*");

  // The key acts on the selected row. A second error shows that the failed click still selected
  // Bravo; on the row of t.root the key would have succeeded.
  s.w.directoryKey(s.op, 13);
  EXPECT_EQ(s.op.takeLog(), errorLog("Path not found"));
  EXPECT_EQ(s.w.directoryListPath, t.root);
}

TEST(FileWindowEvents, OpeningInAVanishedDirectoryIsReported) {
  Tree t;
  Window s;
  s.w.open(s.op, WindowPurpose::LoadList, s.app.state.FileType, {"/"}, t.root + "/gone");
  // One message only, although neither the directory nor its files can be read.
  EXPECT_EQ(s.op.log(), errorLog("Path not found"));
  EXPECT_TRUE(s.w.files.empty());
  // The pattern is still joined to the requested path, even though nothing could be listed there.
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/gone/*.*");
}

TEST(FileWindowEvents, CancelClosesWithAClick) {
  Window s;
  // Puts the window up without filling the model, since cancelling needs none of its lists.
  s.app.windows.open(OpenWindow::fileWindow(WindowPurpose::EditText));
  cancelFileWindow(s.app);
  EXPECT_TRUE(s.app.windows.mainWindowOnTop());  // the purpose goes with the window
  EXPECT_EQ(s.op.log(), Log({"tone click"}));
}

}  // namespace
}  // namespace talvor
