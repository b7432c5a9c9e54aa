#include "app/windows.h"

#include <filesystem>

#include "app/app.h"
#include "base/directory_listing.h"
#include "base/written_path.h"

namespace talvor {
namespace {

// Where a refresh starts: the folder of the PCBoard list the list was read
// from, else of the converted file it was loaded from, and the list's name
// (the kind's usual one when none was read). Empty when nothing is known.
std::pair<std::string, std::string> refreshStart(const App& app) {
  const KindInfo* kind = kindInfo(app.state.FileType);
  if (kind == nullptr) return {};
  const std::optional<TrackedFile>& list = app.source.pcbList;
  const std::optional<TrackedFile>& own = app.source.convertedFile;
  const std::string known = list ? list->path : own ? own->path : std::string();
  if (known.empty()) return {{}, std::string(kind->pcbFileName)};
  const std::filesystem::path full(fullPathOf(known));
  return {full.parent_path().string(), list ? full.filename().string() : std::string(kind->pcbFileName)};
}

}  // namespace

void openFileWindow(App& app, WindowPurpose purpose) {
  const bool fresh = !app.windows.isOpen(WindowKind::FileWindow);
  app.windows.open(OpenWindow::fileWindow(purpose));
  if (!fresh) return;
  app.fileWindow = FileWindowModel{};
  if (purpose != WindowPurpose::Refresh) {
    app.fileWindow.open(app.op, purpose, app.state.FileType, systemDrives(), currentDirectory());
    return;
  }
  const auto [folder, name] = refreshStart(app);
  app.fileWindow.open(app.op, purpose, app.state.FileType, systemDrives(),
                      folder.empty() || !isDirectory(folder) ? currentDirectory() : folder);
  app.fileWindow.offerFile(name);
}

void cancelFileWindow(App& app) {
  app.op.tone(Tone::Click);
  closeWindow(app, WindowKind::FileWindow);
}

void openEditor(App& app) { app.windows.open(OpenWindow::editor()); }

void openPreview(App& app, MenuPreview preview) {
  app.preview = std::move(preview);
  app.windows.open(OpenWindow::preview());
}

void closeWindow(App& app, WindowKind kind) {
  app.windows.close(kind);
  // Tests the stack, not kind, as the preview may have gone with a window below it.
  if (!app.windows.isOpen(WindowKind::Preview)) app.preview.reset();
}

}  // namespace talvor
