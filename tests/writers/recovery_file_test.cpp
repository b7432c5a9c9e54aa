// The recovery file, written when a signal ends the program with unsaved
// descriptions: it never replaces anything, and a failure is never silent.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <filesystem>

#include "app/app.h"
#include "app/list/convfile_commands.h"
#include "base/file_errors.h"
#include "support/child_process.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

const std::string kName = "Ripdoors.recovered";
const std::string kBytes = " 1\r\nZORK     Adventure              1\r\n";
const std::string kOld = "not to be touched\r\n";

// Starts each test with one unsaved door entry and an empty folder as the current directory; mode
// 0755 lets nobody enter it but not write.
class RecoveryFile : public ::testing::Test {
 protected:
  RecoveryFile() : cd_(dir.path()) {
    ::chmod(dir.path().c_str(), 0755);
    app.state.FileType = kDoors;
    app.main.listFor(kDoors).assign({"ZORK     Adventure              1"});
    app.state.UnsavedChanges = 1;
  }

  // Hidden names are included, so an empty list also rules out a temporary file.
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) all.push_back(e.path().filename().string());
    std::sort(all.begin(), all.end());
    return all;
  }

  // What writing it says: its name, or the description of the failure.
  std::string written() const {
    // A failure comes as a FileError and no name as an empty optional; each gets its own text, so
    // a test cannot mistake one for the other.
    try {
      const auto name = writeRecoveryFile(app);
      return name ? *name : "nothing to keep";
    } catch (const FileError& e) {
      return "Error: " + e.description();
    }
  }

  test::TempDir dir;

 private:
  test::ChangeDirectory cd_;

 protected:
  test::ScriptedOperator op;
  App app{op};
};

TEST_F(RecoveryFile, ANameTakenByAnythingIsLeftAsItIs) {
  struct Row {
    const char* what;
    std::function<void()> take;
  };
  // The link to nothing is the subtle row: a check that follows links would find the name free.
  const Row rows[] = {
      {"a file", [&] { dir.write(kName, kOld); }},
      {"a link to a file",
       [&] {
         dir.write("elsewhere", kOld);
         ::symlink("elsewhere", kName.c_str());
       }},
      {"a link to nothing", [&] { ::symlink("nowhere", kName.c_str()); }},
      {"a link to /dev/null", [&] { ::symlink("/dev/null", kName.c_str()); }},
      {"a FIFO", [&] { ::mkfifo(kName.c_str(), 0666); }},
      {"a directory", [&] { std::filesystem::create_directory(kName); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.take();
    // symlink_status looks at the link itself, so a link replaced by a plain file shows as a
    // change of type.
    const auto before = std::filesystem::symlink_status(kName).type();
    EXPECT_EQ(written(), kName + ".1");
    EXPECT_EQ(dir.read(kName + ".1"), kBytes);
    EXPECT_EQ(std::filesystem::symlink_status(kName).type(), before);
    // Only the second row makes this file; its bytes show whether the save wrote through the link.
    if (dir.exists("elsewhere")) {
      EXPECT_EQ(dir.read("elsewhere"), kOld);
    }
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(dir.exists("nowhere"));
    // names() has read the whole folder before the first removal, so the loop does not disturb its
    // own listing. remove_all takes away a link and not what it points to, so /dev/null stays.
    for (const auto& name : names()) std::filesystem::remove_all(name);
  }
}

TEST_F(RecoveryFile, AFolderWithoutWriteAccessIsSaid) {
  // Root's own folder is already closed to nobody at 0755; otherwise the user's write bit has to
  // go.
  if (!test::runningAsRoot()) ::chmod(dir.path().c_str(), 0555);
  const auto result = test::runInChild([this] { return written(); }, test::RunAs::Nobody);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(result.output, "Error: Permission denied");
  EXPECT_TRUE(names().empty());
}

TEST_F(RecoveryFile, AFullDiskIsSaidAndLeavesNoFile) {
  const auto result = test::runInChild([this] {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit small{};
    ::getrlimit(RLIMIT_FSIZE, &small);
    // Eight bytes hold the first line, which is four, and the first four of the entry, so the
    // limit strikes part way through the contents.
    small.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &small);
    return written();
  });
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.output, "Error: Disk full");
  EXPECT_TRUE(names().empty());  // no half file under the name, no temporary file
}

}  // namespace
}  // namespace talvor
