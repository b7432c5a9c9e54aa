#pragma once
// The one step that follows every successful list load, whoever read the
// list: the main window shows the new list of its kind.
#include <string>
#include <vector>

#include "lists/list_kind.h"

namespace talvor {

struct App;

// Replaces the kind's list with entries, sets FileType, the visible list,
// Insert and Delete, the caption (CurrentFile), Label1 (the converted-file
// variant when fromConvertedFile), clears UnsavedChanges, closes the busy
// window and the file window, focuses the list, selects its first entry and
// starts its undo history afresh.
void showLoadedList(App& app, const KindInfo& kind, std::vector<std::string> entries, bool fromConvertedFile);

}  // namespace talvor
