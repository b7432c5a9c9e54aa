#pragma once
// The load command behind the file window's OK button (and Enter in its
// name box or file list): hands the chosen file to the text editor, to the
// converted-file load or to one of the five PCBoard readers.
//
// All or nothing: a reader's file is read and checked whole before the list
// is replaced. After an error or an empty answer at the level prompt, the
// main window, both lists and FileType are as they were, and the file
// window stays open.
#include <string>

#include "pcbimport/file_window_model.h"

namespace talvor {

struct App;
struct EditorWindowModel;  // editor/editor_model.h

inline constexpr const char* kLevelPrompt = "Enter the Maximum Security Level for this menu";
inline constexpr const char* kLevelTitle = "Level";
inline constexpr const char* kLevelDefault = "30";
inline constexpr const char* kNoKindMessage = "ERROR A100 - Contact Quorvane Software";
inline constexpr int kEnterKey = 13;

void loadCommand(App& app, FileWindowModel& window, EditorWindowModel& editor);

// Key press in txtOpenFile or filOpenList: Enter runs the load command,
// other keys do nothing here.
void loadKeyPress(App& app, FileWindowModel& window, EditorWindowModel& editor, int key);

}  // namespace talvor
