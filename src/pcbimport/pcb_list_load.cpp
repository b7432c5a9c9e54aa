/*
 * Loads a PCBoard list in two steps: readPcbList picks the reader for the kind, and loadPcbList
 * gets the level and the bytes, then hands the finished entries to showLoadedList. Nothing here
 * catches a FileError, so one raised while reading leaves with the busy display still up for the
 * caller to close.
 */
#include "pcbimport/pcb_list_load.h"

#include "items/list_kind.h"
#include "items/list_loaded.h"
#include "shell/app.h"
#include "shell/state/file_io.h"
#include "shell/state/text_helpers.h"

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
  // The kind must be one kindInfo has an entry for, since the result is used at once.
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
