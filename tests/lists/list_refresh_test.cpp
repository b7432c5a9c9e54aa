// Refresh: which entries of a list read again keep the loaded descriptions.
#include "lists/list_refresh.h"

#include <gtest/gtest.h>

#include "base/text_helpers.h"
#include "support/list_entries.h"

namespace talvor {
namespace {

using Entries = std::vector<std::string>;

using test::door;
std::string conference(const std::string& text, int n) { return padTo(text, 22) + " " + std::to_string(n); }
std::string directory(const std::string& text, int n) { return padTo(text, 36) + " " + std::to_string(n); }

struct Counts {
  std::size_t kept, added, dropped;
};

void expectRefresh(int kind, const Entries& loaded, const Entries& reread, const Entries& entries, Counts counts) {
  const RefreshResult r = refreshEntries(*kindInfo(kind), loaded, reread);
  EXPECT_EQ(r.entries, entries);
  EXPECT_EQ(r.kept, counts.kept);
  EXPECT_EQ(r.added, counts.added);
  EXPECT_EQ(r.dropped, counts.dropped);
}

TEST(Refresh, DoorsByNameAddedRemovedRenamedAndMoved) {
  const Entries loaded = {door("BLACKJCK", "Card Games", 1), door("LORD", "Legend of the Red Drag", 3),
                          door("SYSOPDOR", "Sysop Only", 4), door("TRADEWAR", "Trade Wars 2002", 2)};
  // In the new DOORS.LST: BLACKJCK written in lower case, TRADEWAR moved to
  // line 6, LORD renamed LORD2, SYSOPDOR removed, NEWDOOR added.
  const Entries reread = {door("blackjck", "", 1), door("LORD2", "", 3), door("NEWDOOR", "", 5),
                          door("TRADEWAR", "", 6)};
  expectRefresh(kDoors, loaded, reread,
                {door("blackjck", "Card Games", 1), door("LORD2", "", 3), door("NEWDOOR", "", 5),
                 door("TRADEWAR", "Trade Wars 2002", 6)},
                {2, 2, 2});
}

TEST(Refresh, DoorsOfTheSameNameAreTakenInTheLoadedOrder) {
  const Entries loaded = {door("LORD", "First", 1), door("LORD", "Second", 2)};
  expectRefresh(kDoors, loaded, {door("LORD", "", 7)}, {door("LORD", "First", 7)}, {1, 0, 1});
  expectRefresh(kDoors, loaded, {door("LORD", "", 7), door("LORD", "", 8), door("LORD", "", 9)},
                {door("LORD", "First", 7), door("LORD", "Second", 8), door("LORD", "", 9)}, {2, 1, 0});
}

TEST(Refresh, ConferencesByNumberOneRenumbered) {
  const Entries loaded = {conference("Main Board Chat", 0), conference("Coders", 1), conference("Old Machines", 4)};
  // Conference 4 moved to 5 in the new CNAMES; 0 was renamed there.
  const Entries reread = {conference("Main Board", 0), conference("Programmers Corner", 1),
                          conference("Retro Computing", 5)};
  expectRefresh(kConferences, loaded, reread,
                {conference("Main Board Chat", 0), conference("Coders", 1), conference("Retro Computing", 5)},
                {2, 1, 1});
}

TEST(Refresh, DirectoriesByNumber) {
  const Entries loaded = {directory("Uploads, checked daily", 1), directory("Utilities", 2)};
  const Entries reread = {directory("New Uploads", 1), directory("DOS Utilities", 3)};
  expectRefresh(kDirectories, loaded, reread, {directory("Uploads, checked daily", 1), directory("DOS Utilities", 3)},
                {1, 1, 1});
}

TEST(Refresh, AnEntryWithoutANumberMatchesNone) {
  expectRefresh(kConferences, {"Cut short"}, {"Cut short"}, {"Cut short"}, {0, 1, 1});
}

TEST(Refresh, BulletinsByPlaceAndName) {
  const Entries loaded = {"BLT1     System News", "BLT2", "RULES    House Rules", ""};
  // The second bulletin was replaced, the fourth record is still empty, a
  // fifth was added; names compared without regard to case.
  const Entries reread = {"BLT1", "BLTX", "rules", "", "EXTRA"};
  expectRefresh(kBulletins, loaded, reread, {"BLT1     System News", "BLTX", "rules    House Rules", "", "EXTRA"},
                {3, 2, 1});
  // One inserted at the front moves every other one: none is found again.
  expectRefresh(kBulletins, loaded, {"NEW", "BLT1", "BLT2", "RULES"}, {"NEW", "BLT1", "BLT2", "RULES"}, {0, 4, 4});
}

TEST(Refresh, ScriptNamesLongerThanTheirFieldCompareOnIt) {
  // A description keeps the first 8 bytes of the name, as Description does.
  expectRefresh(kScripts, {"QUESTION Survey"}, {"QUESTIONNAIRE"}, {"QUESTION Survey"}, {1, 0, 0});
}

TEST(Refresh, EmptyLists) {
  const Entries doors = {door("BLACKJCK", "Card Games", 1), door("LORD", "", 3)};
  expectRefresh(kDoors, doors, {}, {}, {0, 0, 2});
  expectRefresh(kDoors, {}, {door("LORD", "", 3)}, {door("LORD", "", 3)}, {0, 1, 0});
  expectRefresh(kBulletins, {}, {}, {}, {0, 0, 0});
}

TEST(Refresh, SummaryNamesWhatIsAddedAndDropped) {
  const Entries loaded = {door("BLACKJCK", "Card Games", 1), door("LORD", "Legend", 3),
                          door("SYSOPDOR", "Sysop Only", 4)};
  const Entries reread = {door("BLACKJCK", "", 1), door("SYSOPDOR", "", 4), door("ZORK", "", 9)};
  EXPECT_EQ(refreshSummary(refreshEntries(*kindInfo(kDoors), loaded, reread)),
            "2 kept, 1 added (ZORK), 1 dropped (LORD)");
  // A hand-inserted door dropped and a deleted one back are told apart by name.
  EXPECT_EQ(refreshSummary(refreshEntries(*kindInfo(kDoors), {door("MINE", "Mine", 1)}, {door("OLD", "", 2)})),
            "0 kept, 1 added (OLD), 1 dropped (MINE)");
  // Conferences and directories by their text, or their number when it is blank.
  EXPECT_EQ(refreshSummary(refreshEntries(*kindInfo(kConferences), {conference("Main Board", 0)}, {conference("", 7)})),
            "0 kept, 1 added (7), 1 dropped (Main Board)");
  EXPECT_EQ(refreshSummary(refreshEntries(*kindInfo(kDirectories), {}, {directory("  Uploads", 1)})),
            "0 kept, 1 added (Uploads), 0 dropped");
  EXPECT_EQ(refreshSummary(refreshEntries(*kindInfo(kScripts), {"QUEST    Survey"}, {})),
            "0 kept, 0 added, 1 dropped (QUEST)");
}

TEST(Refresh, SummaryOfAHugeListStaysShort) {
  Entries reread;
  for (int i = 0; i < 100000; ++i) reread.push_back(door("D" + std::to_string(i), "", i));
  const std::string summary = refreshSummary(refreshEntries(*kindInfo(kDoors), {}, reread));
  // Ten names of two characters and their commas fit in 40, an eleventh not.
  EXPECT_EQ(summary, "0 kept, 100000 added (D0, D1, D2, D3, D4, D5, D6, D7, D8, D9 and 99990 more), 0 dropped");
}

}  // namespace
}  // namespace talvor
