#include "app/editor/editor_recovery.h"

#include <unistd.h>

#include "app/app.h"
#include "app/busy.h"
#include "app/recovery.h"
#include "app/windows.h"
#include "base/file_io.h"
#include "base/written_path.h"

namespace talvor {

bool offerKeptText(App& app, const std::string& fileName) {
  const std::optional<std::string> kept = findRecoveryFile(fileName);
  if (!kept) return false;
  app.op.tone(Tone::Warning);
  const Answer a = app.op.messageBox(shortenedInMiddle(*kept, kMessageLineWidth - 22) + kKeptTextQuestion,
                                     Buttons::YesNo, Answer::No, kEditorCreateTitle);
  app.op.tone(Tone::Click);
  if (a != Answer::Yes) return false;

  EditorWindowModel& editor = app.editor;
  std::string bytes = readWholeFile(*kept);  // before anything changes
  busyShow(app);
  editor.file.loadFile(std::move(bytes), [&app] { busyTick(app); });
  busyClose(app);
  // The file as it is now: Save replaces it without a question only while
  // it stays so. None when it does not exist (yet).
  editor.stamp = stampOf(fileName);
  editor.file.setModified(true);
  editor.Filename = fileName;
  editor.keptFrom = *kept;
  openEditor(app);
  giveFocus(app, FocusTarget::Editor);
  return true;
}

void keptTextSaved(App& app) {
  EditorWindowModel& editor = app.editor;
  if (editor.keptFrom.empty()) return;
  // Left in place when it cannot go: nothing is lost by keeping it.
  ::unlink(editor.keptFrom.c_str());
  editor.keptFrom.clear();
}

}  // namespace talvor
