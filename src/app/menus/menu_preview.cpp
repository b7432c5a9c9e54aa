/*
 * Opens the preview on the loaded list, unless another window is on top or the list has no
 * descriptions.
 */
#include "app/menus/menu_preview.h"

#include "app/app.h"
#include "app/menus/menu_files.h"
#include "app/windows.h"

namespace talvor {

bool previewMenuCommand(App& app) {
  if (!app.windows.mainWindowOnTop()) return false;
  app.op.tone(Tone::Click);
  const KindInfo* kind = kindInfo(app.state.FileType);
  // A null kind is refused as well, so *kind is only reached with a list loaded.
  if (!refusedWithoutDescriptions(app, kind))
    openPreview(app, MenuPreview(*kind, {app.state.MenuScheme, app.state.ItemScheme}, menuBbsName(storedBbsName()),
                                 app.main.listFor(kind->kind).entries()));
  return true;
}

}  // namespace talvor
