/*
 * Checks the file-selection window in two layers. Free functions that join names, list directories
 * and pick drives are called directly and their whole results compared. The window model is then
 * driven through its events, with real files in a temporary directory, and its public fields are
 * read after each step. A scripted operator records tones and messages in order, so comparing its
 * log also proves that nothing else was sounded or shown. Taking the log empties it, which lets
 * one test check several steps separately.
 */
#include "app/list/file_window_model.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>

#include "app/app.h"
#include "base/file_errors.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using test::ScriptedOperator;
using test::TempDir;
using Log = std::vector<std::string>;
using Names = std::vector<std::string>;

// One reported error leaves these three entries in this order: the warning tone, the message box,
// then the click once it is answered. The description follows two blanks after the exclamation
// marks.
Log errorLog(const std::string& description) {
  return {"tone warning", "message \"Error!!!  " + description + "\" title \"\" ok", "tone click"};
}

TEST(FileWindowJoin, AddsASlashUnlessThePathEndsInOne) {
  const struct {
    const char* dir;
    const char* part;
    const char* joined;
  } cases[] = {
      {"/", "DOORS.LST", "/DOORS.LST"},
      {"/pcb", "DOORS.LST", "/pcb/DOORS.LST"},
      {"/pcb/", "DOORS.LST", "/pcb/DOORS.LST"},
      {"/pcb/gen", "*.*", "/pcb/gen/*.*"},
      {"/", "*.*", "/*.*"},
  };
  for (const auto& c : cases) EXPECT_EQ(joinName(c.dir, c.part), c.joined) << c.dir << " + " << c.part;
}

// A directory tree: dir/{Bravo,alpha,charlie}/ and files, linked to from "link".
struct Tree {
  TempDir dir;
  std::string root;  // dir.path() without links, as getcwd reports it
  Tree() {
    // The temporary directory may itself be reached through a link. Tests compare this root with
    // paths built from the current directory, so both must be in resolved form.
    root = std::filesystem::canonical(dir.path()).string();
    // The mixed case matters: byte order would put Bravo before alpha, while the expected listing
    // has alpha first.
    for (const char* d : {"Bravo", "alpha", "charlie"}) std::filesystem::create_directory(root + "/" + d);
    for (const char* f : {"zeta.txt", "DOORS.LST", "beta", ".hidden", "Alpha.bat"}) dir.write(f, "x");
    dir.write("charlie/CNAMES", "x");
    // A link to a directory must appear among the directories and not among the files, although it
    // is not a directory itself.
    std::filesystem::create_directory_symlink(root + "/alpha", root + "/linked");
    ::mkfifo((root + "/pipe").c_str(), 0600);
  }
};

// The ancestors of path as the directory list shows them.
std::vector<DirectoryEntry> ancestors(const std::string& path) {
  // For /tmp/x this yields "/" at depth 0, "tmp" at depth 1 and "x" at depth 2, all flagged true.
  // The path must be absolute and have no trailing slash, since that would add an entry with an
  // empty name.
  std::vector<DirectoryEntry> list = {{"/", "/", 0, true}};
  std::string sofar;
  int depth = 0;
  for (const auto& part : std::filesystem::path(path)) {
    // Iterating an absolute path gives "/" as its first part, which the list already holds.
    if (part == "/") continue;
    sofar += "/" + part.string();
    list.push_back({sofar, part.string(), ++depth, true});
  }
  return list;
}

TEST(FileWindowListing, DirectoryListShowsAncestorsThenSortedSubdirectories) {
  Tree t;
  std::vector<DirectoryEntry> expected = ancestors(t.root);
  // Subdirectories sit one level below the root of the tree. Since ancestors fill the list from
  // index 0 with depth equal to index, the open directory is at depth - 1: for /tmp/x the depth
  // here is 3 and the open index 2.
  const int depth = expected.back().depth + 1;
  for (const char* d : {"alpha", "Bravo", "charlie", "linked"}) expected.push_back({t.root + "/" + d, d, depth, false});
  // The trailing slash is deliberate: the paths in the result must come out without a doubled
  // slash.
  const auto listing = directoryListing(t.root + "/");
  EXPECT_EQ(listing, expected);
  EXPECT_EQ(openDirectoryIndex(listing), depth - 1);
}

TEST(FileWindowListing, RootListing) {
  const auto listing = directoryListing("/");
  ASSERT_FALSE(listing.empty());
  EXPECT_EQ(listing[0], (DirectoryEntry{"/", "/", 0, true}));
  EXPECT_EQ(openDirectoryIndex(listing), 0);
  // What lies in the real root differs between machines, so only the form of each entry is
  // checked.
  for (std::size_t i = 1; i < listing.size(); ++i) {
    EXPECT_EQ(listing[i].path, "/" + listing[i].name);
    EXPECT_EQ(listing[i].depth, 1);
  }
}

