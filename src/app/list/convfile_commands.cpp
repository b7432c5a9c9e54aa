#include "app/list/convfile_commands.h"

#include "app/app.h"
#include "app/busy.h"
#include "app/file_replace.h"
#include "app/list/list_loaded.h"
#include "app/recovery.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/text_helpers.h"
#include "base/written_path.h"
#include "lists/convfile_format.h"
#include "lists/item_layout.h"

namespace talvor {
namespace {

// Writes the converted file's lines through out; tick runs once per entry.
template <typename Out, typename Tick>
void writeConverted(Out& out, int fileType, const ListBox& list, Tick tick) {
  writeConvertedLines(out, fileType, list.entries(), tick);
}

}  // namespace

void saveCommand(App& app) {
  app.op.tone(Tone::Click);
  const ListKind kind = app.state.FileType;
  if (kind == kNone) {
    giveFocus(app, FocusTarget::De);
    return;
  }
  // The converted file the list belongs to, else the kind's usual name.
  const std::optional<TrackedFile>& own = app.source.convertedFile;
  app.state.CurrentFile = own ? own->path : std::string(kindInfo(kind)->convertedFileName);
  const std::string name = app.op.inputBox("Enter filename to Save Converted file to", "Filename",
                                           app.state.CurrentFile, InputKind::Path, kNoLengthLimit);
  if (name.empty()) {
    giveFocus(app, MainWindowModel::focusFor(kind));
    return;
  }
  std::vector<TrackedFile> known;
  if (own) known.push_back(*own);
  if (!mayReplace(app, name, "File Exsists, Overwrite?", "WARNING!", known, KnownAs::Loaded)) {
    giveFocus(app, MainWindowModel::focusFor(kind));
    return;
  }

  busyShow(app, kBusySaving);
  try {
    // The old file stays whole until the new one is complete on disk.
    AtomicFileWriter out(name);
    writeConverted(out, kind, app.main.listFor(kind), [&app] { busyTick(app); });
    out.commit();
  } catch (const FileError& e) {
    busyClose(app);
    reportError(app, e.description(), e.where());
    giveFocus(app, MainWindowModel::focusFor(kind));
    return;  // UnsavedChanges stays as it was: nothing was saved
  }
  busyClose(app);
  app.source.convertedFile = trackFile(name);  // the next Save offers it
  app.op.messageBox(withWrittenPath(name, "Saved"), Buttons::Ok, Answer::Ok, "");
  app.op.tone(Tone::Click);
  giveFocus(app, MainWindowModel::focusFor(kind));
  app.state.UnsavedChanges = 0;
  app.history.markSaved();  // undoing back to here needs no save
}

bool loadConvertedFile(App& app) { return loadConvertedFile(app, InputFile::open(app.state.CurrentFile)); }

bool loadConvertedFile(App& app, const InputFile& file) {
  // Everything is read and checked before anything on screen changes.
  const FileStamp stamp = file.stamp();
  const std::string bytes = file.readAll();
  if (convertedFileKind(bytes) == kNone) {
    app.op.tone(Tone::Warning);
    app.op.messageBox(app.state.CurrentFile + " Not a Valid Convert file!", Buttons::Ok, Answer::Ok, "");
    app.op.tone(Tone::Click);
    return false;
  }

  busyShow(app);
  ConvertedList list = parseConvertedFile(bytes, [&app] { busyTick(app); });
  showLoadedList(app, *kindInfo(list.kind), std::move(list.entries), true);
  app.source = ListSource{TrackedFile{app.state.CurrentFile, stamp}, std::nullopt, {}, {}};
  giveFocus(app, FocusTarget::MainWindow);
  return true;
}

std::optional<std::string> writeRecoveryFile(const App& app) {
  // The list comes first among the unsaved work, when it is unsaved.
  const std::vector<RecoveryCopy> work = unsavedWork(app);
  if (work.empty() || app.state.UnsavedChanges != 1) return std::nullopt;
  return writeRecoveryCopy(work.front());
}

}  // namespace talvor
