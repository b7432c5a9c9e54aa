// Undo and redo of the item commands: what each step takes back, the
// selection it restores, UnsavedChanges at the loaded and saved states, and
// what a load does to the history.
#include "app/list/item_history.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/list/item_commands.h"
#include "app/list/undo_commands.h"
#include "support/scripted_operator.h"

namespace talvor {
namespace {

using test::ScriptedOperator;
using Log = std::vector<std::string>;
using Entries = std::vector<std::string>;

std::string conf(const std::string& name, const std::string& number) {
  return name + std::string(22 - name.size(), ' ') + number;
}

// A conference list just loaded: Alpha, Beta, Gamma, the first selected.
struct Loaded {
  ScriptedOperator op;
  App app{op};
  const Entries loaded = {conf("Alpha", " 1"), conf("Beta", " 2"), conf("Gamma", " 3")};

  Loaded() {
    app.state.FileType = kConferences;
    app.main.showListFor(kConferences);
    app.main.de.assign(loaded);
    listLoaded(app);
  }
  ListBox& de() { return app.main.de; }
  void describe(int index, const std::string& text) {
    de().select(index);
    op.answerInput(text);
    descriptionCommand(app);
  }
  void insert(const std::string& number, const std::string& text) {
    op.answerInput(number).answerInput(text);
    insertCommand(app);
  }
  void remove(int index) {
    de().select(index);
    deleteCommand(app);
  }
};

TEST(ListLoaded, SelectsTheFirstEntryAndForgetsTheHistory) {
  Loaded s;
  EXPECT_EQ(s.de().selected(), 0);
  s.describe(1, "Bravo");
  ASSERT_TRUE(s.app.history.canUndo());
  s.de().assign({conf("Omega", " 9")});  // the next load
  listLoaded(s.app);
  EXPECT_EQ(s.de().selected(), 0);
  EXPECT_FALSE(s.app.history.canUndo());
  s.op.takeLog();
  undoCommand(s.app);  // nothing from the old list comes back
  EXPECT_EQ(s.de().entries(), Entries({conf("Omega", " 9")}));
  EXPECT_EQ(s.op.log(), Log({"tone cancelled", "focus de"}));

  s.de().assign({});
  listLoaded(s.app);
  EXPECT_EQ(s.de().selected(), -1);
}

TEST(Undo, TakesBackEachCommandInTurnBackToTheLoadedList) {
  Loaded s;
  s.describe(1, "Bravo");
  const Entries described = {conf("Alpha", " 1"), conf("Bravo", " 2"), conf("Gamma", " 3")};
  s.insert(" 4", "Delta");
  const Entries inserted = {conf("Alpha", " 1"), conf("Bravo", " 2"), conf("Delta", " 4"), conf("Gamma", " 3")};
  ASSERT_EQ(s.de().entries(), inserted);
  s.remove(0);
  ASSERT_EQ(s.de().entries(), Entries({conf("Bravo", " 2"), conf("Delta", " 4"), conf("Gamma", " 3")}));
  ASSERT_EQ(s.app.state.UnsavedChanges, 1);
  s.op.takeLog();

  // Each undo restores the list and the selection from before its step.
  struct Back {
    Entries entries;
    int selected;
    int unsaved;
  };
  const Back steps[] = {{inserted, 0, 1}, {described, 1, 1}, {s.loaded, 1, 0}};
  for (const Back& b : steps) {
    undoCommand(s.app);
    EXPECT_EQ(s.de().entries(), b.entries);
    EXPECT_EQ(s.de().selected(), b.selected);
    EXPECT_EQ(s.app.state.UnsavedChanges, b.unsaved);
  }
  EXPECT_EQ(s.op.takeLog(), Log({"tone click", "focus de", "tone click", "focus de", "tone click", "focus de"}));
  undoCommand(s.app);  // as far back as the load, no further
  EXPECT_EQ(s.de().entries(), s.loaded);
  EXPECT_EQ(s.op.takeLog(), Log({"tone cancelled", "focus de"}));

  // Redo makes them again, in order, and the selection follows each one.
  redoCommand(s.app);
  EXPECT_EQ(s.de().entries(), described);
  EXPECT_EQ(s.de().selected(), 1);
  EXPECT_EQ(s.app.state.UnsavedChanges, 1);
  redoCommand(s.app);
  EXPECT_EQ(s.de().entries(), inserted);
  EXPECT_EQ(s.de().selected(), 2);  // the new entry
  redoCommand(s.app);
  EXPECT_EQ(s.de().entries(), Entries({conf("Bravo", " 2"), conf("Delta", " 4"), conf("Gamma", " 3")}));
  EXPECT_EQ(s.de().selected(), 0);
  s.op.takeLog();
  redoCommand(s.app);
  EXPECT_EQ(s.op.takeLog(), Log({"tone cancelled", "focus de"}));
}

TEST(Undo, ANewCommandDropsWhatWasUndone) {
  Loaded s;
  s.describe(0, "First");
  s.describe(0, "Second");
  undoCommand(s.app);
  s.describe(2, "Third");
  EXPECT_FALSE(s.app.history.canRedo());
  undoCommand(s.app);
  EXPECT_EQ(s.de().entries(), Entries({conf("First", " 1"), conf("Beta", " 2"), conf("Gamma", " 3")}));
  undoCommand(s.app);
  EXPECT_EQ(s.de().entries(), s.loaded);
  EXPECT_EQ(s.app.state.UnsavedChanges, 0);
}

TEST(Undo, TheSavedStateCountsAsUnchanged) {
  Loaded s;
  s.describe(0, "First");
  s.describe(1, "Second");
  s.app.state.UnsavedChanges = 0;  // Save does both
  s.app.history.markSaved();
  undoCommand(s.app);
  EXPECT_EQ(s.app.state.UnsavedChanges, 1);  // the saved file holds Second
  redoCommand(s.app);
  EXPECT_EQ(s.app.state.UnsavedChanges, 0);
  undoCommand(s.app);
  undoCommand(s.app);
  EXPECT_EQ(s.de().entries(), s.loaded);
  EXPECT_EQ(s.app.state.UnsavedChanges, 1);  // the loaded list is not what was saved

  // Once a new step replaces the saved one, nothing leads back to it.
  Loaded t;
  t.describe(0, "First");
  t.describe(0, "Second");
  t.app.history.markSaved();
  undoCommand(t.app);
  t.describe(0, "Other");
  undoCommand(t.app);
  EXPECT_EQ(t.app.state.UnsavedChanges, 1);
  EXPECT_FALSE(t.app.history.atSavedState());
}

TEST(Undo, CancelledCommandsAreNoSteps) {
  Loaded s;
  s.describe(0, "");                       // cancelled Description
  s.op.answerInput(" 4").answerInput("");  // Insert cancelled at its last prompt
  insertCommand(s.app);
  s.de().select(-1);
  deleteCommand(s.app);  // nothing selected
  EXPECT_EQ(s.app.history.stepCount(), 0u);
  EXPECT_EQ(s.app.state.UnsavedChanges, 0);
}

TEST(Undo, BulletinsAndNothingLoaded) {
  ScriptedOperator op;
  App app(op);
  undoCommand(app);
  redoCommand(app);
  EXPECT_EQ(op.takeLog(), Log({"tone cancelled", "focus de", "tone cancelled", "focus de"}));

  app.state.FileType = kBulletins;
  app.main.showListFor(kBulletins);
  app.main.de4.assign({"BLT1", "BLT2"});
  listLoaded(app);
  op.answerInput("Welcome");
  descriptionCommand(app);
  ASSERT_EQ(app.main.de4.entries(), Entries({"BLT1     Welcome", "BLT2"}));
  op.takeLog();
  undoCommand(app);
  EXPECT_EQ(app.main.de4.entries(), Entries({"BLT1", "BLT2"}));
  EXPECT_EQ(app.state.UnsavedChanges, 0);
  EXPECT_EQ(op.takeLog(), Log({"tone click", "focus de4"}));
}

TEST(ItemHistory, AWholeListReplacementIsOneStep) {
  ListBox de(true);
  de.assign({"Beta", "alpha"});
  de.select(1);
  ItemHistory history;
  history.replaceAll(de, {"zulu", "Echo", "delta"});
  // Sorted as a load sorts, first entry selected.
  EXPECT_EQ(de.entries(), Entries({"delta", "Echo", "zulu"}));
  EXPECT_EQ(de.selected(), 0);
  EXPECT_FALSE(history.atSavedState());
  // Undo puts back the very entries, in their order, and the selection.
  ASSERT_TRUE(history.undo(de));
  EXPECT_EQ(de.entries(), Entries({"alpha", "Beta"}));
  EXPECT_EQ(de.selected(), 1);
  EXPECT_TRUE(history.atSavedState());
  ASSERT_TRUE(history.redo(de));
  EXPECT_EQ(de.entries(), Entries({"delta", "Echo", "zulu"}));
}

TEST(ItemHistory, UndoKeepsAnOutOfOrderSortedList) {
  // A Description left Zulu first; undoing an Insert and a Delete around it
  // must not sort anything.
  ListBox de(true);
  for (const char* e : {"Zulu", "Beta", "Gamma"}) de.addAt(de.count(), e);
  ItemHistory history;
  history.removeEntry(de, 1);
  EXPECT_EQ(de.entries(), Entries({"Zulu", "Gamma"}));
  EXPECT_EQ(de.selected(), 1);
  EXPECT_EQ(history.addEntry(de, "Alpha"), 0u);
  EXPECT_EQ(de.entries(), Entries({"Alpha", "Zulu", "Gamma"}));
  ASSERT_TRUE(history.undo(de));
  ASSERT_TRUE(history.undo(de));
  EXPECT_EQ(de.entries(), Entries({"Zulu", "Beta", "Gamma"}));
}

TEST(ItemHistory, AListChangedBehindItsBackIsNotTouched) {
  ListBox de(false);
  de.assign({"ONE", "TWO"});
  ItemHistory history;
  history.replaceEntry(de, 0, "UNO");
  de.assign({"OTHER"});  // loaded without telling the history
  EXPECT_FALSE(history.undo(de));
  EXPECT_EQ(de.entries(), Entries({"OTHER"}));
  EXPECT_FALSE(history.canUndo());
}

}  // namespace
}  // namespace talvor
