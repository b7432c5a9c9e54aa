#include "app/list/list_loaded.h"

#include "app/app.h"
#include "app/busy.h"
#include "app/list/undo_commands.h"
#include "app/windows.h"
#include "lists/item_layout.h"

namespace talvor {

void showLoadedList(App& app, const KindInfo& kind, std::vector<std::string> entries, bool fromConvertedFile) {
  app.state.FileType = kind.kind;
  app.main.showListFor(kind.kind);
  app.main.listFor(kind.kind).assign(std::move(entries));  // de sorts them as adding one by one would
  app.main.caption = app.state.CurrentFile;
  busyClose(app);
  closeWindow(app, WindowKind::FileWindow);
  giveFocus(app, MainWindowModel::focusFor(kind.kind));
  app.main.label1Color = kHeaderColor;
  app.main.label1Caption = fromConvertedFile ? kind.convertedHeader : kind.header;
  app.state.UnsavedChanges = 0;
  listLoaded(app);  // a fresh history, the first entry selected
}

}  // namespace talvor
