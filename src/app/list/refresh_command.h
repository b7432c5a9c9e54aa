#pragma once
// File > Refresh from PCBoard List: the loaded list rebuilt from a PCBoard
// list of its kind that changed since, keeping the descriptions of the
// entries found again (matching rules in lists/list_refresh.h).
#include <string>
#include <vector>

#include "base/input_file.h"

namespace talvor {

struct App;

inline constexpr const char* kRefreshTitle = "Refresh";
// Asked, after the name of the converted file, when it changed on disk.
inline constexpr const char* kRefreshAnyway = "Refresh anyway?";

// Opens the file window for a PCBoard list of the loaded kind (purpose
// Refresh). With no list loaded it does nothing but focus the list.
void refreshListCommand(App& app);

// The file window's OK in refresh mode: asks for the level where the kind
// uses one, reads the file, replaces the list (replaceListEntries), closes
// the file window and says how many entries were kept, added and dropped.
// An empty level answer changes nothing and leaves the window open. Throws
// FileError before anything is changed (the load command reports it).
void refreshFromPcbList(App& app, const InputFile& list);

// The one step by which a refresh changes the list: every entry of the
// loaded kind's list replaced at once (the sorted list sorts them), the
// change unsaved, one step of the undo history (Ctrl+Z takes it back).
void replaceListEntries(App& app, std::vector<std::string> entries);

}  // namespace talvor