TEST(FileWindowListing, FileListShowsEveryFileSortedWithoutCase) {
  Tree t;
  // Byte order would put DOORS.LST before beta. The hidden file and the FIFO are listed too, while
  // the linked directory is left out.
  EXPECT_EQ(fileListing(t.root), Names({".hidden", "Alpha.bat", "beta", "DOORS.LST", "pipe", "zeta.txt"}));
  EXPECT_EQ(fileListing(t.root + "/charlie"), Names({"CNAMES"}));
}

TEST(FileWindowListing, AMissingDirectoryIsPathNotFound) {
  Tree t;
  // The unary plus turns each lambda into a plain function pointer. Without it the two would have
  // different types and could not share one braced list.
  for (auto* list :
       {+[](const std::string& p) { directoryListing(p); }, +[](const std::string& p) { fileListing(p); }}) {
    try {
      list(t.root + "/gone");
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.description(), "Path not found");
    }
  }
}

TEST(FileWindowDrives, RealFileSystemsOnly) {
  const std::string mounts =
      "/dev/sda1 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw,nosuid 0 0\n"
      "sysfs /sys sysfs rw 0 0\n"
      "devtmpfs /dev devtmpfs rw 0 0\n"
      "devpts /dev/pts devpts rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
      "/dev/sda3 /home ext4 rw 0 0\n"
      "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
      "server:/export /mnt/bbs nfs4 rw 0 0\n"
      "mqueue /dev/mqueue mqueue rw 0 0\n"
      "/dev/sda1 /var/lib/bind ext4 rw 0 0\n";
  // The ext4, vfat and nfs4 rows survive, in table order. The \040 in the mount table is an octal
  // escape for a blank, and /dev/sda1 counts twice because it has two mount points.
  const Names points = realMountPoints(mounts);
  EXPECT_EQ(points, Names({"/", "/home", "/media/usb stick", "/mnt/bbs", "/var/lib/bind"}));
  // The second argument goes in right after "/", ahead of the other mount points. It is not
  // repeated when it is "/" itself, and "/" is present even when both inputs are empty.
  EXPECT_EQ(driveList(points, "/home/sysop"),
            Names({"/", "/home/sysop", "/home", "/media/usb stick", "/mnt/bbs", "/var/lib/bind"}));
  EXPECT_EQ(driveList(points, "/"), Names({"/", "/home", "/media/usb stick", "/mnt/bbs", "/var/lib/bind"}));
  EXPECT_EQ(driveList({}, ""), Names({"/"}));
}

TEST(FileWindowDrives, ThisSystemsDrivesAreDirectories) {
  const Names drives = systemDrives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives[0], "/");
  for (const auto& d : drives) {
    struct stat st {};
    EXPECT_TRUE(::stat(d.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) << d;
    for (const char* pseudo : {"/proc", "/sys", "/dev/pts"}) EXPECT_NE(d, pseudo);
  }
}

// Both /home and /home/sysop hold /home/sysop/pcb, and the longer one wins whatever the order. A
// match must end at a slash or at the end of the path: /homework begins with "/home" but belongs
// to "/".
TEST(FileWindowDrives, TheDriveOfADirectoryIsTheLongestThatHoldsIt) {
  const Names drives = {"/", "/home/sysop", "/home", "/mnt/bbs"};
  EXPECT_EQ(driveIndexFor(drives, "/home/sysop/pcb"), 1);
  EXPECT_EQ(driveIndexFor(drives, "/home/other"), 2);
  EXPECT_EQ(driveIndexFor(drives, "/homework"), 0);
  EXPECT_EQ(driveIndexFor(drives, "/mnt/bbs"), 3);
  EXPECT_EQ(driveIndexFor(drives, "/"), 0);
}

struct Window {
  // Members are built in the order declared, so the operator has to stand before the app that is
  // constructed from it.
  ScriptedOperator op;
  App app{op};
  FileWindowModel w;
};

