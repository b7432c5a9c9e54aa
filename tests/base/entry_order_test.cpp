#include "base/entry_order.h"

#include <gtest/gtest.h>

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
  }
}

}  // namespace
}  // namespace talvor
