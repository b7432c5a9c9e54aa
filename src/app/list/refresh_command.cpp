#include "app/list/refresh_command.h"

#include "app/app.h"
#include "app/busy.h"
#include "app/file_replace.h"
#include "app/list/pcb_list_load.h"
#include "app/windows.h"
#include "base/file_errors.h"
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
  // The list is about to be merged with the PCBoard list again: a converted
  // file changed by another program meanwhile holds what this list lacks.
  if (const std::optional<TrackedFile>& own = app.source.convertedFile;
      own && !goOnThoughChanged(app, *own, kRefreshAnyway, kWarningTitle)) {
    focusVisibleList(app);
    return;
  }
  openFileWindow(app, WindowPurpose::Refresh);
}

namespace {

// The level the list was read with, so that a refresh drops nothing it
// showed; for a list loaded from a converted file, the lowest level of the
// PCBoard list at which a refresh keeps as many loaded entries as it can,
// so that neither an entry still listed is dropped unasked nor a door of
// a higher level (a sysop's) is added to the menu unasked.
std::string offeredLevel(const App& app, const KindInfo& kind, std::string_view bytes) {
  if (!app.source.level.empty()) return app.source.level;
  if (!kind.usesLevel) return kLevelDefault;
  try {
    const std::vector<int> levels = menuLevelsOf(kind, bytes);
    if (levels.empty()) return kLevelDefault;
    const std::vector<std::string>& loaded = app.main.listFor(kind.kind).entries();
    const auto keptAt = [&](int level) {
      return refreshEntries(kind, loaded, readPcbList(kind, bytes, level, {})).kept;
    };
    // More entries read keep at least as many: the lowest level that keeps
    // the most is found by halving.
    const std::size_t most = keptAt(levels.back());
    std::size_t low = 0;
    std::size_t high = levels.size() - 1;
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (keptAt(levels[middle]) == most)
        high = middle;
      else
        low = middle + 1;
    }
    return std::to_string(levels[low]);
  } catch (const FileError&) {
    return kLevelDefault;  // the read after the prompt says what is wrong with the list
  }
}

}  // namespace

void refreshFromPcbList(App& app, const InputFile& list) {
  const KindInfo* kind = kindInfo(app.state.FileType);
  if (kind == nullptr) {
    closeWindow(app, WindowKind::FileWindow);
    return;
  }
  // Read once: the level offered and the list refreshed from are one reading.
  const std::string bytes = list.readAll();
  const std::optional<std::string> level = askLevel(app, *kind, offeredLevel(app, *kind, bytes));
  if (!level) return;  // nothing changes; the file window stays open

  busyShow(app);
  const FileStamp stamp = list.stamp();
  const std::string& fileName = list.path();
  std::vector<std::string> fresh = readPcbList(*kind, bytes, numericValue(*level), [&app] { busyTick(app); });
  // Everything is read: only now does the list change.
  const std::vector<std::string>* asRead = app.source.asRead.empty() ? nullptr : &app.source.asRead;
  RefreshResult result = refreshEntries(*kind, app.main.listFor(kind->kind).entries(), fresh, asRead);
  replaceListEntries(app, std::move(result.entries));
  app.source.pcbList = TrackedFile{fileName, stamp};
  app.source.level = *level;
  app.source.asRead = std::move(fresh);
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
