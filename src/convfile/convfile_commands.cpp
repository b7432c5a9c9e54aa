/*
 * Saves the list on screen as a converted file, loads one back, and writes unsaved entries to a
 * recovery file. Saving and recovery share writeConverted, which takes any sink with writeLine:
 * saveCommand streams to an AtomicFileWriter, writeRecoveryFile to memory. FileType names the kind
 * and so the list used; UnsavedChanges is cleared here only after a save or load has succeeded,
 * and it decides whether there is anything to recover.
 */
#include "convfile/convfile_commands.h"

#include <cerrno>

#include "convfile/convfile_format.h"
#include "items/item_layout.h"
#include "shell/app.h"
#include "shell/state/file_errors.h"
#include "shell/state/file_io.h"
#include "shell/state/text_helpers.h"

namespace talvor {
namespace {

FocusTarget listTarget(int fileType) { return fileType <= 3 ? FocusTarget::De : FocusTarget::De4; }

// Writes the converted file's lines through out; tick runs once per entry.
template <typename Out, typename Tick>
void writeConverted(Out& out, int fileType, const ListBox& list, Tick tick) {
  // The kind's number is the first line; loadConvertedFile finds the kind from it.
  out.writeLine(numberText(fileType));
  std::string_view line;
  for (const std::string& entry : list.entries()) {
    tick();
    // An entry for which convertedLine returns false is left out of the file, though its tick has
    // run.
    if (convertedLine(entry, fileType, line)) out.writeLine(line);
  }
}

// Collects the bytes of a file in memory.
struct StringOut {
  std::string bytes;
  void writeLine(std::string_view line) {
    bytes.append(line);
    bytes.append("\r\n");
  }
};

}  // namespace

void saveCommand(App& app) {
  app.op.tone(Tone::Click);
  const int kind = app.state.FileType;
  if (kind == kNone) {
    giveFocus(app, FocusTarget::De);
    return;
  }
  app.state.CurrentFile = defaultConvertedFileName(kind);
  const std::string name =
      app.op.inputBox("Enter filename to Save Converted file to", "Filename", app.state.CurrentFile, InputKind::Path);
  // An empty name ends the save before anything is written, and UnsavedChanges keeps its value.
  if (name.empty()) {
    giveFocus(app, listTarget(kind));
    return;
  }
  if (isReadableRegularFile(name)) {
    app.op.tone(Tone::Warning);
    const Answer a = app.op.messageBox("File Exsists, Overwrite?", Buttons::YesNo, "WARNING!");
    app.op.tone(Tone::Click);
    if (a != Answer::Yes) {
      giveFocus(app, listTarget(kind));
      return;
    }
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
    giveFocus(app, listTarget(kind));
    return;  // UnsavedChanges stays as it was: nothing was saved
  }
  busyClose(app);
  app.op.messageBox(name + " Saved", Buttons::Ok, "");
  app.op.tone(Tone::Click);
  giveFocus(app, listTarget(kind));
  app.state.UnsavedChanges = 0;
}

bool loadConvertedFile(App& app) {
  // Everything is read and checked before anything on screen changes.
  const std::string bytes = readWholeFile(app.state.CurrentFile);
  const std::vector<std::string_view> lines = splitTextLines(bytes);
  // Needed before front(), and for lines.size() - 1 below, which would wrap to a huge number with
  // no lines. The caller gets a FileError here but false for a file of no known kind.
  if (lines.empty()) throw FileError(errtext::kInputPastEnd);
  const int kind = convertedKind(lines.front());
  if (kind == kNone) {
    app.op.tone(Tone::Warning);
    app.op.messageBox(app.state.CurrentFile + " Not a Valid Convert file!", Buttons::Ok, "");
    app.op.tone(Tone::Click);
    return false;
  }

  busyShow(app);
  std::vector<std::string> entries;
  entries.reserve(lines.size() - 1);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    busyTick(app);
    // The lines are views into bytes, which ends with this function, so each is copied for the
    // list.
    entries.emplace_back(lines[i]);
  }

  app.state.FileType = kind;
  app.main.showListFor(kind);
  app.main.listFor(kind).assign(std::move(entries));  // de sorts them as adding one by one would
  app.main.caption = app.state.CurrentFile;
  busyClose(app);
  giveFocus(app, listTarget(kind));
  app.main.label1Color = kHeaderColor;
  app.main.label1Caption = headerCaption(kind, true);
  app.windows.pcbfile = false;
  giveFocus(app, FocusTarget::MainWindow);
  app.state.UnsavedChanges = 0;
  return true;
}

std::optional<std::string> writeRecoveryFile(const App& app) {
  const int kind = app.state.FileType;
  if (app.state.UnsavedChanges != 1 || kind == kNone) return std::nullopt;
  StringOut out;
  // Built in memory once, so that each name tried below gets the same bytes.
  writeConverted(out, kind, app.main.listFor(kind), [] {});

  const std::string base = defaultConvertedFileName(kind) + ".recovered";
  for (int n = 0; n < 1000; ++n) {
    const std::string name = n == 0 ? base : base + "." + std::to_string(n);
    try {
      AtomicFileWriter file(name, AtomicFileWriter::Target::CreateNew);
      file.write(out.bytes);
      file.commit();
      return name;
    } catch (const FileError& e) {
      // CreateNew does not replace a file: EEXIST means the name is taken, and the next is tried,
      // from base through base.1 up to base.999.
      if (e.systemError() != EEXIST) throw;  // any other failure ends the search
    }
  }
  throw FileError(errtext::kPathFileAccess);  // every name taken
}

}  // namespace talvor
