#pragma once
// Preview Menu: the menu Make Rip would write for the loaded list, drawn
// page by page before anything is written.
#include <optional>

#include "rip/menu_preview.h"

namespace talvor {

struct App;

// The Preview Menu command: the preview of the loaded list in the BBS name
// kept in ripcfg.cfg, or, when no list with a description is loaded, the
// message Make Rip gives (and nothing).
std::optional<MenuPreview> previewMenuCommand(App& app);

}  // namespace talvor
