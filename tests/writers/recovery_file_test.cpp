// The recovery file, written when a signal ends the program with unsaved
// descriptions: it never replaces anything, and a failure is never silent.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <filesystem>

#include "recovery_fixture.h"
#include "support/child_process.h"

namespace talvor {
namespace {

using test::kRecoveryBytes;
using test::kRecoveryName;
// Spoils the folder or the process limits before written() runs, then compares its answer and what
// the folder holds. RecoveryFile builds on UnsavedDoor, which supplies the unsaved door, the App
// and written(). Two tests call written() in a child process, so that a changed user or file size
// limit does not carry over to later tests.
const std::string kOld = "not to be touched\r\n";

class RecoveryFile : public test::UnsavedDoor {
 protected:
  // Mode 0755 lets other users in without a write bit, which the access test needs when its child
  // runs as Nobody.
  RecoveryFile() { ::chmod(dir.path().c_str(), 0755); }

  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) all.push_back(e.path().filename().string());
    std::sort(all.begin(), all.end());
    return all;
  }
};

TEST_F(RecoveryFile, ANameTakenByAnythingIsLeftAsItIs) {
  struct Row {
    const char* what;
    std::function<void()> take;
  };
  const Row rows[] = {
      {"a file", [&] { dir.write(kRecoveryName, kOld); }},
      {"a link to a file",
       [&] {
         dir.write("elsewhere", kOld);
         ::symlink("elsewhere", kRecoveryName.c_str());
       }},
      {"a link to nothing", [&] { ::symlink("nowhere", kRecoveryName.c_str()); }},
      {"a link to /dev/null", [&] { ::symlink("/dev/null", kRecoveryName.c_str()); }},
      {"a FIFO", [&] { ::mkfifo(kRecoveryName.c_str(), 0666); }},
      {"a directory", [&] { std::filesystem::create_directory(kRecoveryName); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.take();
    // symlink_status looks at the link itself; status would follow it and report on the target.
    const auto before = std::filesystem::symlink_status(kRecoveryName).type();
    EXPECT_EQ(written(), kRecoveryName + ".1");
    EXPECT_EQ(dir.read(kRecoveryName + ".1"), kRecoveryBytes);
    EXPECT_EQ(std::filesystem::symlink_status(kRecoveryName).type(), before);
    if (dir.exists("elsewhere")) {
      EXPECT_EQ(dir.read("elsewhere"), kOld);
    }
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(dir.exists("nowhere"));
    for (const auto& name : names()) std::filesystem::remove_all(name);
  }
}

TEST_F(RecoveryFile, AFolderWithoutWriteAccessIsSaid) {
  // Mode bits do not hold root back, so under root the child's change of user takes the access
  // away; otherwise 0555 removes the owner's write bit.
  if (!test::runningAsRoot()) ::chmod(dir.path().c_str(), 0555);
  const auto result = test::runInChild([this] { return written(); }, test::RunAs::Nobody);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(result.output, "Error!!!  Permission denied");
  EXPECT_TRUE(names().empty());
}

TEST_F(RecoveryFile, AFullDiskIsSaidAndLeavesNoFile) {
  const auto result = test::runInChild([this] {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit small{};
    ::getrlimit(RLIMIT_FSIZE, &small);
    // The file's first line takes 4 bytes, so a limit of 8 falls inside the door's line. SIGXFSZ
    // at its default action would kill the child, so signal 0 below shows that the writer deals
    // with it and reports an error.
    small.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &small);
    return written();
  });
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.output, "Error!!!  Disk full");
  EXPECT_TRUE(names().empty());  // no half file under the name, no temporary file
}

}  // namespace
}  // namespace talvor
