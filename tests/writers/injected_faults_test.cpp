// Every writer with one call of the file layer failing (through its test
// seam): the failure is said in the program's words, the old file stays
// whole, and no temporary file is left. A save killed part way leaves the
// old file or the whole new one, and its temporary file goes at the next
// save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>

#include "app/app.h"
#include "app/list/convfile_commands.h"
#include "base/file_errors.h"
#include "recovery_fixture.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"
#include "writers.h"

namespace talvor {
namespace {

using test::FailingCall;
using test::Writer;

// Arms one FailingCall, runs a save under it, then examines the folder. EveryWriterWithAFault
// takes its writers from replacingWriters() and runs them in a scratch current directory, while
// RecoveryWithAFault calls written() for the recovery file; kFaults serves both. A fault is either
// an errno, with the message compared, or test::killNow inside a child process, with the signal
// and the files left behind compared. The FailingCall sits in an inner block or in the child, so
// its lifetime ends before the files are looked at.
const std::string kOld = "old contents\r\n";

struct Fault {
  const char* what;
  FileOp op;
  int err;
  std::string said;
};

// The words follow the meaning, not the number: ENOSPC and EDQUOT both read as a full disk, EMFILE
// and ENFILE both as too many open files. EACCES for the temporary file is not in this table,
// because that save goes on in place and succeeds, as a later test checks.
const Fault kFaults[] = {
    {"write", FileOp::Write, EIO, "Error!!!  Device I/O error"},
    {"write on a full disk", FileOp::Write, ENOSPC, "Error!!!  Disk full"},
    {"fsync", FileOp::Fsync, EIO, "Error!!!  Device I/O error"},
    {"close", FileOp::Close, EDQUOT, "Error!!!  Disk full"},
    {"rename", FileOp::Rename, EIO, "Error!!!  Device I/O error"},
    {"temporary file", FileOp::TempCreate, ENOSPC, "Error!!!  Disk full"},
    {"temporary file", FileOp::TempCreate, EMFILE, "Error!!!  Too many open files"},
    {"temporary file", FileOp::TempCreate, ENFILE, "Error!!!  Too many open files"},
};

std::vector<std::string> hiddenNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // The iterator skips "." and "..", so a leading dot means a real entry.
    if (name[0] == '.') names.push_back(name);
  }
  return names;
}

class EveryWriterWithAFault : public ::testing::TestWithParam<const Writer*> {
 protected:
  // dir is declared before cd_ and so is built first; with the two swapped, path() would be read
  // from a member not yet built.
  EveryWriterWithAFault() : cd_(dir.path()) {}
  const Writer& w() const { return *GetParam(); }
  std::string target() const { return w().target(); }

  test::TempDir dir;

 private:
  test::ChangeDirectory cd_;
};

std::string writerName(const ::testing::TestParamInfo<const Writer*>& info) { return info.param->name(); }
INSTANTIATE_TEST_SUITE_P(Writers, EveryWriterWithAFault, ::testing::ValuesIn(test::replacingWriters()), writerName);

TEST_P(EveryWriterWithAFault, IsSaidAndLeavesTheOldFile) {
  for (const Fault& f : kFaults) {
    for (bool exists : {true, false}) {
      SCOPED_TRACE(std::string(f.what) + (exists ? ", replacing a file" : ", a new file"));
      if (exists) dir.write(target(), kOld);
      {
        FailingCall fault(f.op, 1, f.err);
        // With false, the writer's script may also hold the answer that gives up at a returning
        // prompt. The exact match allows one box: a second would add " | " and its text.
        EXPECT_EQ(w().run(false), f.said);
      }
      if (exists)
        EXPECT_EQ(dir.read(target()), kOld);
      else
        EXPECT_FALSE(dir.exists(target()));
      EXPECT_TRUE(hiddenNames(dir.path()).empty());
      // Gives the next round a clean start. After a round without an old file there is nothing to
      // remove, which is no error.
      std::filesystem::remove(target());
    }
  }
}

