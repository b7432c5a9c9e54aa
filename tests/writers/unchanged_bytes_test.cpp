// Every writer that replaces a file, saving the bytes the file holds
// already: it reports the save as usual and leaves the file alone, the same
// inode and modification time, so that nothing watching the file sees a
// change that is none.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <ctime>

#include "support/temp_dir.h"
#include "writers.h"

namespace talvor {
namespace {

using test::Writer;

class EveryWriterSavingTheSameBytes : public ::testing::TestWithParam<const Writer*> {
 protected:
  EveryWriterSavingTheSameBytes() : cd_(dir.path()) {}
  const Writer& w() const { return *GetParam(); }

  test::TempDir dir;

 private:
  test::ChangeDirectory cd_;
};

std::string writerName(const ::testing::TestParamInfo<const Writer*>& info) { return info.param->name(); }
INSTANTIATE_TEST_SUITE_P(Writers, EveryWriterSavingTheSameBytes, ::testing::ValuesIn(test::replacingWriters()),
                         writerName);

TEST_P(EveryWriterSavingTheSameBytes, LeavesTheFileUntouched) {
  ASSERT_EQ(w().run(true), w().savedText());
  // An hour back, so that a rewrite would show.
  const struct timespec past[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, w().target().c_str(), past, 0), 0);
  struct stat before = {};
  ::stat(w().target().c_str(), &before);

  EXPECT_EQ(w().run(true), w().savedText());
  struct stat after = {};
  ::stat(w().target().c_str(), &after);
  EXPECT_EQ(dir.read(w().target()), w().newBytes());
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

}  // namespace
}  // namespace talvor
