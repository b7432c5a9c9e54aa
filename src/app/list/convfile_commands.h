#pragma once
// The converted file: the program's own save format for an item list.
#include <optional>
#include <string>

#include "base/input_file.h"

namespace talvor {

struct App;

// The Save button.
void saveCommand(App& app);

// Loads the converted file named by app.state.CurrentFile (the load command
// has already given the click and checked that the file can be read).
// All or nothing: returns true when the list was replaced (list, FileType,
// visibility, buttons, caption, header, UnsavedChanges set; busy window
// closed; file window closed, focus as after a load); returns false after
// the "Not a Valid Convert file!" message, nothing changed. Throws FileError
// on a read failure, nothing changed (the caller reports it).
bool loadConvertedFile(App& app);
bool loadConvertedFile(App& app, const InputFile& file);

// When a description edit is unsaved, writes the list as a converted file
// in the current directory (the kind's default name plus ".recovered", a
// number added rather than overwriting) and returns its name; nullopt when
// there is nothing to keep. Throws FileError when it cannot be written.
std::optional<std::string> writeRecoveryFile(const App& app);

}  // namespace talvor
