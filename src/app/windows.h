#pragma once
// Opening and closing the windows that stand over the main window: the
// stack and the windows' models change together. The terminal program only
// makes its windows match the stack.
#include "app/window_stack.h"

namespace talvor {

struct App;
class MenuPreview;

// The commands that open and close windows, through the stack
// (app/window_stack.h).

// The file window opens for purpose, its model afresh: its lists start at
// the current directory, among the drives of this system. For a refresh the
// window offers the PCBoard list the list was read from (the kind's list
// beside the converted file it was loaded from, when it came from one).
// When it is already open (a menu command chosen while it is) it keeps what
// it shows and only takes the new purpose.
void openFileWindow(App& app, WindowPurpose purpose);
// cmdOpenCancel or Esc in the file window: click, the window closes (and
// its purpose goes).
void cancelFileWindow(App& app);
// The editor opens over whatever is open: the file window that chose its file.
void openEditor(App& app);
// The preview opens over the main window; app.preview holds its pages while it is open.
void openPreview(App& app, MenuPreview preview);
// Closes the window of this kind and those over it (the preview's pages go
// with the preview); nothing happens when it is not open.
void closeWindow(App& app, WindowKind kind);

}  // namespace talvor
