// Refresh in a fixed amount of memory gives what Refresh in memory gives:
// the same entries in the same order, byte for byte, the same counts and
// names, for every kind, however small the sorts' room.
#include "lists/refresh_join.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/entry_order.h"
#include "base/text_helpers.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using Entries = std::vector<std::string>;

// refreshEntries on the loaded list in its list order, the result put in
// the list's order: what Refresh and then the list box do.
RefreshResult inMemory(const KindInfo& kind, Entries loaded, const Entries& fresh) {
  if (kind.sorted) sortAsAdded(loaded);
  RefreshResult r = refreshEntries(kind, loaded, fresh);
  if (kind.sorted) sortAsAdded(r.entries);
  return r;
}

RefreshResult joined(const KindInfo& kind, const Entries& loaded, const Entries& fresh,
                     const EntrySpillSort::Budget& budget) {
  RefreshJoin join(kind, budget);
  // As convert reads them: the new list first, then the converted file.
  for (const std::string& e : fresh) join.fresh().add(e);
  for (const std::string& e : loaded) join.loaded().add(e);
  Entries entries;
  RefreshResult r = join.finish([&entries](std::string_view e) { entries.emplace_back(e); });
  EXPECT_TRUE(r.entries.empty());
  r.entries = std::move(entries);
  return r;
}

// Entries with the kind's fields from a few values each: names in either
// case and with blanks, numbers with blanks around them or none, empty
// entries and entries of blanks, descriptions typed or not; the same keys
// many times over, and entries equal but for case.
Entries randomEntries(const KindInfo& kind, std::size_t n, std::mt19937& rng) {
  const char* const names[] = {"LORD", "lord", "Lord ", "", "  ", "ZORK", "TW2002", "A\tB", "chess"};
  const char* const numbers[] = {"1", " 1", "1 ", "2", "10", "", "  ", "x"};
  const char* const descriptions[] = {"", "Legend", "legend", "Trade Wars", "   ", "Z"};
  Entries entries;
  for (std::size_t i = 0; i < n; ++i) {
    if (rng() % 17 == 0) {
      entries.emplace_back(rng() % 2 == 0 ? "" : "   ");
      continue;
    }
    std::string e;
    if (kind.nameWidth > 0) e = padTo(names[rng() % std::size(names)], kind.nameWidth);
    const std::string description = descriptions[rng() % std::size(descriptions)];
    if (kind.descriptionColumn > 0) {
      e = padTo(e, kind.descriptionColumn - 1);
      e += description;
      if (kind.descriptionWidth > 0) e = padTo(e, kind.descriptionColumn - 1 + kind.descriptionWidth);
    }
    if (kind.numberColumn > 0) {
      e = padTo(e, kind.numberColumn - 1);
      e += numbers[rng() % std::size(numbers)];
    }
    if (rng() % 5 == 0) e += " ";
    entries.push_back(e);
  }
  return entries;
}

void expectSame(const RefreshResult& got, const RefreshResult& expected) {
  EXPECT_EQ(got.entries, expected.entries);
  EXPECT_EQ(got.kept, expected.kept);
  EXPECT_EQ(got.added, expected.added);
  EXPECT_EQ(got.dropped, expected.dropped);
  EXPECT_EQ(got.addedNames, expected.addedNames);
  EXPECT_EQ(got.droppedNames, expected.droppedNames);
  EXPECT_EQ(refreshSummary(got), refreshSummary(expected));
}

TEST(RefreshJoin, WhatRefreshInMemoryGives) {
  test::TempDir dir;
  const EntrySpillSort::Budget budgets[] = {{64, 2, dir.path()}, {2048, 3, dir.path()}, RefreshJoin::defaultBudget()};
  std::size_t count = 0;
  const KindInfo* kinds = allKinds(count);
  std::mt19937 rng(20);
  for (std::size_t k = 0; k < count; ++k) {
    const KindInfo& kind = kinds[k];
    struct Lists {
      const char* what;
      Entries loaded, fresh;
    };
    const Entries some = randomEntries(kind, 300, rng);
    const Lists cases[] = {
        {"both empty", {}, {}},
        {"nothing loaded", {}, randomEntries(kind, 50, rng)},
        {"nothing new", randomEntries(kind, 50, rng), {}},
        {"the same list", some, some},
        {"small lists", randomEntries(kind, 12, rng), randomEntries(kind, 9, rng)},
        {"more loaded", randomEntries(kind, 400, rng), randomEntries(kind, 100, rng)},
        {"more new", randomEntries(kind, 100, rng), randomEntries(kind, 400, rng)},
        {"large", randomEntries(kind, 3000, rng), randomEntries(kind, 3000, rng)},
    };
    for (const Lists& c : cases) {
      const RefreshResult expected = inMemory(kind, c.loaded, c.fresh);
      for (const EntrySpillSort::Budget& b : budgets) {
        SCOPED_TRACE(std::string(kind.cliName) + ", " + c.what + ", runs of " + std::to_string(b.runBytes));
        expectSame(joined(kind, c.loaded, c.fresh, b), expected);
      }
    }
  }
}

// Names and counts of lists far past what a summary shows, and entries the
// summary names in an order other than the sorted one.
TEST(RefreshJoin, SummaryOfLongListsAsInMemory) {
  test::TempDir dir;
  Entries loaded, fresh;
  for (int i = 0; i < 5000; ++i) {
    loaded.push_back(padTo("OLD" + std::to_string(i * 7919 % 5000), 9) + "Typed");
    fresh.push_back(padTo(i % 3 == 0 ? "OLD" + std::to_string(i) : "N" + std::to_string(5000 - i), 9));
  }
  const KindInfo& doors = *kindInfo(kDoors);
  expectSame(joined(doors, loaded, fresh, {512, 4, dir.path()}), inMemory(doors, loaded, fresh));
}

}  // namespace
}  // namespace talvor
