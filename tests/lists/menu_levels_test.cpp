// The security levels a menu per level is made for: read from the same
// fields the readers filter on.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/file_errors.h"
#include "lists/fixtures.h"
#include "lists/pcb_list.h"

namespace talvor {
namespace {

using test::conferenceRecord;

// Levels come out as whole numbers from 0 to 255, sorted and without repeats: 10.5 gives 11, the
// first whole level that reaches it, -3 gives 0, and 256 gives none. Entries the readers leave
// out, such as the nameless door at 50, add no level.
TEST(MenuLevels, DoorsAndConferences) {
  struct Case {
    const char* what;
    ListKind kind;
    std::string file;
    std::vector<int> levels;
  };
  const Case cases[] = {
      {"each level once, lowest first", kDoors, "A,,20\r\nB,,10\r\nC,,20\r\nD,,0\r\nE,,100\r\n", {0, 10, 20, 100}},
      {"a door without a name has no menu; a missing level is 0", kDoors, ",,50\r\n\r\nF\r\n", {0}},
      {"a fraction rounds up, below 0 is 0, above 255 is open to nobody",
       kDoors,
       "A,,10.5\r\nB,,-3\r\nC,,256\r\nD,,255\r\n",
       {0, 11, 255}},
      {"conferences: line 23, unused numbers left out",
       kConferences,
       conferenceRecord("Main", "0") + conferenceRecord("", "40") + conferenceRecord("Lounge", "100"),
       {0, 100}},
      {"an empty list", kDoors, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(menuLevelsOf(*kindInfo(c.kind), c.file), c.levels);
  }
}

TEST(MenuLevels, ExactlyTheLevelsWhereTheReadersListChanges) {
  const std::string doors = "A,,10\r\nB,,10.5\r\nC,,0\r\nD,,30\r\nE,,300\r\nF,,-1\r\n";
  const KindInfo& kind = *kindInfo(kDoors);
  const std::vector<int> levels = menuLevelsOf(kind, doors);
  EXPECT_EQ(levels, (std::vector<int>{0, 10, 11, 30}));
  // Starting from 0 entries makes level 0 count as a change only when something is open at 0, here
  // C and F.
  std::size_t before = 0;
  for (int level = 0; level <= 255; ++level) {
    // The count is 2 at level 0, 3 at 10, 4 at 11 and 5 at 30; E at 300 is never reached.
    const std::size_t count = readPcbList(kind, doors, level, {}).size();
    const bool listed = std::find(levels.begin(), levels.end(), level) != levels.end();
    EXPECT_EQ(listed, count != before) << level;
    before = count;
  }
}

TEST(MenuLevels, ACnamesCutShortIsAnError) {
  EXPECT_THROW(menuLevelsOf(*kindInfo(kConferences), "Main Board\r\n"), FileError);
  // Bulletins give no levels: even text that is no BLT.LST record yields an empty list rather than
  // an error.
  EXPECT_TRUE(menuLevelsOf(*kindInfo(kBulletins), "whatever").empty());
}

}  // namespace
}  // namespace talvor
