#include "app/list/pcb_list_load.h"

#include "lists/list_kind.h"
#include "app/list/list_loaded.h"
#include "app/app.h"
#include "base/file_io.h"
#include "base/text_helpers.h"

namespace talvor {

std::vector<std::string> readPcbList(int kind, std::string_view bytes, double maxLevel, const RecordTick& tick) {
  switch (kind) {
    case kDoors: return readDoorsList(bytes, maxLevel, tick);
    case kConferences: return readConferences(bytes, maxLevel, tick);
    case kDirectories: return readDirectories(bytes, tick);
    case kBulletins: return readBulletins(bytes, tick);
    default: return readScripts(bytes, tick);
  }
}

void loadPcbList(App& app, int kind) {
  double maxLevel = 0;
  if (kindInfo(kind)->usesLevel) {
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
