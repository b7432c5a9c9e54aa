#pragma once
// The one step that follows every successful list load, whoever read the
// list: the main window shows the new list of its kind.
#include <string>
#include <vector>

namespace talvor {

struct App;

// Replaces the kind's list with entries, sets FileType, the visible list,
// Insert and Delete, the caption (CurrentFile), Label1 (the converted-file
// variant when fromConvertedFile), clears UnsavedChanges, closes the busy
// window and the file window, and focuses the list.
void showLoadedList(App& app, int kind, std::vector<std::string> entries, bool fromConvertedFile);

}  // namespace talvor
