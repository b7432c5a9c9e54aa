/*
 * Runs the file reading, error text, line splitting and atomic writing helpers and checks what
 * they give back. Tests that touch files do so in a TempDir of their own, and the describe lambdas
 * turn a thrown FileError into its description, so that success and failure compare as plain
 * strings. The writer tests open an AtomicFileWriter on a name, write and then commit, and look at
 * what the disk holds around the commit.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>

#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/text_helpers.h"
#include "support/table.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

TEST(ErrorDescriptions, SystemErrorsMapToTheProgramsTexts) {
  test::TempDir dir;
  // ENOENT alone gives three texts, so the path decides: a missing name in a folder that exists, a
  // missing folder, or an empty path. The first two rows therefore need a real folder.
  const test::Case<std::tuple<int, std::string>, const char*> cases[] = {
      {{ENOENT, dir.file("missing")}, "File not found"},
      {{ENOENT, dir.file("nodir/missing")}, "Path not found"},
      {{ENOENT, ""}, "Bad file name"},
      {{ENOTDIR, "x"}, "Path not found"},
      {{EACCES, "x"}, "Permission denied"},
      {{EPERM, "x"}, "Permission denied"},
      {{ENOSPC, "x"}, "Disk full"},
      {{EIO, "x"}, "Device I/O error"},
      {{ENAMETOOLONG, "x"}, "Bad file name"},
      {{EISDIR, "x"}, "Path/File access error"},
      {{ENXIO, "x"}, "Device unavailable"},
      {{EBADF, "x"}, "Bad file name or number"},
  };
  test::expectTable(cases, [](int err, const std::string& path) { return describeSystemError(err, path); });
}

TEST(ReadingFiles, OnlyRegularFilesAreRead) {
  test::TempDir dir;
  dir.write("a", "x\r\ny");
  EXPECT_EQ(readWholeFile(dir.file("a")), "x\r\ny");
  auto describe = [](const std::string& path) {
    try {
      readWholeFile(path);
    } catch (const FileError& e) {
      return e.description();
    }
    return std::string("read");
  };
  EXPECT_EQ(describe(dir.file("missing")), "File not found");
  EXPECT_EQ(describe(dir.file("no/such")), "Path not found");
  EXPECT_EQ(describe(dir.path()), "Path/File access error");
  // Nothing opens the write end, so a plain blocking open for reading would wait here for ever.
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  EXPECT_EQ(describe(dir.file("fifo")), "Path/File access error");  // and no hang
  EXPECT_EQ(describe(""), "Bad file name");
}

TEST(ReadingFiles, FirstLine) {
  test::TempDir dir;
  dir.write("a", "Name\r\nmore\r\n");
  dir.write("empty", "");
  dir.write("lf", "Unix Name\n");
  EXPECT_EQ(readFirstLine(dir.file("a")), "Name");
  EXPECT_EQ(readFirstLine(dir.file("lf")), "Unix Name");
  EXPECT_FALSE(readFirstLine(dir.file("empty")).has_value());
  EXPECT_FALSE(readFirstLine(dir.file("missing")).has_value());
}

TEST(TextLines, EveryLineEndAndCtrlZ) {
  using V = std::vector<std::string_view>;
  // An end closes the line before it, so "\r\n" is one empty line and "" is none. In "a\n\rb" the
  // LF and the CR each count, as only CR LF is a pair.
  const test::Case<std::string, V> cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\nb\x1A"
       "c\r\n",
       {"a", "b"}},
      {"\x1A", {}},
      {"\r\n", {""}},
  };
  test::expectTable(cases, [](const std::string& text) { return splitTextLines(text); });
}

TEST(AtomicWriter, ReplacesOnlyOnCommit) {
  test::TempDir dir;
  dir.write("f", "old\r\n");
  {
    AtomicFileWriter w(dir.file("f"));
    w.writeLine("new");
    EXPECT_EQ(dir.read("f"), "old\r\n");
  }  // no commit: the old file stays, no temporary file is left
  EXPECT_EQ(dir.read("f"), "old\r\n");
  {
    AtomicFileWriter w(dir.file("f"));
    std::string big(200000, 'x');
    w.write(big);
    w.writeLine("end");
    w.commit();
    // Read while the writer still exists: commit() puts the file in place, not the destructor.
    EXPECT_EQ(dir.read("f"), big + "end\r\n");
  }
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++files;
  EXPECT_EQ(files, 1);
}

TEST(AtomicWriter, KeepsTheModeOfTheFileItReplaces) {
  test::TempDir dir;
  // The mode 0640 is neither the 0600 of mkstemp nor the 0644 a new file gets under umask 022, so
  // finding it afterwards points to the old file.
  dir.write("f", "old");
  ::chmod(dir.file("f").c_str(), 0640);
  AtomicFileWriter w(dir.file("f"));
  w.write("new");
  w.commit();
  struct stat st = {};
  ::stat(dir.file("f").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(AtomicWriter, FailuresNameTheCause) {
  test::TempDir dir;
  auto describe = [](const std::string& path) {
    try {
      AtomicFileWriter w(path);
      w.write("x");
      w.commit();
    } catch (const FileError& e) {
      return e.description();
    }
    return std::string("written");
  };
  EXPECT_EQ(describe(dir.file("nodir/f")), "Path not found");
  EXPECT_EQ(describe(dir.path()), "Path/File access error");
  EXPECT_EQ(describe(""), "Bad file name");
  // Root is not held back by permission bits, so the read-only folder stops only other users.
  if (::geteuid() != 0) {
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(describe(dir.file("f")), "Permission denied");
    ::chmod(dir.path().c_str(), 0755);
  }
}

}  // namespace
}  // namespace talvor

namespace talvor {
namespace {

TEST(TextLines, CtrlZCanBeData) {
  using V = std::vector<std::string_view>;
  // The literals are cut after \x1A because b is a hexadecimal digit and would join the escape.
  EXPECT_EQ(splitTextLines("a\r\n\x1A"
                           "b\r\n",
                           CtrlZ::IsData),
            V({"a",
               "\x1A"
               "b"}));
}

}  // namespace
}  // namespace talvor
