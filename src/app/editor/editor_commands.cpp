#include "app/editor/editor_commands.h"

#include "app/app.h"
#include "app/busy.h"
#include "app/editor/editor_model.h"
#include "app/editor/editor_recovery.h"
#include "app/file_replace.h"
#include "app/windows.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/written_path.h"

namespace talvor {
namespace {

// The editor closes, then the file window that chose its file.
void closeEditor(App& app) {
  app.editor.file.clear();
  app.editor.keptFrom.clear();
  closeWindow(app, WindowKind::Editor);
  closeWindow(app, WindowKind::FileWindow);
  focusVisibleList(app);
}

}  // namespace

namespace {

bool holdsBinaryData(std::string_view bytes) {
  // Text may hold tabs, form feeds, line ends, a Ctrl-Z and ANSI escapes.
  constexpr std::string_view kTextControls = "\t\n\f\r\x1A\x1B";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && kTextControls.find(c) == std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

void editorLoad(App& app, const std::string& fileName) {
  EditorWindowModel& editor = app.editor;
  // Emptied first, so that a load that fails leaves nothing for the next one.
  editor.file.clear();
  editor.stamp.reset();
  editor.keptFrom.clear();
  FileStamp stamp;
  std::string bytes = readWholeFile(fileName, stamp);
  if (holdsBinaryData(bytes)) {
    app.op.tone(Tone::Warning);
    const Answer a = app.op.messageBox(shortenedInMiddle(fileName, kMessageLineWidth - 19) + kBinaryFileText,
                                       Buttons::YesNo, Answer::No, kWarningTitle);
    app.op.tone(Tone::Click);
    if (a != Answer::Yes) {
      giveFocus(app, FocusTarget::FileWindow);
      return;
    }
  }
  busyShow(app);
  // Everything the file holds: a Ctrl-Z shows as its glyph, and saving
  // keeps what follows it.
  editor.file.loadFile(std::move(bytes), [&app] { busyTick(app); });
  busyClose(app);
  editor.stamp = stamp;
  editor.Filename = fileName;
  openEditor(app);
  giveFocus(app, FocusTarget::Editor);
}

void editorOpen(App& app, const std::string& fileName) {
  if (offerKeptText(app, fileName)) return;
  EditorWindowModel& editor = app.editor;
  try {
    requireReadableRegularFile(fileName);  // never opens a FIFO or device
  } catch (const FileError& e) {
    // Only a plain name is offered: not the file window's "*.*" pattern.
    const bool plainName =
        !fileName.empty() && fileName.back() != '/' && fileName.find_first_of("*?") == std::string::npos;
    if (e.description() != errtext::kFileNotFound || !plainName) throw;
    app.op.tone(Tone::Warning);
    const Answer a = app.op.messageBox(kEditorCreateQuestion, Buttons::YesNo, Answer::Yes, kEditorCreateTitle);
    app.op.tone(Tone::Click);
    if (a != Answer::Yes) {
      giveFocus(app, FocusTarget::FileWindow);
      return;
    }
    // Nothing is written until Save: Exit leaves no empty file behind.
    editor.file.clear();
    editor.stamp.reset();
    editor.file.setModified(false);
    editor.Filename = fileName;
    openEditor(app);
    giveFocus(app, FocusTarget::Editor);
    return;
  }
  editorLoad(app, fileName);
}

void editorSave(App& app) {
  const EditorWindowModel& editor = app.editor;
  if (editor.stamp && !editor.file.modified()) {
    closeEditor(app);  // the file on disk is the text: nothing to write
    return;
  }
  // The file as opened may be replaced while it is unchanged on disk; any
  // other file found under the name only after a question.
  std::vector<TrackedFile> known;
  if (editor.stamp) known.push_back({editor.Filename, *editor.stamp});
  if (!mayReplace(app, editor.Filename, kEditorOverwriteQuestion, kWarningTitle, known, KnownAs::Loaded)) {
    giveFocus(app, FocusTarget::Editor);
    return;
  }
  try {
    // Written next to the file and renamed over it: a failed Save leaves the
    // old file as it was. Each line keeps the line end it had.
    AtomicFileWriter out(editor.Filename);
    editor.file.buffer().writeFile([&out](std::string_view bytes) { out.write(bytes); });
    out.commit();
  } catch (const FileError& e) {
    reportError(app, e.description(), e.where());
    giveFocus(app, FocusTarget::Editor);
    return;
  }
  keptTextSaved(app);
  closeEditor(app);
}

void editorExit(App& app) {
  if (app.editor.file.modified()) {
    app.op.tone(Tone::Warning);
    const Answer a = app.op.messageBox(kUnsavedExitQuestion, Buttons::YesNo, Answer::No, kWarningTitle);
    app.op.tone(Tone::Click);
    if (a != Answer::Yes) {
      giveFocus(app, FocusTarget::Editor);
      return;
    }
  }
  closeEditor(app);
}

}  // namespace talvor
