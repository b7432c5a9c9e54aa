#include "base/entry_spill_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/entry_order.h"
#include "base/file_errors.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using Entries = std::vector<std::string>;
using Order = EntrySpillSort::Order;

Entries drained(EntrySpillSort& sort) {
  Entries out;
  sort.drain([&out](std::string_view entry) { out.emplace_back(entry); });
  return out;
}

Entries spillSorted(const Entries& entries, const EntrySpillSort::Budget& budget, Order order = Order::Sorted,
                    std::size_t* runs = nullptr) {
  EntrySpillSort sort(order, budget);
  for (const std::string& e : entries) sort.add(e);
  EXPECT_EQ(sort.size(), entries.size());
  Entries out = drained(sort);
  if (runs != nullptr) *runs = sort.runsWritten();
  return out;
}

Entries inMemory(Entries entries) {
  sortAsAdded(entries);
  return entries;
}

// By their bytes, equals in the reverse order of adding.
Entries byBytes(Entries entries) {
  std::reverse(entries.begin(), entries.end());
  std::stable_sort(entries.begin(), entries.end());
  return entries;
}

// Entries from a few letters in either case and a NUL: many equal under
// compareEntries but not in their bytes, many the same bytes, prefixes of
// one another.
Entries randomEntries(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  const std::string letters("aAbB \0z", 7);
  Entries entries;
  for (std::size_t i = 0; i < n; ++i) {
    std::string e;
    for (std::size_t len = rng() % 12; len > 0; --len) e += letters[rng() % letters.size()];
    entries.push_back(e);
  }
  return entries;
}

// Whatever the budget, in one run, in many, in one merge or in passes of
// merges: the order sortAsAdded gives, equals and their order included (or
// the order of adding, or that of the bytes).
TEST(EntrySpillSort, TheOrderOfSortAsAddedWhateverTheBudget) {
  const std::string longEntry(5000, 'q');
  const Entries cases[] = {
      {},
      {""},
      {"ONE"},
      {"ALPHA", "BETA", "GAMMA", "delta2"},
      {"GAMMA", "BETA", "ALPHA"},
      {"Beta", "BETA", "beta", "ALPHA", "Alpha", "beta", "Beta"},
      {"A", std::string("A\0", 2), "", "A ", "a", "", "A"},
      {"Conference 2", "Conference 10", "conference 1", "Conference 1 ", "conference 1"},
      {"m", longEntry, "M", longEntry + "a", "b", longEntry},  // entries longer than a run's budget
      randomEntries(3000, 7),
      randomEntries(20000, 11),
  };
  struct Budget {
    std::size_t runBytes, fanIn;
  };
  // Runs of one entry, merged two at a time; a few entries, three at a
  // time; and the default, one run held in memory.
  const Budget budgets[] = {{1, 2}, {300, 3}, {4096, 16}, {EntrySpillSort::Budget{}.runBytes, 16}};
  test::TempDir dir;
  for (const Entries& c : cases) {
    const Entries expected = inMemory(c);
    for (const Budget& b : budgets) {
      if (b.runBytes == 1 && c.size() > 3000) continue;  // thousands of runs are enough
      SCOPED_TRACE(std::to_string(c.size()) + " entries, runs of " + std::to_string(b.runBytes) + " bytes");
      std::size_t runs = 0;
      EXPECT_EQ(spillSorted(c, {b.runBytes, b.fanIn, dir.path()}, Order::Sorted, &runs), expected);
      // A list that fits in one run never touches the disk.
      if (b.runBytes == EntrySpillSort::Budget{}.runBytes) {
        EXPECT_EQ(runs, 0u);
      }
      if (b.runBytes == 1 && c.size() > 4) {
        EXPECT_GT(runs, c.size());  // merged in passes
      }
      EXPECT_EQ(spillSorted(c, {b.runBytes, b.fanIn, dir.path()}, Order::AsAdded), c);
      EXPECT_EQ(spillSorted(c, {b.runBytes, b.fanIn, dir.path()}, Order::Bytes), byBytes(c));
    }
  }
}

// The runs are files without a name: nothing is left in the folder while
// they are kept, after the sort, or when it is given up half way.
TEST(EntrySpillSort, RunsLeaveNothingInTheirFolder) {
  test::TempDir dir;
  const Entries entries = randomEntries(2000, 3);
  {
    EntrySpillSort sort(Order::Sorted, {256, 2, dir.path()});
    for (const std::string& e : entries) sort.add(e);
    EXPECT_GT(sort.runsWritten(), 10u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    std::size_t seen = 0;
    sort.drain([&](std::string_view) {
      if (++seen == 100) {
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
      }
    });
    EXPECT_EQ(seen, entries.size());
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A run that cannot be written or read back is a FileError with the
// system's description: on the first run, in a merge pass, while merging
// into the output, and for a folder that is not there.
TEST(EntrySpillSort, AFailedRunIsAFileError) {
  test::TempDir dir;
  const Entries entries = randomEntries(2000, 5);
  struct Case {
    const char* what;
    FileOp op;
    int nth, err;
    bool whileAdding;
  };
  // Runs written while adding: each one write.
  std::size_t added = 0;
  {
    EntrySpillSort dry(Order::Sorted, {512, 2, dir.path()});
    for (const std::string& e : entries) dry.add(e);
    added = dry.runsWritten();
  }
  ASSERT_GT(added, 4u);
  const Case cases[] = {
      {"the first run", FileOp::Write, 1, ENOSPC, true},
      {"a run of a merge pass", FileOp::Write, static_cast<int>(added) + 2, ENOSPC, false},
      {"a run read back", FileOp::Read, 3, EIO, false},
      {"no room for a run", FileOp::Open, 1, EACCES, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntrySpillSort sort(Order::Sorted, {512, 2, dir.path()});
    const test::FailingCall failing(c.op, c.nth, c.err);
    try {
      for (const std::string& e : entries) sort.add(e);
      EXPECT_FALSE(c.whileAdding);
      drained(sort);
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.systemError(), c.err);
      EXPECT_EQ(e.description(), describeSystemError(c.err, dir.path()));
    }
  }
  EntrySpillSort nowhere(Order::Sorted, {16, 2, dir.file("missing")});
  nowhere.add("one");
  EXPECT_THROW(nowhere.add("two"), FileError);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace talvor
