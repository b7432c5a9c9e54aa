// make-rip's menus of every level and their text menus are one set: with
// any call of the file layer failing, or the run killed (kill -9) at any
// call, the folder holds the whole old set or the whole new one, and a
// failure leaves no temporary file. The set holds no descriptors between its
// files, and a run waits while another one puts its set in place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <map>
#include <sstream>

#include "base/text_helpers.h"
#include "cli/command_line.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using Files = std::map<std::string, std::string>;  // name, bytes

// A DOORS.LST of one door at each of levels (level n: door Dnnn), and the
// converted file that describes them.
void writeDoors(const test::TempDir& dir, int levels) {
  std::string list, described = " 1\r\n";
  for (int level = 0; level < levels; ++level) {
    const std::string name = "D" + std::to_string(100 + level);
    list += name + ",," + std::to_string(level) + ",0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n";
    described += padTo(name, 9) + padTo("Door " + std::to_string(level), 22) + " " + std::to_string(level + 1) + "\r\n";
  }
  dir.write("DOORS.LST", list);
  dir.write("Ripdoors", described);
}

std::vector<std::string> menuArgs(const std::string& bbs) {
  return {"make-rip", "DOORS.LST",           "--kind",  "doors", "--levels", "all", "--text-menus", "--bbs",
          bbs,        "--keep-descriptions", "Ripdoors"};
}

int runMakeRip(const std::string& bbs, std::string* said = nullptr) {
  std::ostringstream out, err;
  const int status = runCommandLine(menuArgs(bbs), out, err);
  if (said != nullptr) *said = err.str();
  return status;
}

const std::vector<std::string> kSet = {"Doors0R", "Doors0G", "Doors0",  "Doors1R", "Doors1G",
                                       "Doors1",  "Doors2R", "Doors2G", "Doors2"};

class MenuSet : public ::testing::Test {
 protected:
  MenuSet() : cd_(dir.path()) {
    writeDoors(dir, 3);
    EXPECT_EQ(runMakeRip("New BBS"), 0);
    newSet_ = present();
    // The old set: level 2's menus are not made yet.
    for (const std::string& name : kSet) std::filesystem::remove(name);
    for (std::size_t i = 0; i < 6; ++i) dir.write(kSet[i], "old " + kSet[i] + "\r\n");
    oldSet_ = present();
  }
  Files present() const {
    Files files;
    for (const std::string& name : kSet)
      if (dir.exists(name)) files[name] = dir.read(name);
    return files;
  }
  std::vector<std::string> hidden() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename().string()[0] == '.') names.push_back(e.path().filename().string());
    return names;
  }
  // "old", "new", or which files are which.
  std::string state() const {
    const Files now = present();
    if (now == oldSet_) return "old";
    if (now == newSet_) return "new";
    std::string mixed = "mixed:";
    for (const std::string& name : kSet) {
      const auto at = now.find(name);
      mixed += " " + name + (at == now.end() ? " missing" : at->second == newSet_.at(name) ? " new" : " old");
    }
    return mixed;
  }
  void restoreOld() const {
    for (const std::string& name : kSet) std::filesystem::remove(name);
    for (const auto& [name, bytes] : oldSet_) dir.write(name, bytes);
    for (const std::string& name : hidden()) std::filesystem::remove(dir.file(name));
  }

  test::TempDir dir;

 private:
  test::ChangeDirectory cd_;

 protected:
  Files newSet_, oldSet_;
};

const FileOp kEveryCall[] = {FileOp::Open,       FileOp::Read,   FileOp::Write, FileOp::Fsync, FileOp::Truncate,
                             FileOp::TempCreate, FileOp::Rename, FileOp::Chown, FileOp::Close};

