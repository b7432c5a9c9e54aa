// The security-level copies of a PCBoard list found beside it, as DOS
// matches names: the level before the extension, in any case.
#include "base/level_copies.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "support/table.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

namespace fs = std::filesystem;

// The level copies found beside a list, for the names its folder holds.
std::string levelCopiesOf(const std::string& list, const std::vector<std::string>& names) {
  test::TempDir dir;
  for (const std::string& name : names) dir.write(name, "x");
  std::string out;
  for (const LevelCopy& copy : findLevelCopies(dir.file(list)))
    out += std::to_string(copy.level) + "=" + fs::path(copy.path).filename().string() + " ";
  return out;
}

TEST(LevelCopies, AreTheLevelBeforeTheExtensionInAnyCase) {
  using Names = std::vector<std::string>;
  const test::Case<std::tuple<std::string, Names>, std::string> cases[] = {
      {{"DOORS.LST", {"DOORS.LST", "DOORS20.LST", "doors5.lst", "Doors255.Lst"}},
       "5=doors5.lst 20=DOORS20.LST 255=Doors255.Lst "},
      // Not a level: a leading zero, past 255, letters, another extension, another name.
      {{"DOORS.LST", {"DOORS020.LST", "DOORS256.LST", "DOORSX.LST", "DOORS20.TXT", "DOORS20", "DOOR20.LST"}}, ""},
      {{"DOORS.LST", {"DOORS20.LST", "doors20.lst", "DOORS0.LST"}}, "0=DOORS0.LST 20=DOORS20.LST "},
      {{"DOORS", {"DOORS", "DOORS7", "DOORS7.LST"}}, "7=DOORS7 "},
  };
  test::expectTable(cases, levelCopiesOf);
}

// A copy keeps the list's folder part as given: a list named without one
// gives a copy named without "./", as the run's messages show it.
TEST(LevelCopies, KeepTheFolderPartAsGiven) {
  test::TempDir dir;
  const test::ChangeDirectory cd(dir.path());
  dir.write("DOORS.LST", "x");
  dir.write("doors20.lst", "x");
  const std::vector<LevelCopy> copies = findLevelCopies("DOORS.LST");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].path, "doors20.lst");
  EXPECT_EQ(findLevelCopies(dir.path() + "/DOORS.LST").at(0).path, dir.path() + "/doors20.lst");
}

}  // namespace
}  // namespace talvor
