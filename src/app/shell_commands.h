#pragma once
// Commands of the About window and of the main window's menus.
#include <string>
#include <string_view>

#include "lists/bbs_config.h"

namespace talvor {

struct App;

// The 13 lines of the About window's Info box, joined by CR LF, then, after
// an empty line, the notice of the library the windows are built on, which
// its licence asks for (the window layer passes FINAL CUT's; "" adds none).
std::string aboutInfoText(std::string_view libraryNotice);
// "T A L V O R  1 . 3 !": the release's characters spaced out.
std::string aboutInfoTitle();

void aboutInfo(App& app, std::string_view libraryNotice);  // click, the Info box, click
void aboutOk(App& app);                                    // click; the main window opens

// File > Exit: asks first when a description edit is unsaved. Sets
// app.quitRequested when the program is to end.
void exitCommand(App& app);

// File > Load File: asks first when a description edit is unsaved, then
// opens the file window for loading a list (WindowPurpose::LoadList).
void loadFileCommand(App& app);
// File > Text Editor: opens the file window for the editor (WindowPurpose::EditText).
void textEditorCommand(App& app);

// Config: edits the BBS name kept in ripcfg.cfg (in the current directory).
void configCommand(App& app);

// The fifteen Color_Scheme entries. Out-of-range numbers are ignored.
void chooseMenuScheme(App& app, int scheme);
void chooseItemScheme(App& app, int scheme);

}  // namespace talvor
