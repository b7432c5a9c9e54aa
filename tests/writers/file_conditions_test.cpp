// Every writer that replaces a file, against what may stand at its name:
// files it may not write, folders where it may not create, links, devices,
// other owners, hard links, the file size limit and leftovers of a killed
// save. Each case sets the condition up for real (as the user nobody when
// the tests run as root, where permissions matter).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "writers.h"

namespace talvor {
namespace {

using test::RunAs;
using test::runInChild;
using test::Writer;

const std::string kOld = "old contents\r\n";

class EveryWriter : public ::testing::TestWithParam<const Writer*> {
 protected:
  EveryWriter() : cd_(dir.path()) {
    ::chmod(dir.path().c_str(), 0755);  // nobody may look in, not write
  }

  const Writer& w() const { return *GetParam(); }
  std::string target() const { return w().target(); }

  // Hidden names in a folder: temporary files a save left behind.
  static std::vector<std::string> hiddenIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      // The iterator leaves out "." and "..", so an empty result means no hidden entry at all.
      if (name[0] == '.') names.push_back(name);
    }
    // Directory order is unspecified; sorting lets a test compare the names with a list.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> strays() const { return hiddenIn(dir.path()); }

  static struct stat statOf(const std::string& name, bool followLinks = true) {
    struct stat st = {};
    if (followLinks)
      ::stat(name.c_str(), &st);
    else
      ::lstat(name.c_str(), &st);
    return st;
  }

  // Runs the writer as nobody (as root) or as the user running the tests.
  std::string runAsNobody(bool works) const {
    // The change of user happens in a child, so the test process keeps its own rights for setting
    // up and checking. A death by signal is caught here, and callers need only compare the text.
    const auto result = runInChild([this, works] { return w().run(works); }, RunAs::Nobody);
    EXPECT_EQ(result.signal, 0);
    return result.output;
  }

  test::TempDir dir;

