/*
 * Turns the choice in the file window into a load and is the place where its FileErrors end.
 * loadCommand sends the name to the editor, to the converted-file load or, for the five PCBoard
 * kinds, to loadPcbList, which reads CurrentFile and so needs it set first. Readers throw rather
 * than return a status, and the single catch closes the busy display, restores FileType and
 * reports.
 */
#include "pcbimport/load_command.h"

#include <vector>

#include "convfile/convfile_commands.h"
#include "editor/editor_commands.h"
#include "items/item_layout.h"
#include "items/undo_commands.h"
#include "pcbimport/readers.h"
#include "shell/app.h"
#include "shell/state/file_errors.h"
#include "shell/state/file_io.h"
#include "shell/state/text_helpers.h"

namespace talvor {
namespace {

// Reads a PCBoard list of the kind (1 to 5) into its list. Throws FileError
// before anything is changed.
void loadPcbList(App& app, int kind) {
  const std::string& name = app.state.CurrentFile;
  double maxLevel = 0;
  // Only these two readers take a level; for the other kinds maxLevel stays 0 and is not passed
  // on.
  if (kind == kDoors || kind == kConferences) {
    const std::string answer =
        app.op.inputBox(kLevelPrompt, kLevelTitle, kLevelDefault, InputKind::Text, kNoLengthLimit);
    if (answer.empty()) return;  // no load; the file window stays open
    maxLevel = numericValue(answer);
  }

  // Shown after the prompt, so an empty answer returns with no busy display to close. If reading
  // throws, the catch in loadCommand closes it.
  busyShow(app);
  const std::string bytes = readWholeFile(name);
  const RecordTick tick = [&app] { busyTick(app); };
  std::vector<std::string> entries;
  switch (kind) {
    case kDoors: entries = readDoorsList(bytes, maxLevel, tick); break;
    case kConferences: entries = readConferences(bytes, maxLevel, tick); break;
    case kDirectories: entries = readDirectories(bytes, tick); break;
    case kBulletins: entries = readBulletins(bytes, tick); break;
    default: entries = readScripts(bytes, tick); break;
  }

  // Everything is read: only now does the main window change.
  app.main.listFor(kind).assign(std::move(entries));
  app.state.FileType = kind;
  app.main.showListFor(kind);
  busyClose(app);
  app.windows.pcbfile = false;
  app.main.caption = app.state.CurrentFile;
  giveFocus(app, kind <= kDirectories ? FocusTarget::De : FocusTarget::De4);
  app.main.label1Color = kHeaderColor;
  app.main.label1Caption = headerCaption(kind, false);
  app.state.UnsavedChanges = 0;
  listLoaded(app);
}

}  // namespace

void loadCommand(App& app, FileWindowModel& window, EditorWindowModel& editor) {
  app.op.tone(Tone::Click);
  const std::string name = window.txtOpenFile;
  // Kept for the catch below, which puts it back after a failed load.
  const int fileTypeBefore = app.state.FileType;
  try {
    if (app.state.EditorMode == 1) {
      editorOpen(app, editor, name);  // a new name may become a new file
      return;
    }
    app.state.CurrentFile = name;
    requireReadableRegularFile(name);
    switch (window.selectedOption) {
      case 1: loadConvertedFile(app); return;
      case 2:
      case 3:
      case 4:
      case 5:
      // Options 2 to 6 are kinds 1 to 5, so option 4 loads kind 3.
      case 6: loadPcbList(app, window.selectedOption - 1); return;
      default:
        app.op.tone(Tone::Warning);
        app.op.messageBox(kNoKindMessage, Buttons::Ok, Answer::Ok, "");
        app.op.tone(Tone::Click);
        app.windows.pcbfile = false;
        return;
    }
  } catch (const FileError& e) {
    // Also reached when the name check fails, before busyShow has run.
    busyClose(app);
    app.state.FileType = fileTypeBefore;
    reportError(app, e.description(), e.where());
  }
}

void loadKeyPress(App& app, FileWindowModel& window, EditorWindowModel& editor, int key) {
  if (key == kEnterKey) loadCommand(app, window, editor);
}

}  // namespace talvor
