#include "app/list/item_commands.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

#include "app/app.h"
#include "support/scripted_operator.h"
#include "support/table.h"

namespace talvor {
namespace {

using test::ScriptedOperator;
using Log = std::vector<std::string>;
using Entries = std::vector<std::string>;

// The Description box of the entry its title names.
std::string descriptionBox(const std::string& item) {
  return "input \"Enter/Edit Description below\" title \"Enter/Edit Description of " + item + "\" default \"";
}
const std::string kFilenameBox = "input \"Enter Filename\" title \"\" default \"\" max 8";
const std::string kNumberBox = "input \"Enter Number that will Choose this option\" title \"Number\" default \"";
const std::string kInsertDescriptionBox = "input \"Enter Description\" title \"Description\" default \"\" max ";

// The most characters the Description box takes: what the entry keeps.
std::string maxOf(int kind) { return kind == kDirectories ? "36" : kind <= 3 ? "22" : "74"; }

std::string door(const std::string& name, const std::string& number) {
  return name + std::string(31 - name.size(), ' ') + number;
}
std::string field(const std::string& text, std::size_t width, const std::string& number) {
  return text + std::string(width - text.size(), ' ') + number;
}
std::string conf(const std::string& name, const std::string& number) { return field(name, 22, number); }

// A main window holding a loaded list, its entries exactly in the given order.
struct Session {
  ScriptedOperator op;
  App app{op};