 private:
  // Declared after dir: members are built in order, so the folder exists before it is entered, and
  // they are destroyed in reverse.
  test::ChangeDirectory cd_;
};

std::string writerName(const ::testing::TestParamInfo<const Writer*>& info) { return info.param->name(); }
INSTANTIATE_TEST_SUITE_P(Writers, EveryWriter, ::testing::ValuesIn(test::replacingWriters()), writerName);

TEST_P(EveryWriter, ReplacesARegularFileKeepingItsMode) {
  dir.write(target(), kOld);
  ::chmod(target().c_str(), 0640);
  EXPECT_EQ(w().run(true), w().savedText());
  EXPECT_EQ(dir.read(target()), w().newBytes());
  // The mask keeps the permission, set-id and sticky bits and drops the file type. 0640 is not
  // what a new file gets under the common umask of 022, so a lost mode shows.
  EXPECT_EQ(statOf(target()).st_mode & 07777, 0640u);
  EXPECT_TRUE(strays().empty());
}

// Without root the chown calls give nothing away: the user running the tests already owns both
// folder and file.
TEST_P(EveryWriter, AFileTheUserMayNotWriteIsNotWritten) {
  // The folder is the user's: a rename would replace the file, but must not.
  ::chown(dir.path().c_str(), test::nobodyUid(), test::nobodyGid());
  dir.write(target(), kOld);
  ::chown(target().c_str(), test::nobodyUid(), test::nobodyGid());
  ::chmod(target().c_str(), 0444);
  EXPECT_EQ(runAsNobody(false), "Error!!!  Permission denied");
  EXPECT_EQ(dir.read(target()), kOld);
  EXPECT_EQ(statOf(target()).st_mode & 07777, 0444u);
  EXPECT_TRUE(strays().empty());
}

TEST_P(EveryWriter, AWritableFileInAFolderWithoutWriteAccessIsWrittenInPlace) {
  dir.write(target(), kOld);
  // A rename would put another inode at the name; the same number afterwards shows that the file
  // itself was written.
  const ino_t inode = statOf(target()).st_ino;
  ::chown(target().c_str(), test::nobodyUid(), test::nobodyGid());
  // As root, the folder belongs to root and mode 0755 already keeps nobody from creating in it. A
  // user's own folder has to lose its write bit for the same effect.
  if (!test::runningAsRoot()) ::chmod(dir.path().c_str(), 0555);
  EXPECT_EQ(runAsNobody(true), w().savedText());
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(dir.read(target()), w().newBytes());
  EXPECT_EQ(statOf(target()).st_ino, inode);
  EXPECT_TRUE(strays().empty());
}

TEST_P(EveryWriter, ANewFileInAFolderWithoutWriteAccessIsRefused) {
  if (!test::runningAsRoot()) ::chmod(dir.path().c_str(), 0555);
  EXPECT_EQ(runAsNobody(false), "Error!!!  Permission denied");
  ::chmod(dir.path().c_str(), 0755);
  // Covers the target and a hidden temporary file alike: the refused save may create neither.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_P(EveryWriter, ADeviceOrFifoIsRefusedAndStaysWhatItWas) {
  struct Row {
    const char* what;
    bool needsRoot;
    std::function<void(const std::string&)> make;
    mode_t type;
  };
  const Row rows[] = {
      {"FIFO", false, [](const std::string& n) { ::mkfifo(n.c_str(), 0666); }, S_IFIFO},
      {"link to /dev/null", false, [](const std::string& n) { ::symlink("/dev/null", n.c_str()); }, S_IFCHR},
      {"character device", true, [](const std::string& n) { ::mknod(n.c_str(), S_IFCHR | 0666, makedev(1, 3)); },
       S_IFCHR},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Making a device node takes root; the other rows run for any user.
    if (r.needsRoot && !test::runningAsRoot()) continue;
    r.make(target());
    // In a child: a writer that opened the FIFO and waited would hang the test.
    const auto result = runInChild([this] { return w().run(false); });
    EXPECT_EQ(result.output, "Error!!!  Path/File access error");
    // statOf follows links, so in the second row the type is that of /dev/null and not of the
    // link.
    EXPECT_EQ(statOf(target()).st_mode & S_IFMT, r.type);
    EXPECT_TRUE(strays().empty());
    ::unlink(target().c_str());
  }
  // Root could replace the device through the link, so the real /dev/null is checked as well.
  EXPECT_TRUE(S_ISCHR(statOf("/dev/null").st_mode));
}

// The writers the operator gives a name to (Config's is fixed).
class EveryWriterTakingAnyName : public EveryWriter {};
std::vector<const Writer*> takingAnyName() {
  std::vector<const Writer*> writers;
  for (const Writer* w : test::replacingWriters())
    if (w->takesAnyName()) writers.push_back(w);
  return writers;
}
INSTANTIATE_TEST_SUITE_P(Writers, EveryWriterTakingAnyName, ::testing::ValuesIn(takingAnyName()), writerName);

TEST_P(EveryWriterTakingAnyName, DevNullTypedAsTheNameIsRefused) {
  EXPECT_EQ(w().runOn("/dev/null", false), "Error!!!  Path/File access error");
  EXPECT_TRUE(S_ISCHR(statOf("/dev/null").st_mode));
  for (const std::string& name : hiddenIn("/dev")) EXPECT_NE(name.rfind(".null.talvor-", 0), 0u) << name;
}

TEST_P(EveryWriter, ADirectoryIsRefused) {
  std::filesystem::create_directory(target());
  EXPECT_EQ(w().run(false), w().directoryText());
  EXPECT_TRUE(std::filesystem::is_directory(target()));
  // The save must not put its file, or a temporary one, inside the directory either.
  EXPECT_TRUE(std::filesystem::is_empty(target()));
  EXPECT_TRUE(strays().empty());
}

TEST_P(EveryWriter, ASymbolicLinkIsWrittenThroughAndStays) {
  std::filesystem::create_directories("pcb/gen");
  struct Row {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name, link text
    std::string file;                                        // where the bytes end up
    bool fileExists;
  };
  // A relative link counts from the folder it lies in. In the third row the target leads to
  // pcb/hop, whose text gen/menu therefore means pcb/gen/menu; taken from the current directory it
  // would name gen/menu, which does not exist.
  const Row rows[] = {
      {"relative link", {{target(), "pcb/gen/menu"}}, "pcb/gen/menu", true},
      {"absolute link", {{target(), dir.file("pcb/gen/menu")}}, "pcb/gen/menu", true},
      {"link to a link", {{target(), "pcb/hop"}, {"pcb/hop", "gen/menu"}}, "pcb/gen/menu", true},
      {"link to a file not there yet", {{target(), "pcb/gen/menu"}}, "pcb/gen/menu", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Clears the file of the row before, so that the last row really starts with a link to
    // nothing. Removing a name that is not there is no error.
    std::filesystem::remove("pcb/gen/menu");
    if (r.fileExists) dir.write("pcb/gen/menu", kOld);
    for (const auto& [name, text] : r.links) ::symlink(text.c_str(), name.c_str());
    EXPECT_EQ(w().run(true), w().savedText());
    EXPECT_EQ(dir.read(r.file), w().newBytes());
    for (const auto& [name, text] : r.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(name)) << name;
      // The text is compared too, since a link made anew with another path would still pass as a
      // link.
      EXPECT_EQ(std::filesystem::read_symlink(name).string(), text);
      ::unlink(name.c_str());
    }
    EXPECT_TRUE(strays().empty());
    // A temporary file could be made beside the link or beside the file it leads to, so both
    // folders are looked at.
    EXPECT_TRUE(hiddenIn(dir.file("pcb/gen")).empty());
  }
}

// A group of the user's other than the one its new files get, when it has one.
gid_t anotherGroupOfTheUser() {
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
  groups.resize(static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
  for (const gid_t g : groups)
    if (g != ::getegid()) return g;
  return ::getegid();
}

TEST_P(EveryWriter, OwnerGroupAndModeAreKept) {
  // Root saves a file of nobody's and must keep it nobody's; any other user
  // can only own its files, but may put them in another of its groups.
  const uid_t owner = test::runningAsRoot() ? test::nobodyUid() : ::geteuid();
  const gid_t group = test::runningAsRoot() ? test::nobodyGid() : anotherGroupOfTheUser();
  dir.write(target(), kOld);
  ASSERT_EQ(::chown(target().c_str(), owner, group), 0);
  ::chmod(target().c_str(), 0640);
  EXPECT_EQ(w().run(true), w().savedText());
  const struct stat st = statOf(target());
  EXPECT_EQ(dir.read(target()), w().newBytes());
  EXPECT_EQ(st.st_uid, owner);
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_P(EveryWriter, AFileWhoseOwnerCannotBeKeptIsWrittenInPlace) {
  // The user may write the file and replace it, but not give a new one
  // another owner: the file itself is written, its owner stays. As root,
  // root's file in nobody's folder, saved as nobody. Only root can make a
  // file of another user: any other user's run saves its own file, whose
  // owner it keeps by replacing it.
  if (test::runningAsRoot()) ::chown(dir.path().c_str(), test::nobodyUid(), test::nobodyGid());
  dir.write(target(), kOld);
  ::chmod(target().c_str(), 0666);
  const struct stat before = statOf(target());
  EXPECT_EQ(runAsNobody(true), w().savedText());
  EXPECT_EQ(dir.read(target()), w().newBytes());
  EXPECT_EQ(statOf(target()).st_uid, before.st_uid);
  if (test::runningAsRoot()) {
    EXPECT_EQ(statOf(target()).st_ino, before.st_ino);
  }
  EXPECT_TRUE(strays().empty());
}

// Replacing by rename would part the names: the target would get a new inode while other-name kept
// the old bytes.
TEST_P(EveryWriter, AHardLinkedFileIsWrittenInPlaceForEveryLink) {
  dir.write(target(), kOld);
  ASSERT_EQ(::link(target().c_str(), "other-name"), 0);
  EXPECT_EQ(w().run(true), w().savedText());
  EXPECT_EQ(dir.read(target()), w().newBytes());
  EXPECT_EQ(dir.read("other-name"), w().newBytes());
  EXPECT_EQ(statOf(target()).st_ino, statOf("other-name").st_ino);
  EXPECT_TRUE(strays().empty());
}

TEST_P(EveryWriter, TheFileSizeLimitIsReportedAsAFullDisk) {
  dir.write(target(), kOld);
  // The limit and the signal setting belong to the process, so they are changed in a child and end
  // with it.
  const auto result = runInChild([this] {
    // The default action of SIGXFSZ ends the process, so result.signal shows a save that leaves it
    // in force.
    std::signal(SIGXFSZ, SIG_DFL);  // as a program starts
    rlimit small{};
    ::getrlimit(RLIMIT_FSIZE, &small);
    // Four bytes are fewer than any writer saves; the shortest, Config, writes 12. Only the soft
    // limit is lowered, with the hard one kept as getrlimit gave it.
    small.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &small);
    return w().run(false);
  });
  EXPECT_EQ(result.signal, 0) << "killed by signal " << result.signal;
  EXPECT_EQ(result.output, "Error!!!  Disk full");
  // The old file's 14 bytes are already over the limit, and still none of them may be lost.
  EXPECT_EQ(dir.read(target()), kOld);
  EXPECT_TRUE(strays().empty());
}

// A temporary name is a dot, the target, ".talvor-", the process number and six more characters.
// For Save the stale one is .Ripdoors.talvor-<pid>-Ab12Cd. It may go only when both the target
// matches and the process has ended; the other two names each break one of these conditions.
TEST_P(EveryWriter, TemporaryFilesOfTheTargetLeftByAKilledSaveGo) {
  dir.write(target(), kOld);
  const std::string gone = std::to_string(test::finishedPid());
  const std::string stale = "." + target() + ".talvor-" + gone + "-Ab12Cd";
  const std::string live = "." + target() + ".talvor-1-Ab12Cd";         // process 1 runs
  const std::string otherTarget = ".OTHER.talvor-" + gone + "-Ab12Cd";  // not this file's
  for (const auto& name : {stale, live, otherTarget}) dir.write(name, std::string(1000, 'x'));
  EXPECT_EQ(w().run(true), w().savedText());
  EXPECT_EQ(dir.read(target()), w().newBytes());
  std::vector<std::string> left = {live, otherTarget};
  // strays() gives sorted names, and the order of these two depends on the target's name.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(strays(), left);
}

}  // namespace
}  // namespace talvor

