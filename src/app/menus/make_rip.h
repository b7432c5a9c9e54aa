#pragma once
// The Make Rip button: writes the loaded list as a paged RIP menu file.
#include <functional>
#include <string>
#include <string_view>

#include "lists/list_kind.h"

namespace talvor {

struct App;
class RipSink;

// The whole menu file Make Rip writes for the loaded list of this kind in
// the chosen colour schemes: every page and the closing line. onEntry runs
// once for each entry.
void writeListMenu(RipSink& out, const App& app, const KindInfo& kind, std::string_view bbsName,
                   const std::function<void()>& onEntry);

// Asks for the file and BBS names, writes the menu (to a temporary file
// renamed over the target once complete) and reports it. Talks to the
// operator only through app.op; the list itself is never changed.
void makeRipCommand(App& app);

}  // namespace talvor
