#include "app/menus/menu_files.h"

#include "rip/rip_menu.h"
#include "app/app.h"
#include "lists/bbs_config.h"

namespace talvor {

std::string storedBbsName() { return readFirstLine(kConfigFileName).value_or(""); }

std::string menuBbsName(std::string_view name) { return std::string(name.substr(0, kBbsNameLength)); }

bool refusedWithoutDescriptions(App& app, const KindInfo* kind) {
  if (kind != nullptr && hasDescriptions(*kind, app.main.listFor(kind->kind).entries())) return false;
  app.op.tone(Tone::Warning);
  app.op.messageBox("No Descriptions entered. Enter a description(s) to continue", Buttons::Ok, Answer::Ok, "");
  app.op.tone(Tone::Click);
  return true;
}

}  // namespace talvor