TEST(FileWindowOpen, StartsInTheCurrentDirectoryWithNoFileChosen) {
  Tree t;
  test::ChangeDirectory cd(t.root);
  for (WindowPurpose purpose : {WindowPurpose::LoadList, WindowPurpose::EditText}) {
    SCOPED_TRACE(static_cast<int>(purpose));
    Window s;
    s.w.selectedOption = 4;  // a window opened afresh forgets the last choice
    // With no drives or directory passed, the window uses the system's drives and the current
    // directory.
    s.w.open(s.app, purpose);
    EXPECT_EQ(s.w.caption, "Open File");
    EXPECT_EQ(s.w.frame1Enabled, purpose != WindowPurpose::EditText);
    EXPECT_EQ(s.w.selectedOption, 1);
    EXPECT_EQ(s.w.lblOpenPath, t.root);
    EXPECT_EQ(s.w.txtOpenFile, t.root + "/*.*");
    EXPECT_EQ(s.w.filePart, "*.*");
    EXPECT_EQ(s.w.fileIndex, -1);
    EXPECT_EQ(s.w.files, fileListing(t.root));
    EXPECT_EQ(s.w.directories, directoryListing(t.root));
    EXPECT_EQ(s.w.directories[static_cast<std::size_t>(s.w.directoryIndex)].path, t.root);
    // Indexes are signed because -1 means no selection, so this must hold before the value is cast
    // and used as a subscript below.
    ASSERT_GE(s.w.driveIndex, 0);
    EXPECT_EQ(s.w.driveEntry, s.w.drives[static_cast<std::size_t>(s.w.driveIndex)]);
    EXPECT_EQ(s.op.log(), Log());
  }
}

