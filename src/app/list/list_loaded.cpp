#include "app/list/list_loaded.h"

#include "lists/item_layout.h"
#include "app/list/undo_commands.h"
#include "app/app.h"

namespace talvor {

void showLoadedList(App& app, int kind, std::vector<std::string> entries, bool fromConvertedFile) {
  app.state.FileType = kind;
  app.main.showListFor(kind);
  app.main.listFor(kind).assign(std::move(entries));  // de sorts them as adding one by one would
  app.main.caption = app.state.CurrentFile;
  busyClose(app);
  closeWindow(app, WindowKind::FileWindow);
  giveFocus(app, MainWindowModel::focusFor(kind));
  app.main.label1Color = kHeaderColor;
  app.main.label1Caption = headerCaption(kind, fromConvertedFile);
  app.state.UnsavedChanges = 0;
  listLoaded(app);  // a fresh history, the first entry selected
}

}  // namespace talvor
