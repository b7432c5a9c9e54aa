#pragma once
// A one-line text field whose whole text can be selected, so that typing
// replaces it: a field that takes the focus selects its text, Ctrl+A
// selects it again, Ctrl+U clears the field and Ctrl+K clears it from the
// cursor to the end. What each key does to the selection and the text,
// apart from the widget that shows them.
namespace talvor {

enum class FieldKey {
  FocusIn,     // the field takes the focus
  Typed,       // a character
  Erase,       // Backspace, Delete
  Move,        // Left, Right, Home, End, Insert
  Confirm,     // Enter, Tab, Up, Down: the selection goes with the text
  SelectAll,   // Ctrl+A
  ClearAll,    // Ctrl+U
  ClearToEnd,  // Ctrl+K
  Escape,      // goes to the window, the answer still selected
  Other,       // Alt and function keys: the window's
};

enum class FieldChange { None, ClearAll, ClearToEnd };

struct FieldStep {
  FieldChange change = FieldChange::None;  // done to the text first
  bool selected = false;                   // the text is selected afterwards
  bool libraryKey = false;                 // the line edit then does what the key does
  bool windowKey = false;                  // the key goes on to the window
};

// What key does to a field whose text is selected or not, and has text or
// is empty.
FieldStep fieldStep(FieldKey key, bool selected, bool hasText);

}  // namespace talvor
