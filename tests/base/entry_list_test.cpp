// Entries kept in blocks come back as they were added, whatever their
// length: empty ones, ones that fill a block, and ones longer than a block.
#include "base/entry_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvor {
namespace {

TEST(EntryList, GivesBackEveryEntryAsAdded) {
  std::vector<std::string> added = {"", "ONE", std::string(127, 'a'), std::string(128, 'b'), ""};
  // Enough short ones to fill several blocks, a long one among them, and
  // one longer than a block.
  for (int i = 0; i < 120000; ++i) added.push_back("Conference " + std::to_string(i));
  added.insert(added.begin() + 50000, std::string(70000, 'L'));
  added.push_back(std::string(3 << 20, 'H'));
  added.push_back("last");
  EntryList list;
  for (const std::string& e : added) list.add(e);
  EXPECT_EQ(list.size(), added.size());
  EXPECT_EQ(list.strings(), added);
  // Refs in the order of adding, each giving its entry.
  const std::vector<EntryList::Ref> refs = list.refs();
  ASSERT_EQ(refs.size(), added.size());
  for (std::size_t i = 0; i < refs.size(); ++i) {
    EXPECT_EQ(list.at(refs[i]), added[i]) << i;
    if (i > 0) {
      EXPECT_LT(refs[i - 1], refs[i]) << i;
    }
  }
}

TEST(EntryList, AnOrderSetIsTheOrderGiven) {
  EntryList list;
  EXPECT_EQ(list.begin(), list.end());
  for (const char* e : {"C", "A", "B"}) list.add(e);
  std::vector<EntryList::Ref> refs = list.refs();
  list.setOrder({refs[1], refs[2], refs[0]});
  EXPECT_EQ(list.strings(), (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
}  // namespace talvor
