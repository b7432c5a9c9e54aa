#include "base/entry_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace talvor {
namespace {

using Entries = std::vector<std::string>;

// The order a sorted list box gets by adding the entries one at a time:
// each goes in front of the first entry not below it.
Entries addedOneByOne(const Entries& entries) {
  Entries list;
  for (const std::string& e : entries) {
    auto at = list.begin();
    while (at != list.end() && compareEntries(*at, e) < 0) ++at;
    list.insert(at, e);
  }
  return list;
}

Entries sortedInBlocks(const Entries& entries) {
  EntryList list;
  for (const std::string& e : entries) list.add(e);
  sortAsAdded(list);
  return list.strings();
}

// Entries already in order (as most lists are written) stay as they are;
// equal neighbours, in whatever case, still take the order of adding.
TEST(SortAsAdded, TheOrderOfAddingOneByOne) {
  const Entries cases[] = {
      {},
      {"ONE"},
      {"ALPHA", "BETA", "GAMMA", "delta2"},        // rising: kept
      {"GAMMA", "BETA", "ALPHA"},                  // falling: turned round
      {"Beta", "BETA", "beta", "ALPHA", "Alpha"},  // equals folded
      {"A", "B", "B", "C"},                        // rising, but two equal
      {"C", "B", "b", "A"},                        // falling, but two equal
      {"B", "A", "C", "A", "D"},
      {"Conference 2", "Conference 10", "conference 1", "Conference 1 "},
  };
  for (const Entries& c : cases) {
    Entries sorted = c;
    sortAsAdded(sorted);
    EXPECT_EQ(sorted, addedOneByOne(c)) << (c.empty() ? "" : c.front());
    EXPECT_EQ(sortedInBlocks(c), sorted) << (c.empty() ? "" : c.front());
  }
}

// Large lists, in order, reversed and shuffled, with equals in other cases:
// the list in blocks takes the order the list of strings takes.
TEST(SortAsAdded, InBlocksAsInStrings) {
  std::mt19937 rng(42);
  Entries rising;
  for (int i = 0; i < 3000; ++i) rising.push_back("Door " + std::to_string(100000 + i));
  Entries falling(rising.rbegin(), rising.rend());
  Entries shuffled = rising;
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  Entries equals;
  std::uniform_int_distribution<int> word(0, 5);
  static const char* const kWords[] = {"GAMES", "games", "Games", "CHAT", "chat", "Chat "};
  for (int i = 0; i < 3000; ++i) equals.push_back(std::string(kWords[word(rng)]) + (i % 3 == 0 ? "" : "x"));
  Entries prefixes;  // a long common start, then texts of any length, some the start of others
  std::uniform_int_distribution<int> length(0, 11);
  std::uniform_int_distribution<int> letter(0, 3);
  for (int i = 0; i < 3000; ++i) {
    std::string e = "Files of area ";
    for (int n = length(rng); n > 0; --n) e += "aAb "[letter(rng)];
    prefixes.push_back(e);
  }
  for (const Entries* c : {&rising, &falling, &shuffled, &equals, &prefixes}) {
    Entries sorted = *c;
    sortAsAdded(sorted);
    EXPECT_EQ(sortedInBlocks(*c), sorted) << c->front();
  }
}

}  // namespace
}  // namespace talvor
