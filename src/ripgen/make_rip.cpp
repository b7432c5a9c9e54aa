/*
 * Runs the interactive command that saves the current list as a RIP menu. makeRipCommand() checks
 * that the list has something to show, then loops over the prompts for file and BBS name until a
 * file is written or the user gives up. writeMenuFile() sends the pages through a FileSink into an
 * AtomicFileWriter, whose commit() comes last, so a failure before it leaves an existing file as
 * it was.
 */
#include "ripgen/make_rip.h"

#include "ripgen/rip_menu.h"
#include "shell/app.h"
#include "shell/shell_commands.h"
#include "shell/state/file_errors.h"
#include "shell/state/file_io.h"
#include "shell/state/text_helpers.h"

namespace talvor {
namespace {

constexpr std::size_t kBbsNameLength = 21;

// Holds only a reference, so the writer must outlive the sink.
class FileSink final : public RipSink {
 public:
  explicit FileSink(AtomicFileWriter& file) : file_(file) {}
  void write(std::string_view bytes) override { file_.write(bytes); }

 private:
  AtomicFileWriter& file_;
};

// Closes the busy window when the writing ends, however it ends.
class BusyWindowScope {
 public:
  explicit BusyWindowScope(App& app) : app_(app) { busyShow(app_, kBusyCreating); }
  ~BusyWindowScope() { busyClose(app_); }
  BusyWindowScope(const BusyWindowScope&) = delete;
  BusyWindowScope& operator=(const BusyWindowScope&) = delete;

 private:
  App& app_;
};

void writeMenuFile(App& app, const MenuKind& kind, const std::string& name, const std::string& bbsName) {
  // Declared first and so destroyed last: on an exception the temporary file is removed and the
  // busy window closed before the caller's handler shows its message.
  BusyWindowScope busy(app);
  AtomicFileWriter file(name);
  FileSink sink(file);
  writeMenuPages(sink, kind, {app.state.MenuScheme, app.state.ItemScheme}, bbsName,
                 app.main.listFor(kind.fileType).entries(), [&app] { busyTick(app); });
  writeClosingLine(sink);
  file.commit();
}

}  // namespace

// Drops trailing blanks and the last extension: "menus/DOORS.RIP" gives "menus/DOORS" and "a.b.c"
// gives "a.b". A dot in a directory part ("v1.2/doors") or at the start of the name (".doors") is
// kept.
std::string ripOutputName(std::string_view answer) {
  std::string name = trimTrailingBlanks(answer);
  const std::size_t slash = name.find_last_of("/\\");
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot < start) return name;
  if (name.find_first_not_of('.', start) == std::string::npos) return name;  // "." or ".."
  if (dot > start) name.erase(dot);
  return name;
}

void makeRipCommand(App& app) {
  app.op.tone(Tone::Click);
  const MenuKind* kind = menuKindFor(app.state.FileType);
  if (kind == nullptr) {
    giveFocus(app, FocusTarget::De);
    return;
  }
  if (!hasDescriptions(*kind, app.main.listFor(kind->fileType).entries())) {
    app.op.tone(Tone::Warning);
    app.op.messageBox("No Descriptions entered. Enter a description(s) to continue", Buttons::Ok, "");
    app.op.tone(Tone::Click);
    return;
  }
  // A break ends the command and returns the focus to the list; only a failed write goes round
  // again.
  for (;;) {
    const std::string answer =
        app.op.inputBox("Enter Filename to Save to", "Save file As", kind->defaultFileName, InputKind::Path);
    const std::string name = ripOutputName(answer);
    // The check uses the name without its extension, since that is the file that gets written.
    if (isReadableRegularFile(name)) {
      app.op.tone(Tone::Warning);
      const Answer overwrite = app.op.messageBox("File Exists. Overwrite?", Buttons::YesNo, "WARNING");
      app.op.tone(Tone::Click);
      if (overwrite != Answer::Yes) break;
    }
    if (answer.empty()) break;

    // A missing or unreadable config file just leaves the prompt without a default.
    const std::string storedName = readFirstLine(kConfigFileName).value_or("");
    const std::string typedName =
        app.op.inputBox("Enter the Name of your BBS", "BBS Name", storedName, InputKind::Text);
    if (typedName.empty()) break;
    const std::string bbsName = typedName.substr(0, kBbsNameLength);
    if (trimTrailingBlanksView(answer).empty()) break;  // blanks only

    app.state.CurrentFile = name;
    try {
      writeMenuFile(app, *kind, name, bbsName);
    } catch (const FileError& e) {
      if (isNameError(e)) {
        app.op.tone(Tone::Warning);
        app.op.messageBox(trimTrailingBlanks(answer) + " Is invalid Path/File Name", Buttons::Ok, "");
        app.op.tone(Tone::Click);
      } else {
        reportError(app, e.description(), e.where());  // the disk, the permissions, the file found there
      }
      continue;  // the file-name prompt again, with the kind's default
    }
    app.op.messageBox(name + " Created ", Buttons::Ok, "");
    app.op.tone(Tone::Click);
    break;
  }
  focusVisibleList(app);
}

}  // namespace talvor
