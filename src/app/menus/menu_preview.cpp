#include "app/menus/menu_preview.h"

#include "app/app.h"
#include "app/menus/menu_files.h"

namespace talvor {

std::optional<MenuPreview> previewMenuCommand(App& app) {
  app.op.tone(Tone::Click);
  const KindInfo* kind = kindInfo(app.state.FileType);
  if (refusedWithoutDescriptions(app, kind)) return std::nullopt;
  return MenuPreview(*kind, {app.state.MenuScheme, app.state.ItemScheme}, menuBbsName(storedBbsName()),
                     app.main.listFor(kind->kind).entries());
}

}  // namespace talvor
