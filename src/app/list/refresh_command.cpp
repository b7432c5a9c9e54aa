#include "app/list/refresh_command.h"

#include "app/app.h"
#include "app/list/pcb_list_load.h"
#include "base/file_io.h"
#include "base/text_helpers.h"
#include "lists/list_kind.h"
#include "lists/list_refresh.h"
#include "lists/pcb_list.h"

namespace talvor {

void refreshListCommand(App& app) {
  if (kindInfo(app.state.FileType) == nullptr) {
    focusVisibleList(app);
    return;
  }
  openFileWindow(app, WindowPurpose::Refresh);
}

void refreshFromPcbList(App& app, const std::string& fileName) {
  const KindInfo* kind = kindInfo(app.state.FileType);
  if (kind == nullptr) {
    closeWindow(app, WindowKind::FileWindow);
    return;
  }
  double maxLevel = 0;
  if (kind->usesLevel) {
    const std::string answer =
        app.op.inputBox(kLevelPrompt, kLevelTitle, kLevelDefault, InputKind::Text, kNoLengthLimit);
    if (answer.empty()) return;  // nothing changes; the file window stays open
    maxLevel = numericValue(answer);
  }

  busyShow(app);
  const std::string bytes = readWholeFile(fileName);
  std::vector<std::string> fresh = readPcbList(*kind, bytes, maxLevel, [&app] { busyTick(app); });
  // Everything is read: only now does the list change.
  RefreshResult result = refreshEntries(*kind, app.main.listFor(kind->kind).entries(), fresh);
  replaceListEntries(app, std::move(result.entries));
  busyClose(app);
  closeWindow(app, WindowKind::FileWindow);
  app.op.messageBox(refreshSummary(result), Buttons::Ok, Answer::Ok, kRefreshTitle);
  app.op.tone(Tone::Click);
  focusVisibleList(app);
}

void replaceListEntries(App& app, std::vector<std::string> entries) {
  // One step of the undo history, like an edit: Ctrl+Z brings the old list back.
  app.history.replaceAll(app.main.listFor(app.state.FileType), std::move(entries));
  app.state.UnsavedChanges = 1;
}

}  // namespace talvor
