// Directory, file and drive lists as the file window shows them, read from
// a real tree and from mount tables written here.
#include "base/directory_listing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>

#include "base/file_errors.h"
#include "support/directory_tree.h"

namespace talvor {
namespace {

using test::ancestors;
using test::Tree;
using Names = std::vector<std::string>;

// The part is appended as it stands, so a pattern such as *.* joins just like a file name. Only
// the end of the folder decides about the slash: /pcb and /pcb/ both give /pcb/DOORS.LST.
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

TEST(FileWindowListing, DirectoryListShowsAncestorsThenSortedSubdirectories) {
  Tree t;
  std::vector<DirectoryEntry> expected = ancestors(t.root);
  // The last ancestor is the opened directory itself, so its subdirectories sit one level deeper.
  const int depth = expected.back().depth + 1;
  for (const char* d : {"alpha", "Bravo", "charlie", "linked"}) expected.push_back({t.root + "/" + d, d, depth, false});
  // The slash at the end of the argument must not reach the entries: their expected paths hold a
  // single slash before the name.
  const auto listing = directoryListing(t.root + "/");
  EXPECT_EQ(listing, expected);
  // Ancestors take one row per level from / at depth 0, so the open directory's index equals its
  // depth. With the root at /tmp/x, the rows are /, tmp and x, the subdirectories have depth 3 and
  // the index is 2.
  EXPECT_EQ(openDirectoryIndex(listing), depth - 1);
}

// What / holds differs from machine to machine, so past the first entry only the form of each path
// and its depth are checked.
TEST(FileWindowListing, RootListing) {
  const auto listing = directoryListing("/");
  ASSERT_FALSE(listing.empty());
  EXPECT_EQ(listing[0], (DirectoryEntry{"/", "/", 0, true}));
  EXPECT_EQ(openDirectoryIndex(listing), 0);
  for (std::size_t i = 1; i < listing.size(); ++i) {
    EXPECT_EQ(listing[i].path, "/" + listing[i].name);
    EXPECT_EQ(listing[i].depth, 1);
  }
}

TEST(FileWindowListing, FileListShowsEveryFileSortedWithoutCase) {
  Tree t;
  // In byte order Alpha.bat and DOORS.LST would both come before beta; without case, DOORS.LST
  // follows it.
  EXPECT_EQ(fileListing(t.root), Names({".hidden", "Alpha.bat", "beta", "DOORS.LST", "pipe", "zeta.txt"}));
  EXPECT_EQ(fileListing(t.root + "/charlie"), Names({"CNAMES"}));
}

TEST(FileWindowListing, AMissingDirectoryIsPathNotFound) {
  Tree t;
  // The unary plus turns each lambda into a plain function pointer. Two lambdas have two distinct
  // types, which one braced list could not hold.
  for (auto* list :
       {+[](const std::string& p) { directoryListing(p); }, +[](const std::string& p) { fileListing(p); }}) {
    try {
      list(t.root + "/gone");
      // Unlike FAIL, this does not return, so the second function is still tried after the first
      // one fails.
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.description(), "Path not found");
    }
  }
}

TEST(FileWindowDrives, RealFileSystemsOnly) {
  // The mount table writes a space in a path as octal \040, which must come back as a space.
  // /dev/sda1 is mounted twice and both of its mount points stay.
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
  const Names points = realMountPoints(mounts);
  EXPECT_EQ(points, Names({"/", "/home", "/media/usb stick", "/mnt/bbs", "/var/lib/bind"}));
  // The second argument goes right after /, ahead of the mount points, and is not repeated when it
  // is / itself. With no mount points at all, / is still listed.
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
    struct stat st = {};
    EXPECT_TRUE(::stat(d.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) << d;
    for (const char* pseudo : {"/proc", "/sys", "/dev/pts"}) EXPECT_NE(d, pseudo);
  }
}

// /home/sysop/pcb lies under /, /home and /home/sysop, and the last is the longest. /homework
// merely begins with the letters of /home, with no slash after them, so it falls back to / at
// index 0.
TEST(FileWindowDrives, TheDriveOfADirectoryIsTheLongestThatHoldsIt) {
  const Names drives = {"/", "/home/sysop", "/home", "/mnt/bbs"};
  EXPECT_EQ(driveIndexFor(drives, "/home/sysop/pcb"), 1);
  EXPECT_EQ(driveIndexFor(drives, "/home/other"), 2);
  EXPECT_EQ(driveIndexFor(drives, "/homework"), 0);
  EXPECT_EQ(driveIndexFor(drives, "/mnt/bbs"), 3);
  EXPECT_EQ(driveIndexFor(drives, "/"), 0);
}

}  // namespace
}  // namespace talvor
