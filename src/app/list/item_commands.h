#pragma once
// The main window's item list commands: Description, Insert and Delete.
// Each is the click of its button; the list of a command is de for kinds
// 1 to 3 and de4 for bulletins and scripts.
namespace talvor {

struct App;

// Every completed command sets UnsavedChanges and is one step of the list's
// undo history (app.history); a cancelled one changes nothing.

// Edits the description of the selected entry, keeping its name and number
// and its place in the list.
void descriptionCommand(App& app);

// Asks for a file name (doors only), a number and a description, and adds
// the new entry at its sorted place in de, selected. Not offered for kinds
// 4 and 5.
void insertCommand(App& app);

// Removes the selected entry, without asking; the entry that takes its
// place (or the new last one) is selected.
void deleteCommand(App& app);

}  // namespace talvor
