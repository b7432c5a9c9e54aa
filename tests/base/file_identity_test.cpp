// Which file a name leads to: every way of naming one file is the same file,
// and a name with no file behind it is none.
#include "base/file_identity.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>

#include "support/temp_dir.h"

namespace talvor {
namespace {

TEST(FileIdentity, EveryNameOfOneFileIsTheSameFile) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.file("sub"));
  dir.write("Ripdoors", "converted");
  dir.write("other", "converted");
  ASSERT_EQ(::link(dir.file("Ripdoors").c_str(), dir.file("hardlink").c_str()), 0);
  ASSERT_EQ(::symlink("Ripdoors", dir.file("symlink").c_str()), 0);
  ASSERT_EQ(::symlink("../symlink", dir.file("sub/chain").c_str()), 0);
  ASSERT_EQ(::symlink("missing", dir.file("dangling").c_str()), 0);
  const std::string ripdoors = dir.file("Ripdoors");
  struct Case {
    std::string other;
    bool same;
  };
  const Case cases[] = {
      {ripdoors, true},
      {dir.path() + "/sub/../Ripdoors", true},
      {dir.path() + "//./Ripdoors", true},
      {dir.file("hardlink"), true},
      {dir.file("symlink"), true},
      {dir.file("sub/chain"), true},
      {dir.file("other"), false},  // the same bytes, another file
      {dir.file("missing"), false},
      {dir.file("dangling"), false},
      {dir.file("sub"), false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isSameFile(ripdoors, c.other), c.same) << c.other;
    EXPECT_EQ(isSameFile(c.other, ripdoors), c.same) << c.other;
  }
  // A file not made yet is not even the same as itself.
  EXPECT_FALSE(isSameFile(dir.file("missing"), dir.file("missing")));
  EXPECT_FALSE(identityOfName(dir.file("dangling")).has_value());
}

TEST(FileIdentity, AnOpenDescriptorIsTheFileItWasOpenedOn) {
  test::TempDir dir;
  dir.write("DOORS.LST", "BLACKJCK\r\n");
  const int fd = ::open(dir.file("DOORS.LST").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(identityOfDescriptor(fd), identityOfName(dir.file("DOORS.LST")));
  // Still that file once its name is gone and another file has taken it.
  std::filesystem::rename(dir.file("DOORS.LST"), dir.file("DOORS.OLD"));
  dir.write("DOORS.LST", "BLACKJCK\r\n");
  EXPECT_EQ(identityOfDescriptor(fd), identityOfName(dir.file("DOORS.OLD")));
  EXPECT_NE(identityOfDescriptor(fd), identityOfName(dir.file("DOORS.LST")));
  ::close(fd);
  EXPECT_FALSE(identityOfDescriptor(fd).has_value());
}

}  // namespace
}  // namespace talvor
