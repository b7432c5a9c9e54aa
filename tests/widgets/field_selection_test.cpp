// A one-line field's selection: what the focus and each key do to it.
#include "widgets/field_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvor {
namespace {

// A field as the operator sees it: its text, the cursor, the selection,
// with the library's line edit doing what it does with the keys it gets.
// Move keys: '<' Home, '>' End, 'l' Left, 'r' Right.
struct Field {
  std::string text;
  std::size_t cursor = 0;
  FieldRange selected;
  std::string windowKeys;  // keys that went on to the window

  void focus() { press(FieldKey::FocusIn); }
  void press(FieldKey key, char c = 0) {
    const FieldStep step = fieldStep(key, FieldState{text.size(), cursor, selected});
    if (!step.erased.empty()) {
      text.erase(step.erased.from, step.erased.to - step.erased.from);
      cursor = step.erased.from;
    }
    if (step.cursor) cursor = *step.cursor;
    cursor = std::min(cursor, text.size());
    selected = step.selected;
    if (step.windowKey) windowKeys += c;
    if (!step.libraryKey) return;
    if (key == FieldKey::Typed) text.insert(cursor++, 1, c);
    if (key == FieldKey::Erase && cursor > 0) text.erase(--cursor, 1);
    if (key == FieldKey::Move) {
      if (c == '<') cursor = 0;
      if (c == '>') cursor = text.size();
      if (c == 'l' && cursor > 0) --cursor;
      if (c == 'r' && cursor < text.size()) ++cursor;
    }
  }
  void type(const std::string& s) {
    for (const char c : s) press(FieldKey::Typed, c);
  }
  std::string selectedText() const {
    return selected.empty() ? "" : text.substr(selected.from, selected.to - selected.from);
  }
};

// A box shown with the offered text, the cursor at its end, not focused.
Field offered(const std::string& text) { return Field{text, text.size(), {}, ""}; }

TEST(FieldSelection, TabbedBackIntoTheTypingReplacesTheText) {
  Field f = offered("/path/*.*");
  f.focus();
  EXPECT_EQ(f.selectedText(), "/path/*.*");
  f.type("CNAMES");
  EXPECT_EQ(f.text, "CNAMES");
  // An empty field has nothing to select: typing simply types.
  Field empty = offered("");
  empty.focus();
  EXPECT_TRUE(empty.selected.empty());
  empty.type("AB");
  EXPECT_EQ(empty.text, "AB");
}

TEST(FieldSelection, KeysOnASelectedOrAPlainField) {
  using K = FieldKey;
  struct Row {
    const char* what;
    bool focus;  // the field took the focus first (its text selected)
    std::vector<std::pair<FieldKey, char>> keys;
    std::string text;
    std::string selected;  // the text selected afterwards
  };
  const Row table[] = {
      {"Ctrl+A selects again after a move: typing replaces",
       true,
       {{K::Move, 'l'}, {K::SelectAll, 0}, {K::Typed, 'X'}},
       "X",
       ""},
      {"Ctrl+A on a selected text keeps it selected", true, {{K::SelectAll, 0}}, "Ripdoors", "Ripdoors"},
      {"Ctrl+U clears a selected text", true, {{K::ClearAll, 0}}, "", ""},
      {"Ctrl+U clears a text being edited", true, {{K::Move, 'l'}, {K::ClearAll, 0}}, "", ""},
      {"Ctrl+K clears from the cursor", true, {{K::Move, 'l'}, {K::Move, 'l'}, {K::ClearToEnd, 0}}, "Ripdoo", ""},
      {"Ctrl+K at the start clears all", true, {{K::Move, '<'}, {K::ClearToEnd, 0}}, "", ""},
      {"Ctrl+K on a selected text clears it", true, {{K::ClearToEnd, 0}}, "", ""},
      {"a move ends the selection: typing appends", true, {{K::Move, 'r'}, {K::Typed, '2'}}, "Ripdoors2", ""},
      {"Backspace on a selected text clears it", true, {{K::Erase, 0}}, "", ""},
      {"Backspace on a plain text erases one", false, {{K::Erase, 0}}, "Ripdoor", ""},
      {"Enter and Tab keep the selection", true, {{K::Confirm, 0}}, "Ripdoors", "Ripdoors"},
      {"Esc keeps it, for the box", true, {{K::Escape, 0}}, "Ripdoors", "Ripdoors"},
      {"an Alt key ends it", true, {{K::Other, 0}}, "Ripdoors", ""},
      {"not focused, typing appends", false, {{K::Typed, 'S'}}, "RipdoorsS", ""},
      // Shift+End and Shift+Home select a part; typing replaces that part only.
      {"Shift+End selects from the cursor to the end",
       true,
       {{K::Move, '<'}, {K::Move, 'r'}, {K::Move, 'r'}, {K::Move, 'r'}, {K::SelectToEnd, 0}},
       "Ripdoors",
       "doors"},
      {"typing replaces what Shift+End selected",
       true,
       {{K::Move, '<'}, {K::Move, 'r'}, {K::Move, 'r'}, {K::Move, 'r'}, {K::SelectToEnd, 0}, {K::Typed, 'X'}},
       "RipX",
       ""},
      {"Backspace erases what Shift+End selected",
       false,
       {{K::Move, 'l'}, {K::Move, 'l'}, {K::SelectToEnd, 0}, {K::Erase, 0}},
       "Ripdoo",
       ""},
      {"Shift+Home selects from the start to the cursor, typing replaces it",
       true,
       {{K::Move, 'l'}, {K::Move, 'l'}, {K::SelectToStart, 0}, {K::Typed, 'X'}},
       "Xrs",
       ""},
      {"Shift+End at the end selects nothing", false, {{K::SelectToEnd, 0}, {K::Typed, 'S'}}, "RipdoorsS", ""},
      {"Shift+End on the whole text keeps it whole", true, {{K::SelectToEnd, 0}}, "Ripdoors", "Ripdoors"},
      {"Shift+Home on the whole text selects nothing: typing inserts at the start",
       true,
       {{K::SelectToStart, 0}, {K::Typed, 'X'}},
       "XRipdoors",
       ""},
      {"Shift+Home then Shift+End: the other side of where the cursor was",
       false,
       {{K::Move, 'l'}, {K::Move, 'l'}, {K::Move, 'l'}, {K::SelectToStart, 0}, {K::SelectToEnd, 0}},
       "Ripdoors",
       "ors"},
      {"a move ends a part selection", false, {{K::Move, '<'}, {K::SelectToEnd, 0}, {K::Move, 'r'}}, "Ripdoors", ""},
      {"Ctrl+K after Shift+End clears the part selected",
       false,
       {{K::Move, 'l'}, {K::SelectToEnd, 0}, {K::ClearToEnd, 0}},
       "Ripdoor",
       ""},
  };
  for (const Row& row : table) {
    Field f = offered("Ripdoors");
    if (row.focus) f.focus();
    for (const auto& [key, c] : row.keys) f.press(key, c);
    EXPECT_EQ(f.text, row.text) << row.what;
    EXPECT_EQ(f.selectedText(), row.selected) << row.what;
  }
}

TEST(FieldSelection, OnlyEscAndTheWindowsKeysGoToTheWindow) {
  const FieldKey fieldKeys[] = {FieldKey::Typed,         FieldKey::Erase,     FieldKey::Move,
                                FieldKey::Confirm,       FieldKey::SelectAll, FieldKey::SelectToEnd,
                                FieldKey::SelectToStart, FieldKey::ClearAll,  FieldKey::ClearToEnd};
  const FieldState plain{8, 8, {}};
  const FieldState selected{8, 8, {0, 8}};
  for (const FieldKey key : fieldKeys)
    for (const FieldState& field : {plain, selected})
      EXPECT_FALSE(fieldStep(key, field).windowKey) << static_cast<int>(key) << field.selected.empty();
  EXPECT_TRUE(fieldStep(FieldKey::Escape, selected).windowKey);
  EXPECT_TRUE(fieldStep(FieldKey::Other, plain).windowKey);
  // The selecting and clearing keys are the field's alone: the line edit
  // does nothing more with them (its own Shift+End would move the cursor).
  for (const FieldKey key :
       {FieldKey::SelectAll, FieldKey::SelectToEnd, FieldKey::SelectToStart, FieldKey::ClearAll, FieldKey::ClearToEnd})
    EXPECT_FALSE(fieldStep(key, plain).libraryKey);
}

}  // namespace
}  // namespace talvor
