#include "app/list/pcb_list_load.h"

#include "app/app.h"
#include "app/list/list_loaded.h"
#include "base/file_io.h"
#include "base/text_helpers.h"
#include "lists/pcb_list.h"

namespace talvor {

void loadPcbList(App& app, const KindInfo& kind) {
  double maxLevel = 0;
  if (kind.usesLevel) {
    const std::string answer =
        app.op.inputBox(kLevelPrompt, kLevelTitle, kLevelDefault, InputKind::Text, kNoLengthLimit);
    if (answer.empty()) return;  // no load; the file window stays open
    maxLevel = numericValue(answer);
  }

  busyShow(app);
  const std::string bytes = readWholeFile(app.state.CurrentFile);
  std::vector<std::string> entries = readPcbList(kind, bytes, maxLevel, [&app] { busyTick(app); });
  // Everything is read: only now does the main window change.
  showLoadedList(app, kind, std::move(entries), false);
}

}  // namespace talvor
