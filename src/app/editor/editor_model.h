#pragma once
// What the editor window (Editfile) shows, as data: the commands change it,
// the window draws it.
#include <string>

#include "app/editor/text_cursor_model.h"

namespace talvor {

inline constexpr const char* kEditorTitle = " TALVOR File Editor ";
inline constexpr const char* kEditorSaveCaption = "&Save";  // saveit
inline constexpr const char* kEditorExitCaption = "E&xit";  // QUITIT
inline constexpr const char* kEditorLabel1 = "File Name:";  // Label1
inline constexpr const char* kUnsavedExitQuestion = "Changes Not Saved, Exit Anyway?";
inline constexpr const char* kEditorCreateQuestion = "File not found. Create it?";
inline constexpr const char* kEditorCreateTitle = "Text Editor";

struct EditorWindowModel {
  std::string Filename;  // the file's name exactly as chosen (native bytes); Save writes to it
  TextBoxModel file;     // the text box: CP437 bytes, lines separated by CR LF
};

}  // namespace talvor
