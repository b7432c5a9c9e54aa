#pragma once
// Loading a PCBoard list of one of the five kinds into the main window.
//
// All or nothing: the file is read and checked whole before the list is
// replaced. After an error or an empty answer at the level prompt, the
// main window, both lists and FileType are as they were, and the file
// window stays open.
#include <string>
#include <vector>

#include "lists/readers.h"

namespace talvor {

struct App;

inline constexpr const char* kLevelPrompt = "Enter the Maximum Security Level for this menu";
inline constexpr const char* kLevelTitle = "Level";
inline constexpr const char* kLevelDefault = "30";

// The entries of a PCBoard list of the kind (1 to 5) read from its bytes;
// maxLevel counts for the kinds that use a level. Throws FileError.
std::vector<std::string> readPcbList(int kind, std::string_view bytes, double maxLevel, const RecordTick& tick);

// Asks for the level where the kind uses one, then reads app.state.CurrentFile
// into the kind's list. Throws FileError before anything is changed.
void loadPcbList(App& app, int kind);

}  // namespace talvor
