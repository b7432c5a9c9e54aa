#pragma once
// Loading a PCBoard list of one of the five kinds into the main window.
//
// All or nothing: the file is read and checked whole before the list is
// replaced. After an error or an empty answer at the level prompt, the
// main window, both lists and FileType are as they were, and the file
// window stays open.
#include <optional>
#include <string>

#include "base/input_file.h"
#include "lists/list_kind.h"

namespace talvor {

struct App;

inline constexpr const char* kLevelPrompt = "Enter the Maximum Security Level for this menu";
inline constexpr const char* kLevelTitle = "Level";
inline constexpr const char* kLevelDefault = "30";

// The level prompt, offering offered, where the kind uses a level: the
// answer ("" for a kind without levels), nullopt when it was cancelled.
std::optional<std::string> askLevel(App& app, const KindInfo& kind, const std::string& offered);

// Asks for the level where the kind uses one, then reads app.state.CurrentFile
// into the kind's list. Throws FileError before anything is changed.
void loadPcbList(App& app, const KindInfo& kind, const InputFile& list);

}  // namespace talvor