TEST_P(EveryWriterWithAFault, NoRoomForATemporaryFileWritesTheFileInPlace) {
  dir.write(target(), kOld);
  // A temporary file renamed over the target would bring another inode with it, so the number
  // tells the two ways of saving apart.
  struct stat before = {};
  ::stat(target().c_str(), &before);
  {
    FailingCall noTemporary(FileOp::TempCreate, 1, EACCES);
    EXPECT_EQ(w().run(true), w().savedText());
  }
  struct stat after = {};
  ::stat(target().c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, written over
  EXPECT_EQ(dir.read(target()), w().newBytes());
}

TEST_P(EveryWriterWithAFault, AFailureWritingInPlaceIsSaid) {
  // A second link makes the save write the file itself.
  const Fault faults[] = {
      {"write", FileOp::Write, EIO, "Error!!!  Device I/O error"},
      {"truncate", FileOp::Truncate, EIO, "Error!!!  Device I/O error"},
      {"fsync", FileOp::Fsync, EIO, "Error!!!  Device I/O error"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.what);
    dir.write(target(), kOld);
    ::link(target().c_str(), "second-link");
    {
      FailingCall fault(f.op, 1, f.err);
      // The message is the whole check here: a write in place keeps no separate old copy whose
      // bytes could be expected.
      EXPECT_EQ(w().run(false), f.said);
    }
    ::unlink("second-link");
    std::filesystem::remove(target());
  }
}

TEST_P(EveryWriterWithAFault, AKillPartWayLeavesTheOldOrTheWholeNewFileAndTheNextSaveTidiesUp) {
  struct Kill {
    const char* when;
    FileOp op;
    int nth;
    bool renamed;  // the new file is in place already
  };
  // The second Fsync comes after the rename, so the new bytes are expected there; the four kills
  // before it must leave kOld.
  const Kill kills[] = {
      {"at the first write", FileOp::Write, 1, false},
      {"at the file's fsync", FileOp::Fsync, 1, false},
      {"at its close", FileOp::Close, 1, false},
      {"at the rename", FileOp::Rename, 1, false},
      {"at the folder's fsync, after the rename", FileOp::Fsync, 2, true},
  };
  for (const Kill& k : kills) {
    SCOPED_TRACE(k.when);
    dir.write(target(), kOld);
    const auto result = test::runInChild([&] {
      FailingCall kill(k.op, k.nth, test::killNow);
      return w().run(true);
    });
    EXPECT_EQ(result.signal, SIGKILL);
    EXPECT_EQ(dir.read(target()), k.renamed ? w().newBytes() : kOld);
    EXPECT_EQ(hiddenNames(dir.path()).size(), k.renamed ? 0u : 1u);  // the killed save's temporary file
    // The next save of the same file removes what the killed one left.
    EXPECT_EQ(w().run(true), w().savedText());
    EXPECT_EQ(dir.read(target()), w().newBytes());
    EXPECT_TRUE(hiddenNames(dir.path()).empty());
  }
}

// ---------------------------------------------------------------- the recovery file

using RecoveryWithAFault = test::UnsavedDoor;

TEST_F(RecoveryWithAFault, IsSaidAndLeavesNoFile) {
  for (const Fault& f : kFaults) {
    SCOPED_TRACE(f.what);
    {
      FailingCall fault(f.op, 1, f.err);
      EXPECT_EQ(written(), f.said);
    }
    // Stricter than hiddenNames: a file under the final name counts too.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  }
}

TEST_F(RecoveryWithAFault, AKillPartWayLeavesNoHalfFile) {
  for (FileOp call : {FileOp::Write, FileOp::Fsync, FileOp::Rename}) {
    SCOPED_TRACE(static_cast<int>(call));
    const auto result = test::runInChild([&] {
      FailingCall kill(call, 1, test::killNow);
      return written();
    });
    EXPECT_EQ(result.signal, SIGKILL);
    EXPECT_FALSE(dir.exists(test::kRecoveryName));
    EXPECT_EQ(written(), test::kRecoveryName);
    EXPECT_EQ(dir.read(test::kRecoveryName), test::kRecoveryBytes);
    EXPECT_TRUE(hiddenNames(dir.path()).empty());
    // With the name still taken, the next round's written() would answer with a numbered name
    // instead of kRecoveryName.
    std::filesystem::remove(test::kRecoveryName);
  }
}

}  // namespace
}  // namespace talvor