namespace talvor {
namespace {

// The kernel's rule for protected symlinks, kept by the writer that follows
// its target's links itself: in a sticky folder anyone may write, another
// user's link is not followed (nothing is written, the link is named), and
// the saver's own or the folder owner's link is.
TEST_P(EveryWriter, AnotherUsersLinkInAStickyFolderIsNotFollowed) {
  ASSERT_TRUE(test::runningAsRoot()) << "planting a link of another user needs root: run the writer tests as root";
  const uid_t nobody = test::nobodyUid();
  std::filesystem::create_directories("safe");
  ::chmod("safe", 0700);
  struct Row {
    const char* what;
    uid_t folderOwner;
    std::vector<std::pair<std::string, uid_t>> links;  // after target(): the hops, each with its owner
    bool followed;
    std::string said;  // when not followed
  };
  const std::string notFollowed =
      "Error!!!  A symbolic link of user nobody in a world-writable sticky folder: not followed";
  const Row rows[] = {
      {"nobody's link, root's folder", 0, {{target(), nobody}}, false, notFollowed},
      {"root's link leading to nobody's",
       0,
       {{target(), 0}, {"hop", nobody}},
       false,
       "Error!!!  Leads to ./hop, a symbolic link of user nobody in a world-writable sticky folder: not followed"},
      {"root's own link", nobody, {{target(), 0}}, true, ""},
      {"nobody's link, nobody's folder", nobody, {{target(), nobody}}, true, ""},
  };
  for (const bool dangling : {false, true}) {
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(r.what) + (dangling ? ", dangling" : ""));
      ::chown(dir.path().c_str(), r.folderOwner, 0);
      ::chmod(dir.path().c_str(), 01777);
      if (!dangling) dir.write("safe/victim", kOld);
      for (std::size_t i = 0; i < r.links.size(); ++i) {
        const std::string text = i + 1 < r.links.size() ? r.links[i + 1].first : "safe/victim";
        ASSERT_EQ(::symlink(text.c_str(), r.links[i].first.c_str()), 0);
        ASSERT_EQ(::lchown(r.links[i].first.c_str(), r.links[i].second, 0), 0);
      }
      const std::string said = w().run(r.followed);
      if (r.followed) {
        EXPECT_EQ(said, w().savedText());
        EXPECT_EQ(dir.read("safe/victim"), w().newBytes());
      } else {
        EXPECT_EQ(said, r.said);
        EXPECT_EQ(dir.exists("safe/victim"), !dangling);
        if (!dangling) {
          EXPECT_EQ(dir.read("safe/victim"), kOld);
        }
      }
      for (const auto& link : r.links) {
        EXPECT_TRUE(std::filesystem::is_symlink(link.first)) << link.first;
        ::unlink(link.first.c_str());
      }
      std::filesystem::remove("safe/victim");
      EXPECT_TRUE(strays().empty());
      EXPECT_TRUE(hiddenIn(dir.file("safe")).empty());
    }
  }
  ::chown(dir.path().c_str(), 0, 0);
  ::chmod(dir.path().c_str(), 0755);
}

}  // namespace
}  // namespace talvor