  Session(ListKind kind, const Entries& entries, int selected = -1) {
    app.state.FileType = kind;
    app.main.showListFor(kind);
    ListBox& list = app.main.listFor(kind);
    for (const auto& e : entries) list.addAt(list.count(), e);
    list.select(selected);
  }
  ListBox& list() { return app.main.listFor(app.state.FileType); }
};

using Command = std::function<void(App&)>;
const std::pair<const char*, Command> kCommands[] = {
    {"Description", descriptionCommand}, {"Insert", insertCommand}, {"Delete", deleteCommand}};

TEST(ItemCommands, NothingLoadedEndsAtOnce) {
  for (const auto& [name, command] : kCommands) {
    SCOPED_TRACE(name);
    Session s(kNone, {"LEFT OVER"}, 0);
    command(s.app);
    EXPECT_EQ(s.op.log(), Log({"tone click", "focus de"}));
    EXPECT_EQ(s.app.main.de.entries(), Entries({"LEFT OVER"}));
    EXPECT_EQ(s.app.main.focus, FocusTarget::De);
  }
}

TEST(ItemCommands, DescriptionAndDeleteNeedASelection) {
  const std::pair<ListKind, const char*> kinds[] = {{kDoors, "focus de"},
                                                    {kConferences, "focus de"},
                                                    {kDirectories, "focus de"},
                                                    {kBulletins, "focus de4"},
                                                    {kScripts, "focus de4"}};
  for (const auto& [kind, focus] : kinds)
    for (const auto& [name, command] : kCommands) {
      if (std::string(name) == "Insert") continue;
      SCOPED_TRACE(std::string(name) + " kind " + std::to_string(kind));
      Session s(kind, {"ONE", "TWO"});
      command(s.app);
      EXPECT_EQ(s.op.log(), Log({"tone click", focus}));
      EXPECT_EQ(s.list().entries(), Entries({"ONE", "TWO"}));
      EXPECT_EQ(s.app.state.UnsavedChanges, 0);
    }
  Session empty(kConferences, {});
  descriptionCommand(empty.app);
  deleteCommand(empty.app);
  EXPECT_EQ(empty.op.log(), Log({"tone click", "focus de", "tone click", "focus de"}));
}

TEST(Description, NewTextKeepsNameAndNumber) {
  // In: kind, entry, answer. Out: the item the title names, the default
  // shown, the entry after.
  using Row =
      test::Case<std::tuple<ListKind, std::string, std::string>, std::tuple<std::string, std::string, std::string>>;
  const Row rows[] = {
      // a door just read
      {{kDoors, door("ZORK", " 1"), "Zork the Great Underground"}, {"ZORK", "", "ZORK     Zork the Great Undergr 1"}},
      // a door with a long name: columns 1-8 keep the name; column 9 becomes
      // a blank again
      {{kDoors, door("LONGDOORNAME", " 3"), "Long door"}, {"LONGDOOR", "AME", "LONGDOOR Long door              3"}},
      // a door described before
      {{kDoors, "GAME     Old text               12", "New"},
       {"GAME", "Old text", "GAME     New                    12"}},
      // a conference, blanks typed
      {{kConferences, conf("Main Board", " 0"), "  Chat  "},
       {"conference 0", "Main Board", "  Chat                 0"}},
      // a conference, long answer
      {{kConferences, conf("Main", " 7"), "A description of thirty chars."},
       {"conference 7", "Main", "A description of thirt 7"}},
      {{kDirectories, field("Uploads", 36, " 105"), "New uploads"},
       {"directory 105", "Uploads", "New uploads                          105"}},
      // a directory with a number beyond 8 columns: columns 37-44 are blanked
      // in the default; the rest of the number shows
      {{kDirectories, field("Uploads", 36, " 123456789012"), "Files"},
       {"directory 123456789012", "Uploads" + std::string(37, ' ') + "89012", field("Files", 36, " 123456789012")}},
      // a bulletin holding only its name
      {{kBulletins, "BLT1", "News"}, {"BLT1", "", "BLT1     News"}},
      // a bulletin, the answer as typed
      {{kBulletins, "BULLETIN Old text  ", " New text  "}, {"BULLETIN", "Old text", "BULLETIN  New text  "}},
      // a script with a long name
      {{kScripts, "QUESTIONS1", "Survey"}, {"QUESTION", "1", "QUESTION Survey"}},
      // a script, a long answer cut to what one button of the one-column page holds
      {{kScripts, "Q", std::string(80, 'x')}, {"Q", "", "Q        " + std::string(74, 'x')}},
      // a script, 74 characters kept
      {{kScripts, "Q", std::string(73, 'x') + "y"}, {"Q", "", "Q        " + std::string(73, 'x') + "y"}},
  };
  test::forEachCase(rows, [](const auto& input, const auto& expected) {
    const auto& [kind, entry, answer] = input;
    const auto& [item, shownDefault, described] = expected;
    Session s(kind, {"AAA", entry, "ZZZ"}, 1);
    s.op.answerInput(answer);
    descriptionCommand(s.app);
    EXPECT_EQ(s.list().entries(), Entries({"AAA", described, "ZZZ"}));
    EXPECT_EQ(s.list().selected(), 1);
    EXPECT_EQ(s.app.state.UnsavedChanges, 1);
    EXPECT_EQ(s.op.log(), Log({"tone click", descriptionBox(item) + shownDefault + "\" max " + maxOf(kind),
                               kind <= 3 ? "focus de" : "focus de4"}));
  });
}

TEST(Description, KeepsTheEntryInPlaceEvenOutOfOrder) {
  Session s(kConferences, {conf("Alpha", " 1"), conf("Beta", " 2"), conf("Gamma", " 3")}, 0);
  s.op.answerInput("Zulu");
  descriptionCommand(s.app);
  EXPECT_EQ(s.app.main.de.entries(), Entries({conf("Zulu", " 1"), conf("Beta", " 2"), conf("Gamma", " 3")}));
  EXPECT_EQ(s.app.main.de.selected(), 0);
}

TEST(Description, ConfirmingTheTextAsItStandsIsNoChange) {
  for (ListKind kind : {kDoors, kConferences, kBulletins}) {
    SCOPED_TRACE(kind);
    Session s(kind, {kind == kDoors ? door("ENTRY    Text", "1") : "ENTRY    Text"}, 0);
    const Entries before = s.list().entries();
    const std::string shown = kind == kConferences ? "ENTRY    Text" : "Text";
    s.op.answerInput(shown);
    descriptionCommand(s.app);
    // A conference this short has no number field: the title names no item.
    const std::string box = kind == kConferences
                                ? "input \"Enter/Edit Description below\" title \"Enter/Edit Description\" default \""
                                : descriptionBox("ENTRY");
    EXPECT_EQ(s.op.log().at(1).substr(0, box.size() + shown.size()), box + shown);
    EXPECT_EQ(s.list().entries(), before);
    EXPECT_EQ(s.app.state.UnsavedChanges, 0);
    EXPECT_FALSE(s.app.history.canUndo());
  }
}

TEST(Description, CancelChangesNothing) {
  for (ListKind kind : {kDoors, kConferences, kBulletins}) {
    SCOPED_TRACE(kind);
    Session s(kind, {"ENTRY    Text"}, 0);
    s.op.answerInput("");
    descriptionCommand(s.app);
    EXPECT_EQ(s.list().entries(), Entries({"ENTRY    Text"}));
    EXPECT_EQ(s.app.state.UnsavedChanges, 0);
    ASSERT_EQ(s.op.log().size(), 3u);
    EXPECT_EQ(s.op.log()[2], kind <= 3 ? "focus de" : "focus de4");
  }
}

TEST(ItemCommands, ADescriptionWithRipBracketsIsToldHowTheRipMenuWritesThem) {
  const std::string told =
      "message \"<> is written as < > in the RIP menu: a button's text cannot hold <>\" title \"\" ok";
  // In: kind, Insert or Description, the answers. Out: whether it is told.
  using Row = test::Case<std::tuple<ListKind, bool, Entries>, bool>;
  const Row rows[] = {
      {{kDoors, false, {"Win <> Lose"}}, true},
      {{kBulletins, false, {"<>"}}, true},
      {{kConferences, true, {" 2", "Chat <>"}}, true},
      {{kDoors, true, {"NEW", " 2", "New < > and <"}}, false},
      // beyond the door's 22 characters: cut off, never written
      {{kDoors, false, {std::string(21, 'x') + "<>"}}, false},
  };
  test::forEachCase(rows, [&told](const auto& input, bool expected) {
    const auto& [kind, insert, answers] = input;
    Session s(kind, {kind == kDoors ? door("GAME", " 1") : kind == kConferences ? conf("Main", " 1") : "BLT1"}, 0);
    for (const auto& a : answers) s.op.answerInput(a);
    (insert ? insertCommand : descriptionCommand)(s.app);
    const Log log = s.op.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), told), expected ? 1 : 0);
    EXPECT_EQ(s.app.state.UnsavedChanges, 1);  // written as typed all the same
    EXPECT_EQ(log.back(), kind <= 3 ? "focus de" : "focus de4");
  });
}