TEST(FileWindowEvents, DirectoryClickMovesTheFileListOnly) {
  Tree t;
  Window s;
  // Passing the drives and the directory keeps the test independent of the machine's mounts and of
  // the current directory.
  s.w.open(s.app, WindowPurpose::LoadList, {"/"}, t.root);
  const auto before = s.w.directories;
  // The subdirectories follow the open directory in sorted order: alpha at +1, Bravo at +2,
  // charlie at +3.
  const int charlie = s.w.directoryIndex + 3;
  ASSERT_EQ(s.w.directories[static_cast<std::size_t>(charlie)].name, "charlie");

  s.w.directoryClick(s.app, charlie);
  EXPECT_EQ(s.w.files, Names({"CNAMES"}));
  EXPECT_EQ(s.w.lblOpenPath, t.root + "/charlie");
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/charlie/*.*");
  EXPECT_EQ(s.w.directories, before);  // the list keeps its path
  EXPECT_EQ(s.w.directoryListPath, t.root);
  EXPECT_EQ(s.w.directoryIndex, charlie);

  // The name is joined to the directory clicked last, not to directoryListPath, which is still the
  // root of the tree here.
  s.w.fileClick(s.app, 0);
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/charlie/CNAMES");

  // A key opens the selected directory in the tree; the file list stays.
  s.w.directoryKey(s.app, 'x');
  EXPECT_EQ(s.w.directories, directoryListing(t.root + "/charlie"));
  EXPECT_EQ(s.w.directories[static_cast<std::size_t>(s.w.directoryIndex)].path, t.root + "/charlie");
  EXPECT_EQ(s.w.directoryListPath, t.root + "/charlie");
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/charlie/CNAMES");

  // The root: one slash in the joined name.
  s.w.directoryClick(s.app, 0);
  EXPECT_EQ(s.w.lblOpenPath, "/");
  EXPECT_EQ(s.w.txtOpenFile, "/*.*");
  EXPECT_EQ(s.op.log(), Log());
}

TEST(FileWindowEvents, FileClickJoinsTheName) {
  Tree t;
  Window s;
  s.w.open(s.app, WindowPurpose::LoadList, {"/"}, t.root);
  ASSERT_EQ(s.w.files[3], "DOORS.LST");
  s.w.fileClick(s.app, 3);
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/DOORS.LST");
  EXPECT_EQ(s.w.filePart, "DOORS.LST");
  EXPECT_EQ(s.w.fileIndex, 3);
}

TEST(FileWindowEvents, DoubleClickChecksTheFileAndSoundsTheDoubleToneWithoutLoading) {
  Tree t;
  Window s;
  // Set to a known list type so that the check at the end would notice a double click that changed
  // it.
  s.app.state.FileType = kBulletins;
  s.w.open(s.app, WindowPurpose::LoadList, {"/"}, t.root);
  s.w.fileDoubleClick(s.app, 3);
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/DOORS.LST");
  EXPECT_EQ(s.op.takeLog(), Log({"tone double"}));

  // Gone since the list was made: reported, then the tones all the same.
  std::filesystem::remove(t.root + "/beta");
  // The window does not read the directory again, so index 2 still means beta after its removal.
  s.w.fileDoubleClick(s.app, 2);
  Log expected = errorLog("File not found");
  expected.push_back("tone double");
  EXPECT_EQ(s.op.takeLog(), expected);

  // A FIFO is never opened for reading.
  s.w.fileDoubleClick(s.app, 4);
  // Opening a FIFO for reading would block until a writer came, so the model has to refuse it by
  // its file type.
  expected = errorLog("Path/File access error");
  expected.push_back("tone double");
  EXPECT_EQ(s.op.takeLog(), expected);

  EXPECT_EQ(s.app.state.FileType, kBulletins);
  EXPECT_TRUE(s.app.main.de.entries().empty());
}

TEST(FileWindowEvents, DriveChange) {
  Tree t;
  TempDir other;
  const std::string otherRoot = std::filesystem::canonical(other.path()).string();
  other.write("BLT.LST", "x");
  Window s;
  // The third drive is never created. The first is selected at the start because only "/" holds
  // the tree's root.
  s.w.open(s.app, WindowPurpose::LoadList, {"/", otherRoot, t.root + "/missing"}, t.root);
  EXPECT_EQ(s.w.driveIndex, 0);

  s.w.driveChange(s.app, 1);
  EXPECT_EQ(s.w.driveEntry, otherRoot);
  EXPECT_EQ(s.w.directories, directoryListing(otherRoot));
  EXPECT_EQ(s.w.directories[static_cast<std::size_t>(s.w.directoryIndex)].path, otherRoot);
  EXPECT_EQ(s.w.files, Names({"BLT.LST"}));
  EXPECT_EQ(s.w.lblOpenPath, otherRoot);
  EXPECT_EQ(s.w.txtOpenFile, otherRoot + "/*.*");
  // Choosing a file first gives the failing drive change below something to lose: the text must
  // still end in BLT.LST afterwards.
  s.w.fileClick(s.app, 0);
  EXPECT_EQ(s.op.takeLog(), Log());

  // A drive that cannot be read: reported like one without a disk; only the drive list moves.
  const auto directories = s.w.directories;
  s.w.driveChange(s.app, 2);
  EXPECT_EQ(s.op.takeLog(), errorLog("Disk not ready"));
  EXPECT_EQ(s.w.driveIndex, 2);
  EXPECT_EQ(s.w.directories, directories);
  EXPECT_EQ(s.w.files, Names({"BLT.LST"}));
  EXPECT_EQ(s.w.lblOpenPath, otherRoot);
  EXPECT_EQ(s.w.txtOpenFile, otherRoot + "/BLT.LST");
}

TEST(FileWindowEvents, AnUnreadableDriveIsNotReady) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every directory";
  Tree t;
  ::chmod((t.root + "/alpha").c_str(), 0);
  Window s;
  s.w.open(s.app, WindowPurpose::LoadList, {"/", t.root + "/alpha"}, t.root);
  // Here the drive exists but its mode denies reading, and the message is the same as for a
  // missing one.
  s.w.driveChange(s.app, 1);
  EXPECT_EQ(s.op.log(), errorLog("Disk not ready"));
  EXPECT_EQ(s.w.lblOpenPath, t.root);
}

TEST(FileWindowEvents, AVanishedDirectoryIsReportedAndNothingMoves) {
  Tree t;
  Window s;
  s.w.open(s.app, WindowPurpose::LoadList, {"/"}, t.root);
  const int bravo = s.w.directoryIndex + 2;
  ASSERT_EQ(s.w.directories[static_cast<std::size_t>(bravo)].name, "Bravo");
  // This removes a directory only when it is empty, which is why Bravo is used and not charlie.
  std::filesystem::remove(t.root + "/Bravo");
  const auto files = s.w.files;

  s.w.directoryClick(s.app, bravo);
  EXPECT_EQ(s.op.takeLog(), errorLog("Path not found"));
  EXPECT_EQ(s.w.files, files);
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/*.*");

  // The key acts on the selected row. An error here shows that the failed click left Bravo
  // selected, since the tree's root could still be opened.
  s.w.directoryKey(s.app, 13);
  EXPECT_EQ(s.op.takeLog(), errorLog("Path not found"));
  EXPECT_EQ(s.w.directoryListPath, t.root);
}

TEST(FileWindowEvents, OpeningInAVanishedDirectoryIsReported) {
  Tree t;
  Window s;
  // The error does not stop the window from taking the path: the text field shows the missing
  // directory with the wildcard, and the file list stays empty.
  s.w.open(s.app, WindowPurpose::LoadList, {"/"}, t.root + "/gone");
  EXPECT_EQ(s.op.log(), errorLog("Path not found"));
  EXPECT_TRUE(s.w.files.empty());
  EXPECT_EQ(s.w.txtOpenFile, t.root + "/gone/*.*");
}

TEST(FileWindowEvents, CancelClosesWithAClick) {
  Window s;
  // Cancel works on the app's window stack, so the window is put there directly and the model's
  // own open is not needed.
  s.app.windows.open(OpenWindow::fileWindow(WindowPurpose::EditText));
  s.w.cancel(s.app);
  EXPECT_TRUE(s.app.windows.mainWindowOnTop());  // the purpose goes with the window
  EXPECT_EQ(s.op.log(), Log({"tone click"}));
}

}  // namespace
}  // namespace talvor
