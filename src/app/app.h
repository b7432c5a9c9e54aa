#pragma once
// The running program's state as the commands see it: the shared variables,
// the models of the main window, the file window, the editor and the
// preview, which of those windows are open, the item list's undo history,
// the busy window and the operator.
#include <optional>
#include <vector>

#include "app/busy_window.h"
#include "app/editor/editor_model.h"
#include "app/list/file_window_model.h"
#include "app/list/item_history.h"
#include "app/list/list_source.h"
#include "app/main_window_model.h"
#include "app/shared_state.h"
#include "app/window_stack.h"
#include "rip/menu_preview.h"
#include "widgets/operator.h"

namespace talvor {

struct App {
  explicit App(Operator& theOperator) : op(theOperator) {}
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Operator& op;
  SharedState state;
  MainWindowModel main;
  FileWindowModel fileWindow;             // while app.windows has the file window
  EditorWindowModel editor;               // while app.windows has the editor
  std::optional<MenuPreview> preview;     // while app.windows has the preview
  ItemHistory history;                    // of the loaded list; a load starts it afresh
  ListSource source;                      // the files the loaded list came from
  std::vector<TrackedFile> menusWritten;  // menu files this run wrote, as it left them
  BusyWindow busy;
  WindowStack windows;         // what is open over the main window (app/window_stack.h)
  bool quitRequested = false;  // Exit confirmed: the program ends
};

// The title of the program's Yes/No warnings.
inline constexpr const char* kWarningTitle = "WARNING";

// Gives the focus to target and records it in the model: the one way the
// focus moves.
void giveFocus(App& app, FocusTarget target);

// The focus goes to the visible list: de for kinds 0-3, de4 for 4 and 5.
void focusVisibleList(App& app);

// Warning tone, an OK box with "Error!!!  " and the description (and where,
// on a second line, when known), then the click.
void reportError(App& app, const std::string& description, const std::string& where);

}  // namespace talvor
