/*
 * Loads a PCBoard list in a fixed order: level prompt, complete read, display, then the record of
 * where the list came from. A FileError thrown by the read passes up to loadCommand with the old
 * list still in place.
 */
#include "app/list/pcb_list_load.h"

#include "app/app.h"
#include "app/busy.h"
#include "app/list/list_loaded.h"
#include "base/text_helpers.h"
#include "lists/pcb_list.h"

namespace talvor {

std::optional<std::string> askLevel(App& app, const KindInfo& kind, const std::string& offered) {
  if (!kind.usesLevel) return std::string();
  std::string answer = app.op.inputBox(kLevelPrompt, kLevelTitle, offered, InputKind::Text, kNoLengthLimit);
  // An emptied box counts as a cancel too; callers cannot tell the two apart.
  if (answer.empty()) return std::nullopt;
  return answer;
}

void loadPcbList(App& app, const KindInfo& kind, const InputFile& list) {
  const std::optional<std::string> level = askLevel(app, kind, kLevelDefault);
  if (!level) return;  // no load; the file window stays open

  busyShow(app);
  const FileStamp stamp = list.stamp();
  const std::string bytes = list.readAll();
  std::vector<std::string> entries = readPcbList(kind, bytes, numericValue(*level), [&app] { busyTick(app); });
  // Everything is read: only now does the main window change.
  std::vector<std::string> asRead = entries;
  showLoadedList(app, kind, std::move(entries), false);
  // CurrentFile is the list's name here because loadCommand stores it before calling.
  app.source = ListSource{std::nullopt, TrackedFile{app.state.CurrentFile, stamp}, *level, std::move(asRead)};
}

}  // namespace talvor
