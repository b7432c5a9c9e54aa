// The file layer below every writer and reader: the retry, the names of
// temporary files, the create-only writer, the in-place writer's checks
// before it overwrites anything, the one "regular file" check and the
// bounded first-line read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>

#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/temp_file_names.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

// A result of -1 is tried again only when errno is EINTR; other results go straight back to the
// caller.
TEST(RetryOnInterrupt, RepeatsOnlyWhileInterrupted) {
  int calls = 0;
  const int result = retryOnInterrupt([&] {
    // Calls 1 and 2 fail with EINTR and call 3 returns 7, so the count ends at 3.
    errno = ++calls < 3 ? EINTR : 0;
    return calls < 3 ? -1 : 7;
  });
  EXPECT_EQ(result, 7);
  EXPECT_EQ(calls, 3);
  calls = 0;
  // This call never succeeds, so a retry on EIO would loop without end.
  EXPECT_EQ(retryOnInterrupt([&] {
              ++calls;
              errno = EIO;
              return -1;
            }),
            -1);
  EXPECT_EQ(calls, 1);
}

TEST(FileDescriptor, ClosesWhenItGoesAndMovesOwnership) {
  test::TempDir dir;
  dir.write("f", "x");
  // Kept outside the block so that the number can still be asked about once its owner is gone.
  int raw = -1;
  {
    FileDescriptor fd;
    ASSERT_EQ(openFile(dir.file("f"), O_RDONLY, 0, fd), 0);
    raw = fd.get();
    FileDescriptor moved(std::move(fd));
    // The moved-from object must give up the number, or both destructors would close it.
    EXPECT_FALSE(fd.valid());
    EXPECT_EQ(moved.get(), raw);
    EXPECT_NE(::fcntl(raw, F_GETFD), -1);
  }
  // F_GETFD fails on a closed number. Nothing may be opened between the block and this line, since
  // the system could hand out the same number again.
  EXPECT_EQ(::fcntl(raw, F_GETFD), -1);  // closed
  FileDescriptor none;
  // close() returns the error number itself, not -1, and an empty descriptor reports EBADF.
  EXPECT_EQ(none.close(), EBADF);
}

// temporaryNameFor builds a name from the target, the process id and six varying characters;
// temporaryOwner takes it apart again and gives the process id, or 0 when the name is not a
// temporary one of that target.
TEST(TemporaryNames, CarryTheTargetAndTheProcess) {
  const std::string name = temporaryNameFor("DOORSR");
  const std::string prefix = ".DOORSR.talvor-" + std::to_string(::getpid()) + "-";
  ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
  EXPECT_EQ(name.size(), prefix.size() + 6);
  EXPECT_NE(temporaryNameFor("DOORSR"), name);
  EXPECT_EQ(temporaryOwner(name, "DOORSR"), ::getpid());

  // After the one good row, each row breaks one thing: another target that is only a prefix, five
  // characters at the end instead of six, no process id, a letter in it, no leading dot, no
  // target.
  struct Row {
    std::string name, target;
    long pid;
  } rows[] = {
      {".DOORSR.talvor-123-abcDEF", "DOORSR", 123},
      {".DOORSR.talvor-123-abcDEF", "DOORS", 0},
      {".DOORSR.talvor-123-abcDE", "DOORSR", 0},
      {".DOORSR.talvor--abcDEF", "DOORSR", 0},
      {".DOORSR.talvor-12x-abcDEF", "DOORSR", 0},
      {"DOORSR.talvor-123-abcDEF", "DOORSR", 0},
      {".talvor-abcDEF", "DOORSR", 0},
  };
  for (const Row& r : rows) EXPECT_EQ(temporaryOwner(r.name, r.target), r.pid) << r.name;

  // A name near the limit still leaves room for the rest.
  const std::string longName(250, 'n');
  // Uncut, the name would take 250 + 1 + 8 + 1 + 6 = 266 bytes and the process id besides. The
  // target's part has to be shortened, and temporaryOwner must still match it against the full
  // target name.
  EXPECT_LE(temporaryNameFor(longName).size(), 255u);
  EXPECT_GT(temporaryOwner(temporaryNameFor(longName), longName), 0);
}

TEST(CreateNewWriter, NeverReplacesAnything) {
  test::TempDir dir;
  dir.write("file", "old");
  ::symlink("nowhere", dir.file("dangling").c_str());
  // A dangling link counts as taken too: the name exists although the file it points to does not.
  for (const char* taken : {"file", "dangling"}) {
    try {
      AtomicFileWriter w(dir.file(taken), AtomicFileWriter::Target::CreateNew);
      ADD_FAILURE() << taken << " was taken";
    } catch (const FileError& e) {
      EXPECT_EQ(e.systemError(), EEXIST) << taken;
    }
  }
  // Writing through the link would have created its target.
  EXPECT_FALSE(dir.exists("nowhere"));

  // A name taken while the file is written: the commit fails, nothing is replaced.
  AtomicFileWriter w(dir.file("late"), AtomicFileWriter::Target::CreateNew);
  w.writeLine("new");
  // The name was free when the writer was made, so the check in the constructor cannot catch this;
  // the commit has to refuse by itself.
  dir.write("late", "someone else's");
  try {
    w.commit();
    ADD_FAILURE() << "committed over a taken name";
  } catch (const FileError& e) {
    EXPECT_EQ(e.systemError(), EEXIST);
  }
  EXPECT_EQ(dir.read("late"), "someone else's");
  // The writer is still alive here, so the failed commit must have removed its temporary file
  // without waiting for the destructor.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++files;
  EXPECT_EQ(files, 3);  // file, dangling, late: no temporary file
}

