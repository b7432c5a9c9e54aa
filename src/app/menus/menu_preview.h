#pragma once
// Preview Menu: the menu Make Rip would write for the loaded list, drawn
// page by page before anything is written.
#include "rip/menu_preview.h"

namespace talvor {

struct App;

// The Preview Menu command: opens the preview window (openPreview) on the
// loaded list in the BBS name kept in ripcfg.cfg, or, when no list with a
// description is loaded, gives the message Make Rip gives. The preview is
// the main window's: with another window over it, the command does nothing
// at all and returns false (its key reaches it from every window).
bool previewMenuCommand(App& app);

}  // namespace talvor
