#include "lists/item_layout.h"

#include <gtest/gtest.h>
#include <vector>

#include "base/entry_order.h"
#include "support/table.h"

namespace talvor {
namespace {

// Entries as the PCBoard readers make them: name or description padded to
// its field, then the number text.
std::string doorFromReader(const std::string& name, const std::string& number) {
  return name + std::string(31 - name.size(), ' ') + number;
}
std::string padded(const std::string& text, std::size_t width, const std::string& number) {
  return text + std::string(width - text.size(), ' ') + number;
}

TEST(EntryLayout, FieldColumnsOfEveryKind) {
  using Columns = std::tuple<std::size_t, std::size_t, std::size_t>;  // width, description, number
  const test::Case<int, Columns> rows[] = {
      {kDoors, {22, 10, 32}},   {kConferences, {22, 1, 23}}, {kDirectories, {36, 1, 37}},
      {kBulletins, {0, 10, 0}}, {kScripts, {0, 10, 0}},
  };
  test::expectTable(rows, [](int kind) {
    const KindInfo& k = *kindInfo(kind);
    return Columns{k.descriptionWidth, k.descriptionColumn, k.numberColumn};
  });
}

TEST(EntryLayout, TheNumberIsReadFromTheNumberFieldOnly) {
  using Number = std::tuple<std::string, double>;  // the field, its value
  const test::Case<std::tuple<int, std::string>, Number> rows[] = {
      {{kDoors, doorFromReader("ZORK", " 12")}, {" 12", 12}},
      // A description that fills its field and ends in digits: the last five
      // characters ("345 7") would read as 3457.
      {{kConferences, "Sysop chat, room 12345 7"}, {" 7", 7}},
      {{kConferences, "Sysop chat, room ABCDE 7"}, {" 7", 7}},
      {{kDoors, "GAME     Top 10 games from 1999 3"}, {" 3", 3}},
      {{kDirectories, padded("Uploads", 36, " 105")}, {" 105", 105}},
      {{kDirectories, padded("Long number", 36, " 123456789012")}, {" 123456789012", 123456789012.0}},
      // A number stored without its blank still sits in the field.
      {{kConferences, padded("Typed", 22, "9")}, {"9", 9}},
      // Shorter than the fixed columns: no number field.
      {{kConferences, "Short 5"}, {"", 0}},
      {{kDoors, ""}, {"", 0}},
      {{kBulletins, "BLT1     News 44"}, {"", 0}},
      {{kScripts, "Q1"}, {"", 0}},
  };
  test::expectTable(rows, [](int kind, const std::string& entry) {
    const KindInfo& k = *kindInfo(kind);
    return Number{std::string(numberField(entry, k)), itemNumber(entry, k)};
  });
}

TEST(EntryLayout, HighestNumberLooksAtEveryEntry) {
  const KindInfo& kDoors = *kindInfo(talvor::kDoors);
  const KindInfo& kConferences = *kindInfo(talvor::kConferences);
  std::vector<std::string> doors;
  EXPECT_EQ(highestItemNumber(doors, kDoors), 0);
  for (int n = 1; n <= 5; ++n) doors.push_back(doorFromReader("DOOR" + std::to_string(n), " " + std::to_string(n)));
  EXPECT_EQ(highestItemNumber(doors, kDoors), 5);  // the last entry counts too
  const std::vector<std::string> confs = {"Sysop chat, room 12345 7", padded("Main", 22, " 3")};
  EXPECT_EQ(highestItemNumber(confs, kConferences), 7);
  const std::vector<std::string> negative = {padded("Minus", 22, " -4")};
  EXPECT_EQ(highestItemNumber(negative, kConferences), 0);
}

TEST(EntryLayout, InsertedEntries) {
  // Kind, name, description, number text.
  const test::Case<std::tuple<int, std::string, std::string, std::string>, std::string> rows[] = {
      {{kDoors, "GAME", "Games", " 9"}, "GAME     Games                  9"},
      {{kDoors, "ADVENTUR", "Adventure", " 10"}, "ADVENTUR Adventure              10"},
      {{kDoors, "X", "A description of thirty chars.", " 2"}, "X        A description of thirt 2"},
      {{kConferences, "", "Main Board", " 0"}, "Main Board             0"},
      {{kConferences, "", "A description of thirty chars.", " 1"}, "A description of thirt 1"},
      {{kDirectories, "", "Uploads", " 12"}, "Uploads                              12"},
      {{kDirectories, "", "A description that is exactly forty long", " 3"}, "A description that is exactly forty  3"},
      {{kDirectories, "", "  lead and trail  ", " 4"}, "  lead and trail                     4"},
  };
  test::expectTable(rows,
                    [](int kind, const std::string& name, const std::string& description, const std::string& number) {
                      return buildEntry(*kindInfo(kind), name, description, number);
                    });
}

// Label1 of a list of the kind; kind 0 (nothing loaded) has none.
std::string headerCaption(int kind, bool afterConvertedLoad) {
  const KindInfo* k = kindInfo(kind);
  if (k == nullptr) return {};
  return std::string(afterConvertedLoad ? k->convertedHeader : k->header);
}

TEST(ColumnHeader, CaptionsOfEveryKind) {
  // Kind, after a converted-file load.
  const test::Case<std::tuple<int, bool>, std::string> rows[] = {
      {{kNone, false}, ""},
      {{kDoors, false}, "         \x19    Description     \x19"},
      {{kDoors, true}, "         \x19    Description     \x19"},
      {{kConferences, false}, "\x19    Description     \x19"},
      {{kDirectories, true}, "\x19           Description            \x19"},
      {{kBulletins, false}, "         \x19                         Description                         \x19"},
      {{kScripts, false}, "         \x19                         Description                         \x19"},
      {{kBulletins, true}, "         \x19                        Description                          \x19"},
      {{kScripts, true}, "         \x19                        Description                          \x19"},
  };
  test::expectTable(rows, [](int kind, bool converted) { return headerCaption(kind, converted); });
  // The arrows stand over the ends of the description column; after a
  // converted-file load the word sits one column further left.
  EXPECT_EQ(headerCaption(kBulletins, false).size(), 72u);
  EXPECT_EQ(headerCaption(kBulletins, false).find('D'), 35u);
  EXPECT_EQ(headerCaption(kBulletins, true).find('D'), 34u);
  EXPECT_EQ(headerCaption(kDoors, false).size(), 9u + 22u);
  EXPECT_EQ(headerCaption(kDirectories, false).size(), 36u);
}

TEST(ConvertedFileNames, DefaultsOfEveryKind) {
  EXPECT_EQ(kindInfo(kNone), nullptr);
  const std::pair<int, const char*> rows[] = {{kDoors, "Ripdoors"},
                                              {kConferences, "Ripconfs"},
                                              {kDirectories, "RipDirs"},
                                              {kBulletins, "RipBlt"},
                                              {kScripts, "RipScrpt"}};
  for (const auto& [kind, name] : rows) EXPECT_EQ(kindInfo(kind)->convertedFileName, name) << kind;
}

// The order of de: byte by byte, a-z counted as A-Z, other bytes by code.
TEST(SortedList, OrderOfEntries) {
  const test::Case<std::tuple<std::string, std::string>, int> rows[] = {
      {{"apple", "APPLE"}, 0},                       // case does not count
      {{"b", "A"}, 1},         {{"AB", "ABC"}, -1},  // a beginning sorts first
      {{"ab", "ABC"}, -1},     {{"_", "a"}, 1},      // '_' (95) after the letters folded to 65-90
      {{"[", "z"}, 1},                               // '[' (91) after 'Z' (90)
      {{"`", "A"}, 1},                               // '`' (96) after every folded letter
      {{"1", "A"}, -1},        {{" ", "0"}, -1},      {{"", "A"}, -1},
      {{"\x80", "z"}, 1},      // bytes above 127 by their code, after the letters
      {{"\x81", "\x9A"}, -1},  // u-umlaut before U-umlaut: no folding above 127
      {{"\x9A", "\x81"}, 1},   {{"\xE1", "\xE1"}, 0}, {{"Omega                  2", "omega                  9"}, -1},
  };
  test::expectTable(rows, [](const std::string& a, const std::string& b) {
    const int c = compareEntries(a, b);
    return (c > 0) - (c < 0);
  });
}

}  // namespace
}  // namespace talvor