TEST(Insert, AsksForNameNumberAndDescription) {
  // In: kind, the list before, the answers. Out: the number offered, the list after.
  using Row = test::Case<std::tuple<ListKind, Entries, Entries>, std::tuple<std::string, Entries>>;
  const Row rows[] = {
      // a door into an empty list
      {{kDoors, {}, {"game", " 1", "Games"}}, {" 1", {"GAME     Games                  1"}}},
      // nine lower-case letters
      {{kDoors, {door("ZORK", " 5")}, {"adventure", " 6", "Quest"}},
       {" 6", {"ADVENTUR Quest                  6", door("ZORK", " 5")}}},
      // doors 1 to 5
      {{kDoors,
        {door("A", " 1"), door("B", " 2"), door("C", " 3"), door("D", " 4"), door("E", " 5")},
        {"F", " 6", "Sixth"}},
       {" 6",
        {door("A", " 1"), door("B", " 2"), door("C", " 3"), door("D", " 4"), door("E", " 5"),
         "F        Sixth                  6"}}},
      // A number typed without the blank, or with blanks around it: stored as
      // number text, so the number starts one column after the description field.
      {{kConferences, {}, {"9", "Nine"}}, {" 1", {conf("Nine", " 9")}}},
      {{kConferences, {}, {"  12  ", "Twelve"}}, {" 1", {conf("Twelve", " 12")}}},
      // A full description field ending in digits does not count as a number.
      {{kConferences, {"Sysop chat, room 12345 7"}, {" 8", "Eight"}},
       {" 8", {conf("Eight", " 8"), "Sysop chat, room 12345 7"}}},
      // after Alpha and Omega
      {{kConferences, {conf("Alpha", " 1"), conf("Omega", " 2")}, {" 3", "Zeta"}},
       {" 3", {conf("Alpha", " 1"), conf("Omega", " 2"), conf("Zeta", " 3")}}},
      // omega goes by its number
      {{kConferences, {conf("Alpha", " 1"), conf("Omega", " 2")}, {" 9", "omega"}},
       {" 3", {conf("Alpha", " 1"), conf("Omega", " 2"), conf("omega", " 9")}}},
      // omega with a lower number
      {{kConferences, {conf("Alpha", " 1"), conf("Omega", " 2")}, {" 1", "omega"}},
       {" 3", {conf("Alpha", " 1"), conf("omega", " 1"), conf("Omega", " 2")}}},
      // A Description edit left Zulu first: the first entry that does not
      // sort before the new one decides.
      {{kConferences, {conf("Zulu", " 1"), conf("Beta", " 2")}, {" 3", "Delta"}},
       {" 3", {conf("Delta", " 3"), conf("Zulu", " 1"), conf("Beta", " 2")}}},
      // a directory, forty characters
      {{kDirectories, {}, {" 1", "A description that is exactly forty long"}},
       {" 1", {"A description that is exactly forty  1"}}},
      // a door, thirty characters
      {{kDoors, {}, {"X", " 1", "A description of thirty chars."}}, {" 1", {"X        A description of thirt 1"}}},
  };
  test::forEachCase(rows, [](const auto& input, const auto& expected) {
    const auto& [kind, before, answers] = input;
    const auto& [offered, after] = expected;
    Session s(kind, before);
    for (const auto& a : answers) s.op.answerInput(a);
    insertCommand(s.app);
    EXPECT_EQ(s.app.main.de.entries(), after);
    EXPECT_EQ(s.app.state.UnsavedChanges, 1);  // an inserted item is unsaved work
    // The new entry is selected.
    ASSERT_GE(s.app.main.de.selected(), 0);
    EXPECT_EQ(s.app.main.de.entries().size(), before.size() + 1);
    EXPECT_EQ(std::count(before.begin(), before.end(), s.app.main.de.entry(s.app.main.de.selected())), 0);
    Log log = {"tone click"};
    if (kind == kDoors) log.push_back(kFilenameBox);
    log.push_back(kNumberBox + offered + "\"");
    log.push_back(kInsertDescriptionBox + maxOf(kind));
    log.push_back("focus de");
    EXPECT_EQ(s.op.log(), log);
  });
}

