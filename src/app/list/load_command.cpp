#include "app/list/load_command.h"

#include "app/app.h"
#include "app/busy.h"
#include "app/editor/editor_commands.h"
#include "app/list/convfile_commands.h"
#include "app/list/pcb_list_load.h"
#include "app/list/refresh_command.h"
#include "app/windows.h"
#include "base/case_variant.h"
#include "base/file_errors.h"
#include "base/input_file.h"

namespace talvor {
namespace {

// A list or converted file name in another case than the disk's (DOS wrote
// it): the one file differing from it only in case is taken, and the file
// window shows it. Two or more: said, and false.
bool takeNameAsWritten(App& app, std::string& name) {
  const CaseVariants variants = findCaseVariants(name);
  if (variants.ambiguous()) {
    std::string text = name + " was not found.\r\nThese names differ from it only in case:";
    for (const std::string& variant : variants.names) text += "\r\n  " + variant;
    if (variants.count > variants.names.size())
      text += "\r\n  and " + std::to_string(variants.count - variants.names.size()) + " more";
    app.op.tone(Tone::Warning);
    app.op.messageBox(text + "\r\nType the name of the one to open as it is written.", Buttons::Ok, Answer::Ok, "");
    app.op.tone(Tone::Click);
    return false;
  }
  if (variants.path != name) {
    name = variants.path;
    app.fileWindow.showChosenFile(name);
  }
  return true;
}

}  // namespace

void loadCommand(App& app) {
  app.op.tone(Tone::Click);
  std::string name = app.fileWindow.txtOpenFile;
  const ListKind fileTypeBefore = app.state.FileType;
  try {
    const WindowPurpose purpose = app.windows.fileWindowPurpose().value_or(WindowPurpose::LoadList);
    // The editor finds a name in another case as a load does; a name no
    // case of which exists may become a new file.
    if (!takeNameAsWritten(app, name)) return;
    if (purpose == WindowPurpose::EditText) {
      editorOpen(app, name);
      return;
    }
    if (purpose != WindowPurpose::Refresh) app.state.CurrentFile = name;
    // Opened once, now: what is read, and the stamp a later save compares,
    // come from this one open file.
    const InputFile file = InputFile::open(name);
    if (purpose == WindowPurpose::Refresh) {
      refreshFromPcbList(app, file);
      return;
    }
    const int option = app.fileWindow.selectedOption;
    if (option == kConvertedFileOption) {
      loadConvertedFile(app, file);
    } else if (const KindInfo* kind = optionKind(option)) {
      loadPcbList(app, *kind, file);
    } else {
      app.op.tone(Tone::Warning);
      app.op.messageBox(kNoKindMessage, Buttons::Ok, Answer::Ok, "");
      app.op.tone(Tone::Click);
      closeWindow(app, WindowKind::FileWindow);
    }
  } catch (const FileError& e) {
    busyClose(app);
    app.state.FileType = fileTypeBefore;
    reportError(app, e.description(), e.where());
  }
}

}  // namespace talvor
