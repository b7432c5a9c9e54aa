// A one-line field's selection: what the focus and each key do to it.
#include "widgets/field_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvor {
namespace {

// A field as the operator sees it: its text, the cursor, the selection,
// with the library's line edit doing what it does with the keys it gets.
struct Field {
  std::string text;
  std::size_t cursor = 0;
  bool selected = false;
  std::string windowKeys;  // keys that went on to the window

  void focus() { selected = fieldStep(FieldKey::FocusIn, selected, !text.empty()).selected; }
  void press(FieldKey key, char c = 0) {
    const FieldStep step = fieldStep(key, selected, !text.empty());
    if (step.change == FieldChange::ClearAll) text.clear();
    if (step.change == FieldChange::ClearToEnd) text.erase(cursor);
    cursor = std::min(cursor, text.size());
    selected = step.selected;
    if (step.windowKey) windowKeys += c;
    if (!step.libraryKey) return;
    if (key == FieldKey::Typed) text.insert(cursor++, 1, c);
    if (key == FieldKey::Erase && cursor > 0) text.erase(--cursor, 1);
    if (key == FieldKey::Move) cursor = c == '<' ? 0 : (c == 'l' && cursor > 0 ? cursor - 1 : cursor);
  }
  void type(const std::string& s) {
    for (const char c : s) press(FieldKey::Typed, c);
  }
};

// A box shown with the offered text, the cursor at its end, not focused.
Field offered(const std::string& text) { return Field{text, text.size(), false, ""}; }

TEST(FieldSelection, TabbedBackIntoTheTypingReplacesTheText) {
  Field f = offered("/path/*.*");
  f.focus();
  EXPECT_TRUE(f.selected);
  f.type("CNAMES");
  EXPECT_EQ(f.text, "CNAMES");
  // An empty field has nothing to select: typing simply types.
  Field empty = offered("");
  empty.focus();
  EXPECT_FALSE(empty.selected);
  empty.type("AB");
  EXPECT_EQ(empty.text, "AB");
}

TEST(FieldSelection, KeysOnASelectedOrAPlainField) {
  struct Row {
    const char* what;
    bool focus;  // the field took the focus first (its text selected)
    std::vector<std::pair<FieldKey, char>> keys;
    std::string text;
    bool selected;
  };
  const Row table[] = {
      {"Ctrl+A selects again after a move: typing replaces",
       true,
       {{FieldKey::Move, 'l'}, {FieldKey::SelectAll, 0}, {FieldKey::Typed, 'X'}},
       "X",
       false},
      {"Ctrl+A on a selected text keeps it selected", true, {{FieldKey::SelectAll, 0}}, "Ripdoors", true},
      {"Ctrl+U clears a selected text", true, {{FieldKey::ClearAll, 0}}, "", false},
      {"Ctrl+U clears a text being edited", true, {{FieldKey::Move, 'l'}, {FieldKey::ClearAll, 0}}, "", false},
      {"Ctrl+K clears from the cursor",
       true,
       {{FieldKey::Move, 'l'}, {FieldKey::Move, 'l'}, {FieldKey::ClearToEnd, 0}},
       "Ripdoo",
       false},
      {"Ctrl+K at the start clears all", true, {{FieldKey::Move, '<'}, {FieldKey::ClearToEnd, 0}}, "", false},
      {"Ctrl+K on a selected text clears it", true, {{FieldKey::ClearToEnd, 0}}, "", false},
      {"a move ends the selection: typing appends", true, {{FieldKey::Move, 'r'}, {FieldKey::Typed, '2'}},
       "Ripdoors2", false},
      {"Backspace on a selected text clears it", true, {{FieldKey::Erase, 0}}, "", false},
      {"Backspace on a plain text erases one", false, {{FieldKey::Erase, 0}}, "Ripdoor", false},
      {"Enter and Tab keep the selection", true, {{FieldKey::Confirm, 0}}, "Ripdoors", true},
      {"Esc keeps it, for the box", true, {{FieldKey::Escape, 0}}, "Ripdoors", true},
      {"an Alt key ends it", true, {{FieldKey::Other, 0}}, "Ripdoors", false},
      {"not focused, typing appends", false, {{FieldKey::Typed, 'S'}}, "RipdoorsS", false},
  };
  for (const Row& row : table) {
    Field f = offered("Ripdoors");
    if (row.focus) f.focus();
    for (const auto& [key, c] : row.keys) f.press(key, c);
    EXPECT_EQ(f.text, row.text) << row.what;
    EXPECT_EQ(f.selected, row.selected) << row.what;
  }
}

TEST(FieldSelection, OnlyEscAndTheWindowsKeysGoToTheWindow) {
  const FieldKey fieldKeys[] = {FieldKey::Typed,     FieldKey::Erase,    FieldKey::Move,      FieldKey::Confirm,
                                FieldKey::SelectAll, FieldKey::ClearAll, FieldKey::ClearToEnd};
  for (const FieldKey key : fieldKeys)
    for (const bool selected : {false, true})
      EXPECT_FALSE(fieldStep(key, selected, true).windowKey) << static_cast<int>(key) << selected;
  EXPECT_TRUE(fieldStep(FieldKey::Escape, true, true).windowKey);
  EXPECT_TRUE(fieldStep(FieldKey::Other, false, true).windowKey);
  // The clearing keys are the field's alone: the line edit does nothing more with them.
  for (const FieldKey key : {FieldKey::SelectAll, FieldKey::ClearAll, FieldKey::ClearToEnd})
    EXPECT_FALSE(fieldStep(key, false, true).libraryKey);
}

}  // namespace
}  // namespace talvor