TEST_F(MenuSet, AFailureAtAnyCallLeavesTheWholeOldSet) {
  ASSERT_EQ(newSet_.size(), kSet.size());
  for (const FileOp op : kEveryCall) {
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE("call " + std::to_string(static_cast<int>(op)) + " number " + std::to_string(nth));
      bool failed = false;
      std::string said;
      int status = 0;
      {
        test::FailingCall fault(op, nth, [&failed] {
          failed = true;
          return EIO;
        });
        status = runMakeRip("New BBS", &said);
      }
      // A call the run can do without (a comparison with the old file, the
      // sync of the folder) fails and the run still works.
      if (status == 0) {
        EXPECT_EQ(state(), "new");
      } else {
        EXPECT_EQ(status, 1);
        EXPECT_NE(said.find(": Device I/O error\n"), std::string::npos) << said;
        EXPECT_EQ(state(), "old");
      }
      EXPECT_EQ(hidden(), std::vector<std::string>());
      restoreOld();
      if (!failed) break;  // past the last call of that kind
    }
  }
}

TEST_F(MenuSet, AKillAtAnyCallLeavesTheOldSetOrTheNewOne) {
  // The renames' own process outlives a killed run: it is waited for here.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  for (const FileOp op : {FileOp::Write, FileOp::Fsync, FileOp::Close, FileOp::TempCreate, FileOp::Rename}) {
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE("call " + std::to_string(static_cast<int>(op)) + " number " + std::to_string(nth));
      const test::ChildResult run = test::runInChild([&] {
        const pid_t self = ::getpid();
        test::FailingCall kill(op, nth, [self] {
          ::kill(self, SIGKILL);  // the run, from wherever the call is made
          return 0;
        });
        return std::to_string(runMakeRip("New BBS"));
      });
      while (::waitpid(-1, nullptr, 0) > 0) {
      }
      if (run.signal == 0) {  // past the last call of that kind
        EXPECT_EQ(state(), "new");
        restoreOld();
        break;
      }
      EXPECT_EQ(run.signal, SIGKILL);
      const std::string now = state();
      EXPECT_TRUE(now == "old" || now == "new") << now;
      restoreOld();
    }
  }
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST_F(MenuSet, ARunWaitsWhileAnotherPutsItsSetInPlace) {
  const int folder = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);  // as a run in the middle of its renames
  const pid_t run = ::fork();
  if (run == 0) {
    ::close(folder);  // the lock is the test's, not the run's
    ::_exit(runMakeRip("New BBS"));
  }
  ::usleep(300'000);
  int status = 0;
  EXPECT_EQ(::waitpid(run, &status, WNOHANG), 0) << "the run did not wait";
  EXPECT_EQ(state(), "old");
  ::close(folder);
  ASSERT_EQ(::waitpid(run, &status, 0), run);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(state(), "new");
}

// 256 levels make 768 files; each is closed when written, so a limit far
// below that is enough. Without any descriptor to spare the run says so.
TEST(MenuSetDescriptors, EveryLevelWritesUnderALowLimitAndTooFewIsSaidAsSuch) {
  test::TempDir dir;
  test::ChangeDirectory cd(dir.path());
  writeDoors(dir, 256);
  const auto underLimit = [](bool spare) {
    return test::runInChild([spare] {
             const struct rlimit low = {32, 32};
             if (::setrlimit(RLIMIT_NOFILE, &low) != 0) return std::string("setrlimit failed");
             if (!spare) {
               // The run's failure met once with descriptors free: the sanitizer's
               // check of a polymorphic type opens a pipe the first time it sees
               // the type, and would take a full table for a fault of its own.
               {
                 std::ostringstream out, err;
                 runCommandLine({"make-rip", "--bbs", "Owl BBS", "NO-SUCH-LIST"}, out, err);
               }
               // No descriptor to spare: every one under the limit taken.
               while (::open("/dev/null", O_RDONLY) >= 0) {
               }
             }
             std::string said;
             const int status = runMakeRip("Owl BBS", &said);
             return std::to_string(status) + " " + said;
           })
        .output;
  };
  EXPECT_EQ(underLimit(true), "0 ");
  EXPECT_TRUE(std::filesystem::exists("Doors255"));
  const std::string said = underLimit(false);
  EXPECT_EQ(said.rfind("1 talvor: ", 0), 0u) << said;
  EXPECT_NE(said.find(": Too many open files\n"), std::string::npos) << said;
}

}  // namespace
}  // namespace talvor
