#include "widgets/type_to_find.h"

#include <gtest/gtest.h>

namespace talvor {
namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kDoors = {"BLACKJCK 1", "LORD     3", "LOTTERY  4", "ONELINER 5", "TRADEWAR 2"};

// Keys typed at the given times (ms from the start), each from the selection
// the one before left; the selections they give.
std::vector<int> typeAll(const std::vector<std::pair<char, int>>& keys, const std::vector<std::string>& entries,
                         int selected) {
  TypeToFind finder;
  const auto start = TypeToFind::Clock::now();
  std::vector<int> out;
  for (const auto& [c, ms] : keys) {
    const int found = finder.typed(c, start + std::chrono::milliseconds(ms), entries, selected);
    if (found >= 0) selected = found;
    out.push_back(found);
  }
  return out;
}

TEST(TypeToFind, ALetterGoesToTheNextEntryWithItRoundToTheTop) {
  struct Row {
    const char* what;
    std::vector<std::pair<char, int>> keys;
    int selected;
    std::vector<int> expected;
  };
  const Row table[] = {
      {"from nothing selected", {{'o', 0}}, -1, {3}},
      {"lower case finds upper", {{'t', 0}}, 0, {4}},
      {"the same letter again moves on", {{'l', 0}, {'l', 100}, {'l', 200}}, 0, {1, 2, 1}},
      {"round to the top", {{'b', 0}}, 4, {0}},
      {"the only one stays", {{'b', 0}, {'b', 100}}, 0, {0, 0}},
      {"no entry with the letter", {{'z', 0}}, 2, {-1}},
      // Letters typed quickly are the start of the entry sought.
      {"a prefix", {{'l', 0}, {'o', 100}, {'t', 200}}, 0, {1, 1, 2}},
      {"a prefix that fits no entry keeps the selection", {{'l', 0}, {'x', 100}}, 0, {1, -1}},
      // After a pause a letter starts a new search.
      {"a pause starts again", {{'l', 0}, {'o', 1500}}, 0, {1, 3}},
  };
  for (const Row& r : table) EXPECT_EQ(typeAll(r.keys, kDoors, r.selected), r.expected) << r.what;
}

// Once a word fits no entry, its later letters are refused as well: the
// selection stays, and what was sought stays the letters that fit nothing,
// however many more are typed, until a pause starts again.
TEST(TypeToFind, AWordThatFitsNoEntryIsRefusedToItsEnd) {
  const std::vector<std::string> doors = {"BLACKJCK 1", "LORD     3", "TRADEWAR 2", "YAHTZEE  6"};
  struct Row {
    const char* what;
    std::vector<std::pair<char, int>> keys;
    std::vector<int> expected;
    std::string sought;
  };
  const Row table[] = {
      {"no entry with the first letter", {{'O', 0}, {'N', 100}, {'E', 200}}, {-1, -1, -1}, "O"},
      {"the word fits until its second letter", {{'l', 0}, {'x', 100}, {'o', 200}, {'r', 300}}, {1, -1, -1, -1}, "lx"},
      // "T" after the miss would find TRADEWAR: it is part of the word refused.
      {"a letter that alone would fit", {{'z', 0}, {'t', 100}}, {-1, -1}, "z"},
      {"the same letter again", {{'z', 0}, {'z', 100}, {'z', 200}}, {-1, -1, -1}, "z"},
      {"a pause after a miss starts again", {{'z', 0}, {'t', 1500}}, {-1, 2}, "t"},
      {"the pause counts from the last letter refused", {{'z', 0}, {'z', 900}, {'t', 1800}}, {-1, -1, -1}, "z"},
  };
  for (const Row& r : table) {
    TypeToFind finder;
    const auto start = TypeToFind::Clock::now();
    int selected = 3;  // YAHTZEE
    std::vector<int> found;
    for (const auto& [c, ms] : r.keys) {
      found.push_back(finder.typed(c, start + std::chrono::milliseconds(ms), doors, selected));
      if (found.back() >= 0) selected = found.back();
    }
    EXPECT_EQ(found, r.expected) << r.what;
    EXPECT_EQ(finder.sought(), r.sought) << r.what;
  }
  // A thousand letters typed after a miss leave the word as it was.
  TypeToFind finder;
  const auto start = TypeToFind::Clock::now();
  for (int i = 0; i < 1000; ++i) finder.typed(i % 2 == 0 ? 'Q' : 'X', start + std::chrono::milliseconds(i), doors, 0);
  EXPECT_EQ(finder.sought(), "Q");
}

TEST(TypeToFind, OtherBytesMatchExactly) {
  const std::vector<std::string> entries = {"\x82t\x82", "Ete", "[bracket]", "  Two blanks"};
  EXPECT_EQ(typeAll({{'\x82', 0}}, entries, -1), std::vector<int>({0}));
  EXPECT_EQ(typeAll({{'e', 0}}, entries, -1), std::vector<int>({1}));
  EXPECT_EQ(typeAll({{'[', 0}}, entries, -1), std::vector<int>({2}));
  EXPECT_EQ(typeAll({{' ', 0}}, entries, 0), std::vector<int>({3}));
  EXPECT_EQ(typeAll({{'a', 0}}, {}, -1), std::vector<int>({-1}));
}

}  // namespace
}  // namespace talvor
