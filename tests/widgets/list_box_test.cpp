/*
 * Checks the case-blind ordering of list entries and the list box that relies on it. The
 * comparison is tested alone first, then through sorted and unsorted boxes filled entry by entry,
 * at a given index or in bulk. Bulk loading is held to the result of single adds, so the two ways
 * of filling must agree even on how equal entries are placed.
 */
#include "widgets/list_box.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "support/table.h"

namespace talvor {
namespace {

using V = std::vector<std::string>;

TEST(CompareEntries, CaseFoldedBytesThenLength) {
  const test::Case<std::tuple<const char*, const char*>, int> cases[] = {
      {{"abc", "ABC"}, 0},    {{"a", "B"}, -1},      {{"B", "a"}, 1},      {{"ab", "abc"}, -1}, {{"", "a"}, -1},
      {{"Z", "["}, -1},       {{"z", "["}, -1},      {{"_", "a"}, 1},      {{"_", "A"}, 1},     {{"a\x80", "a\x7F"}, 1},
      {{"\x82", "\xFF"}, -1}, {{"A 1", "A 10"}, -1}, {{"A 2", "A 10"}, 1}, {{" x", "a"}, -1},
  };
  // Only the sign of the result counts, so it is reduced to -1, 0 or 1 before it meets the table.
  test::expectTable(cases, [](const char* a, const char* b) {
    const int r = compareEntries(a, b);
    return (r > 0) - (r < 0);
  });
}

// Long entries whose difference lies at every place, inside and after the
// eight-byte steps of the comparison, in case and in bytes above 127.
TEST(CompareEntries, DifferencesAtEveryPlaceOfLongEntries) {
  const std::string base = "Conference 00001 of the Owl BBS";
  // The base has 31 bytes, so the changed place passes through three full eight-byte steps and a
  // tail of seven.
  for (std::size_t at = 0; at < base.size(); ++at) {
    std::string lower = base, other = base;
    lower[at] = 'a';
    other[at] = 'A';
    EXPECT_EQ(compareEntries(lower, other), 0) << at;  // case aside, equal
    other[at] = 'b';
    EXPECT_LT(compareEntries(lower, other), 0) << at;
    EXPECT_GT(compareEntries(other, lower), 0) << at;
    other[at] = '\xE9';
    EXPECT_LT(compareEntries(lower, other), 0) << at;
    other[at] = '[';  // after Z, before a: folded 'A' comes first
    EXPECT_LT(compareEntries(lower, other), 0) << at;
    // A proper prefix sorts first; at place 0 that prefix is the empty string.
    EXPECT_LT(compareEntries(base.substr(0, at), base), 0) << at;
    EXPECT_EQ(compareEntries(base.substr(0, at), base.substr(0, at)), 0) << at;
  }
}

TEST(ListBox, SortedAddsKeepOrderAndPutNewEqualsFirst) {
  ListBox de(true);
  de.add("bravo");
  de.add("Alpha");
  de.add("golf");
  EXPECT_EQ(de.entries(), V({"Alpha", "bravo", "golf"}));
  de.add("ALPHA");
  EXPECT_EQ(de.entries(), V({"ALPHA", "Alpha", "bravo", "golf"}));
  de.addAt(0, "zulu");  // at an index: exactly there, never re-sorted
  EXPECT_EQ(de.entry(0), "zulu");
  // The unsorted zulu in front decides this: a search by halves would meet Alpha, then golf, and
  // put hotel last.
  de.add("hotel");  // before the first entry that does not sort before it
  EXPECT_EQ(de.entries(), V({"hotel", "zulu", "ALPHA", "Alpha", "bravo", "golf"}));
}

TEST(ListBox, UnsortedAppendsAndRemoveChecksItsIndex) {
  ListBox de4(false);
  de4.add("b");
  de4.add("A");
  de4.addAt(0, "first");
  EXPECT_EQ(de4.entries(), V({"first", "b", "A"}));
  // The selection follows its entry: "A" moves from 2 to 1 when the first entry goes, and removing
  // "A" itself leaves nothing selected.
  de4.select(2);
  de4.remove(0);
  EXPECT_EQ(de4.selected(), 1);
  de4.remove(1);
  EXPECT_EQ(de4.selected(), -1);
  EXPECT_THROW(de4.remove(5), std::out_of_range);
  EXPECT_THROW(de4.select(3), std::out_of_range);
}

TEST(ListBox, AssignGivesTheOrderOfAddingOneByOne) {
  const V input = {"Omega", "alpha", "omega", "Alpha", "b", "ALPHA", "", "b", "\x82", "z"};
  ListBox oneByOne(true), bulk(true);
  for (const auto& e : input) oneByOne.add(e);
  // Equal entries must come out in reverse input order, here ALPHA, Alpha, alpha, so a stable sort
  // of the input as given would fail.
  bulk.assign(input);
  EXPECT_EQ(bulk.entries(), oneByOne.entries());
  ListBox plain(false);
  plain.assign(input);
  EXPECT_EQ(plain.entries(), input);
}

// The order a sorted list keeps, entry by entry and loaded at once.
TEST(SortedList, ANewEntryGoesInFrontOfItsEquals) {
  ListBox de(true);
  de.add("ALPHA");
  de.add("Beta");
  de.add("alpha");
  de.add("Alpha");
  EXPECT_EQ(de.entries(), std::vector<std::string>({"Alpha", "alpha", "ALPHA", "Beta"}));
}

TEST(SortedList, BulkLoadGivesTheOrderOfAddingOneByOne) {
  std::mt19937 rng(7);
  const char pool[] = {'a', 'A', 'b', 'B', ' ', '_', '1', '\x81', '\x9A'};
  std::vector<std::string> entries;
  // Up to three characters from a pool of nine make at most 820 different strings, so 3000 entries
  // are sure to repeat. The fixed seed gives the same entries in each run.
  for (int i = 0; i < 3000; ++i) {
    std::string e;
    const int len = static_cast<int>(rng() % 4);
    for (int k = 0; k < len; ++k) e.push_back(pool[rng() % sizeof pool]);
    entries.push_back(e);
  }
  ListBox oneByOne(true);
  for (const auto& e : entries) oneByOne.add(e);
  ListBox bulk(true);
  bulk.assign(entries);
  EXPECT_EQ(bulk.entries(), oneByOne.entries());
}

}  // namespace
}  // namespace talvor
