#include "app/list/load_command.h"

#include "app/app.h"
#include "app/editor/editor_commands.h"
#include "app/list/convfile_commands.h"
#include "app/list/pcb_list_load.h"
#include "app/list/refresh_command.h"
#include "base/file_errors.h"
#include "base/file_io.h"

namespace talvor {

void loadCommand(App& app) {
  app.op.tone(Tone::Click);
  const std::string name = app.fileWindow.txtOpenFile;
  const ListKind fileTypeBefore = app.state.FileType;
  try {
    const WindowPurpose purpose = app.windows.fileWindowPurpose().value_or(WindowPurpose::LoadList);
    if (purpose == WindowPurpose::EditText) {
      editorOpen(app, name);  // a new name may become a new file
      return;
    }
    if (purpose == WindowPurpose::Refresh) {
      requireReadableRegularFile(name);
      refreshFromPcbList(app, name);
      return;
    }
    app.state.CurrentFile = name;
    requireReadableRegularFile(name);
    const int option = app.fileWindow.selectedOption;
    if (option == kConvertedFileOption) {
      loadConvertedFile(app);
    } else if (const KindInfo* kind = optionKind(option)) {
      loadPcbList(app, *kind);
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
