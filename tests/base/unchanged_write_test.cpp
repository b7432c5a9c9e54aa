// The one writer leaves a file that already holds the new bytes as it is:
// the same inode and modification time, so that a run that changes nothing
// touches nothing. Any difference, wherever it lies, replaces the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>

#include "base/atomic_file_writer.h"
#include "support/as_other_user.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

// Well past the writer's buffer, so that the bytes are compared in pieces.
const std::string kLong = [] {
  std::string text;
  for (int i = 0; text.size() < 300000; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}();

struct stat statOf(const std::string& path) {
  struct stat st = {};
  ::stat(path.c_str(), &st);
  return st;
}

// An old file with a modification time an hour back, so that a rewrite shows.
void writeOld(const test::TempDir& dir, const std::string& name, const std::string& bytes) {
  dir.write(name, bytes);
  struct timespec times[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  ::utimensat(AT_FDCWD, dir.file(name).c_str(), times, 0);
}

// Writes bytes in pieces of the given size (0: all at once) and commits.
bool save(const std::string& path, const std::string& bytes, std::size_t piece = 0) {
  AtomicFileWriter w(path);
  if (piece == 0) {
    w.write(bytes);
  } else {
    for (std::size_t at = 0; at < bytes.size(); at += piece) w.write(std::string_view(bytes).substr(at, piece));
  }
  w.commit();
  return w.unchanged();
}

bool untouched(const struct stat& before, const struct stat& after) {
  return before.st_ino == after.st_ino && before.st_mtim.tv_sec == after.st_mtim.tv_sec &&
         before.st_mtim.tv_nsec == after.st_mtim.tv_nsec;
}

int entriesIn(const std::string& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) (void)e, ++n;
  return n;
}

struct Case {
  const char* what;
  std::string old, fresh;
  std::size_t piece;
};

TEST(UnchangedWrite, TheSameBytesLeaveTheFileAndAnyDifferenceReplacesIt) {
  std::string lastByte = kLong;
  lastByte.back() = 'x';
  std::string middle = kLong;
  middle[150000] = '#';
  const Case cases[] = {
      {"same short text", "old\r\n", "old\r\n", 0},
      {"same long text at once", kLong, kLong, 0},
      {"same long text in lines", kLong, kLong, 7},
      {"same long text in big pieces", kLong, kLong, 100000},
      {"both empty", "", "", 0},
      {"first byte", "old\r\n", "Old\r\n", 0},
      {"last byte of a long text", kLong, lastByte, 7},
      {"a byte in the middle", kLong, middle, 100000},
      {"shorter", kLong, kLong.substr(0, kLong.size() - 1), 0},
      {"longer", kLong, kLong + "x", 0},
      {"emptied", "old\r\n", "", 0},
      {"from empty", "", "new\r\n", 0},
  };
  for (const Case& c : cases) {
    for (bool hardLinked : {false, true}) {  // replaced, or written in place
      SCOPED_TRACE(std::string(c.what) + (hardLinked ? ", written in place" : ""));
      test::TempDir dir;
      writeOld(dir, "f", c.old);
      if (hardLinked) {
        ASSERT_EQ(::link(dir.file("f").c_str(), dir.file("g").c_str()), 0);
      }
      const struct stat before = statOf(dir.file("f"));
      const bool same = c.old == c.fresh;
      EXPECT_EQ(save(dir.file("f"), c.fresh, c.piece), same);
      EXPECT_EQ(dir.read("f"), c.fresh);
      EXPECT_EQ(untouched(before, statOf(dir.file("f"))), same);
      EXPECT_EQ(entriesIn(dir.path()), hardLinked ? 2 : 1);  // no temporary file is left
    }
  }
}

TEST(UnchangedWrite, ThroughASymbolicLinkTheTargetStays) {
  test::TempDir dir;
  writeOld(dir, "menu", kLong);
  ::symlink("menu", dir.file("DoorsR").c_str());
  const struct stat before = statOf(dir.file("menu"));
  EXPECT_TRUE(save(dir.file("DoorsR"), kLong));
  EXPECT_TRUE(untouched(before, statOf(dir.file("menu"))));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("DoorsR")));
}

TEST(UnchangedWrite, AFileThatCannotBeReadIsReplaced) {
  test::TempDir dir;
  writeOld(dir, "f", "same\r\n");
  ::chmod(dir.file("f").c_str(), 0200);
  const struct stat before = statOf(dir.file("f"));
  EXPECT_EQ(test::asOtherUser(dir.path(), [&dir] { EXPECT_FALSE(save(dir.file("f"), "same\r\n")); }), "");
  EXPECT_FALSE(untouched(before, statOf(dir.file("f"))));
  EXPECT_EQ(statOf(dir.file("f")).st_mode & 0777, 0200u);
}

TEST(UnchangedWrite, AWriterNotCommittedLeavesNothingEvenWhenTheBytesMatch) {
  test::TempDir dir;
  writeOld(dir, "f", kLong);
  const struct stat before = statOf(dir.file("f"));
  {
    AtomicFileWriter w(dir.file("f"));
    w.write(kLong);
  }
  EXPECT_TRUE(untouched(before, statOf(dir.file("f"))));
  EXPECT_EQ(entriesIn(dir.path()), 1);
}

}  // namespace
}  // namespace talvor
