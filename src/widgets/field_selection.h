#pragma once
// A one-line text field whose text, or a part of it, can be selected, so
// that typing replaces it: a field that takes the focus selects its whole
// text and Ctrl+A selects it again; Shift+End selects from the cursor to
// the end and Shift+Home from the start to the cursor; Ctrl+U clears the
// field and Ctrl+K clears it from the cursor to the end. What each key does
// to the selection and the text, apart from the widget that shows them.
#include <cstddef>
#include <optional>

namespace talvor {

enum class FieldKey {
  FocusIn,        // the field takes the focus
  Typed,          // a character
  Erase,          // Backspace, Delete
  Move,           // Left, Right, Home, End, Insert
  Confirm,        // Enter, Tab, Up, Down: the selection goes with the text
  SelectAll,      // Ctrl+A
  SelectToEnd,    // Shift+End
  SelectToStart,  // Shift+Home
  ClearAll,       // Ctrl+U
  ClearToEnd,     // Ctrl+K
  Escape,         // goes to the window, the answer still selected
  Other,          // Alt and function keys: the window's
};

// Characters from, from + 1, ..., to - 1 of the text; none when from == to.
struct FieldRange {
  std::size_t from = 0;
  std::size_t to = 0;
  bool empty() const { return from >= to; }
  bool operator==(const FieldRange&) const = default;
};

// The field as a key finds it.
struct FieldState {
  std::size_t length = 0;  // characters of the text
  std::size_t cursor = 0;  // characters before the cursor
  FieldRange selected;
};

// What a key does, in this order: the erased characters go (the cursor
// then stands where they were), the cursor goes where it says, the
// selection becomes what it says, and the line edit does what the key does
// when libraryKey is set.
struct FieldStep {
  FieldRange erased;
  std::optional<std::size_t> cursor;
  FieldRange selected;
  bool libraryKey = false;  // the line edit then does what the key does
  bool windowKey = false;   // the key goes on to the window
};

FieldStep fieldStep(FieldKey key, const FieldState& field);

}  // namespace talvor
