#include "base/written_path.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace talvor {
namespace {

TEST(WrittenPath, RelativeNamesAreTakenFromTheCurrentDirectory) {
  test::TempDir dir;
  test::ChangeDirectory cd(dir.path());
  EXPECT_EQ(fullPathOf("DoorsR"), dir.path() + "/DoorsR");
  EXPECT_EQ(fullPathOf("./menus/../DoorsR"), dir.path() + "/DoorsR");
  EXPECT_EQ(fullPathOf("/srv/bbs//menus/./DoorsR"), "/srv/bbs/menus/DoorsR");
  EXPECT_EQ(fullPathOf(""), "");
  EXPECT_EQ(withWrittenPath("Ripdoors Saved", "Ripdoors"), "Ripdoors Saved\r\n" + dir.path() + "/Ripdoors");
}

}  // namespace
}  // namespace talvor
