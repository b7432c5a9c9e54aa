#include "app/windows.h"

#include "app/app.h"

namespace talvor {

void openFileWindow(App& app, WindowPurpose purpose) {
  const bool fresh = !app.windows.isOpen(WindowKind::FileWindow);
  app.windows.open(OpenWindow::fileWindow(purpose));
  if (!fresh) return;
  app.fileWindow = FileWindowModel{};
  app.fileWindow.open(app, purpose);
}

void openEditor(App& app) { app.windows.open(OpenWindow::editor()); }

void openPreview(App& app, MenuPreview preview) {
  app.preview = std::move(preview);
  app.windows.open(OpenWindow::preview());
}

void closeWindow(App& app, WindowKind kind) {
  app.windows.close(kind);
  if (!app.windows.isOpen(WindowKind::Preview)) app.preview.reset();
}

}  // namespace talvor
