#pragma once
// Undo and redo of the item list's editing commands, and what a load does
// to the history.
namespace talvor {

struct App;

// Ctrl+Z: takes back the last Description, Insert or Delete made since the
// list was loaded; Ctrl+Y makes the last one taken back again. Back at the
// loaded or saved state, UnsavedChanges is 0 again. With nothing to take
// back (or to make again) only the cancelled tone sounds.
void undoCommand(App& app);
void redoCommand(App& app);

// A list was loaded into the list of app.state.FileType: its history starts
// afresh and its first entry is selected, so that Description works at once.
void listLoaded(App& app);

}  // namespace talvor