TEST(InPlaceWriter, TouchesNothingBeforeCommitAndRefusesWhatCannotFit) {
  test::TempDir dir;
  dir.write("f", "old text\r\n");
  // With a second hard link the file is written in place. Renaming a new file over "f" would leave
  // "g" on the old text.
  ASSERT_EQ(::link(dir.file("f").c_str(), dir.file("g").c_str()), 0);
  {
    AtomicFileWriter w(dir.file("f"));
    EXPECT_TRUE(w.inPlace());
    w.writeLine(std::string(100000, 'x'));
  }  // dropped without commit
  EXPECT_EQ(dir.read("f"), "old text\r\n");

  // Past the file size limit: refused before the first byte is overwritten.
  const auto result = test::runInChild([&] {
    // The limit holds for the whole process, so it is lowered in a child to spare the other tests.
    rlimit small{};
    ::getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    try {
      AtomicFileWriter w(dir.file("f"));
      w.write(std::string(5000, 'y'));
      w.commit();
    } catch (const FileError& e) {
      return e.description();
    }
    return std::string("written");
  });
  // Writing past the limit raises SIGXFSZ, which by default ends the process; 0 means the child
  // ended without a signal.
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.output, "Disk full");
  // Read through "g", which shows that the shared file itself kept its text.
  EXPECT_EQ(dir.read("g"), "old text\r\n");

  // Shorter than before: cut to the new length.
  AtomicFileWriter w(dir.file("f"));
  // Three bytes over ten: without the cut, "g" would read "new text" and its line end.
  w.write("new");
  w.commit();
  EXPECT_EQ(dir.read("g"), "new");
}

TEST(RegularFileCheck, OnlyReadableRegularFilesAndLinksToThem) {
  test::TempDir dir;
  dir.write("file", "x");
  ::symlink("file", dir.file("link").c_str());
  ::symlink("nowhere", dir.file("dangling").c_str());
  ::mkfifo(dir.file("fifo").c_str(), 0600);
  std::filesystem::create_directory(dir.file("sub"));
  // /dev/null can be read but is a device. Opening the FIFO for reading could wait for a writer
  // that never comes, so the check must not block on it.
  const std::pair<std::string, bool> rows[] = {
      {dir.file("file"), true}, {dir.file("link"), true},     {dir.file("dangling"), false}, {dir.file("fifo"), false},
      {dir.file("sub"), false}, {dir.file("missing"), false}, {"/dev/null", false},          {"", false},
  };
  for (const auto& [path, regular] : rows) EXPECT_EQ(isReadableRegularFile(path), regular) << path;
}

TEST(FirstLine, ReadsAFewKilobytesWhateverTheFileHolds) {
  test::TempDir dir;
  // 100 GB with no line end (a sparse file: no disk is used).
  const auto sparse = [&](const std::string& name, const std::string& start) {
    dir.write(name, start);
    // Growing the file this way fills it with zero bytes, so "endless" has no line end after its
    // seven letters.
    ASSERT_EQ(::truncate(dir.file(name).c_str(), 100LL << 30), 0);
  };
  sparse("ended", "Big BBS\r\n");
  sparse("endless", "Big BBS");
  // Run in a child so that running out of memory on a full read would fail this test and not end
  // the whole run.
  const auto result = test::runInChild([&] {
    return readFirstLine(dir.file("ended")).value_or("none") + "|" +
           std::to_string(readFirstLine(dir.file("endless")).value_or("").size());
  });
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.output, "Big BBS|" + std::to_string(kFirstLineLimit));

  // An empty file has no line, while a lone line end gives an empty one. Ctrl-Z ends the text: at
  // the very start it leaves no line, after "Name" it ends that line.
  const std::pair<std::string, std::optional<std::string>> rows[] = {
      {"", std::nullopt},
      {"\r\n", ""},
      {"Name", "Name"},
      {"Name\nNext", "Name"},
      {"Name\rNext", "Name"},
      {"\x1A"
       "Name",
       std::nullopt},
      {"Name\x1A"
       "rest",
       "Name"},
      {std::string(5000, 'a'), std::string(kFirstLineLimit, 'a')},
  };
  for (const auto& [bytes, line] : rows) {
    dir.write("cfg", bytes);
    EXPECT_EQ(readFirstLine(dir.file("cfg")), line) << bytes.substr(0, 20);
  }
}

}  // namespace
}  // namespace talvor
