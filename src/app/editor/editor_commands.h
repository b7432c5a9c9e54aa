#pragma once
// The text editor's load, Save and Exit.
#include <string>

namespace talvor {

struct App;

// Reads fileName into the editor (emptied first) while the busy window
// shows, then opens the editor window (openEditor) with the name in
// Filename. Throws FileError on failure, the editor not shown; the
// caller's failure path closes the busy window and reports it.
void editorLoad(App& app, const std::string& fileName);

// The file window's choice in editor mode: an existing file is loaded as
// editorLoad does; a name of a file that does not exist (in a directory
// that does) asks kEditorCreateQuestion, and Yes opens an empty editor
// whose Save creates the file. Other failures throw FileError as above.
void editorOpen(App& app, const std::string& fileName);

// The editor's Save and Exit menu commands.
void editorSave(App& app);
void editorExit(App& app);

}  // namespace talvor
