#pragma once
// The program-wide variables every window reads and writes. One object,
// owned by the application, passed to every command.
#include <string>

namespace talvor {

// EditorMode: the file window loads a list (0), picks a file for the text
// editor (1) or a PCBoard list of the loaded kind to refresh it from (2).
inline constexpr int kEditorModeList = 0;
inline constexpr int kEditorModeEditor = 1;
inline constexpr int kEditorModeRefresh = 2;

struct SharedState {
  int FileType = 0;         // kind of the list in the main window (ListKind)
  int UnsavedChanges = 0;   // 1 = a description was edited since the last save or load
  int EditorMode = 0;       // what the file window picks a file for: see kEditorMode*
  int MenuScheme = 0;       // 0-6
  int ItemScheme = 0;       // 0-7
  std::string CurrentFile;  // path as typed or chosen (native bytes)
  double HighItemNumber = 0;
};

}  // namespace talvor