TEST(Insert, CancelAtEachPromptChangesNothing) {
  // The kind and the answers up to the one that cancels.
  const std::tuple<ListKind, Entries> rows[] = {
      {kDoors, {""}},                // at the name
      {kDoors, {"GAME", ""}},        // at the number
      {kDoors, {"GAME", "   "}},     // a blank number
      {kDoors, {"GAME", " 4", ""}},  // at the description
      {kConferences, {""}},          // at the number
      {kConferences, {" 4", ""}},    // at the description
      {kDirectories, {" "}},         // a blank number
  };
  test::forEachCase(rows, [](const auto& row) {
    const auto& [kind, answers] = row;
    const std::string existing =
        kind == kDoors ? door("ZORK", " 3") : field("Main", kind == kDirectories ? 36 : 22, " 3");
    Session s(kind, {existing}, 0);
    s.app.state.UnsavedChanges = 1;
    for (const auto& a : answers) s.op.answerInput(a);
    insertCommand(s.app);
    EXPECT_EQ(s.app.main.de.entries(), Entries({existing}));
    EXPECT_EQ(s.app.state.UnsavedChanges, 1);
    EXPECT_EQ(s.app.state.HighItemNumber, 3);
    const Log& log = s.op.log();
    ASSERT_EQ(log.size(), answers.size() + 3);
    EXPECT_EQ(log.back(), "focus de");
    EXPECT_EQ(log[log.size() - 2], "tone cancelled");
  });
}

TEST(Insert, NotOfferedForBulletinsAndScripts) {
  for (ListKind kind : {kBulletins, kScripts}) {
    Session s(kind, {"BLT1"}, 0);
    insertCommand(s.app);
    EXPECT_EQ(s.op.log(), Log({"tone click", "focus de4"}));
    EXPECT_EQ(s.app.main.de4.entries(), Entries({"BLT1"}));
    EXPECT_TRUE(s.app.main.de.entries().empty());
  }
}

TEST(Delete, RemovesTheSelectedEntryWithoutAsking) {
  Session s(kConferences, {conf("Alpha", " 1"), conf("Beta", " 2"), conf("Gamma", " 3")}, 1);
  deleteCommand(s.app);
  // The entry that moved up into its place is selected: Delete again goes on.
  EXPECT_EQ(s.app.main.de.entries(), Entries({conf("Alpha", " 1"), conf("Gamma", " 3")}));
  EXPECT_EQ(s.app.main.de.selected(), 1);
  EXPECT_EQ(s.app.state.UnsavedChanges, 1);  // a deleted item is unsaved work too
  // The last entry: the new last one is selected.
  deleteCommand(s.app);
  EXPECT_EQ(s.app.main.de.entries(), Entries({conf("Alpha", " 1")}));
  EXPECT_EQ(s.app.main.de.selected(), 0);
  deleteCommand(s.app);
  EXPECT_TRUE(s.app.main.de.entries().empty());
  EXPECT_EQ(s.app.main.de.selected(), -1);
  EXPECT_EQ(s.op.log(), Log({"tone click", "focus de", "tone click", "focus de", "tone click", "focus de"}));

  // Bulletins: the button is disabled, but the steps work on de4.
  Session b(kBulletins, {"BLT1", "BLT2"}, 0);
  deleteCommand(b.app);
  EXPECT_EQ(b.app.main.de4.entries(), Entries({"BLT2"}));
  EXPECT_EQ(b.app.main.de4.selected(), 0);
  EXPECT_EQ(b.op.log(), Log({"tone click", "focus de4"}));
  EXPECT_FALSE(b.app.main.ldeleteEnabled);
}

}  // namespace
}  // namespace talvor
