#include "ripgen/make_rip.h"

#include <filesystem>

#include "ripgen/rip_menu.h"
#include "shell/app.h"
#include "shell/state/bbs_config.h"
#include "shell/state/file_errors.h"
#include "shell/state/file_io.h"
#include "shell/state/text_helpers.h"

namespace talvor {
namespace {

constexpr std::size_t kBbsNameLength = 21;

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

// A file we would replace: something that opens for reading and is not a
// directory (a directory is refused later, as an invalid name).
bool fileExists(const std::string& name) {
  if (!canOpenForReading(name)) return false;
  std::error_code ec;
  return !std::filesystem::is_directory(name, ec);
}

void writeMenuFile(App& app, const KindInfo& kind, const std::string& name, const std::string& bbsName) {
  BusyWindowScope busy(app);
  AtomicFileWriter file(name);
  FileSink sink(file);
  writeListMenu(sink, app, kind, bbsName, [&app] { busyTick(app); });
  file.commit();
}

}  // namespace

std::string menuBbsName(std::string_view name) { return std::string(name.substr(0, kBbsNameLength)); }

std::string storedBbsName() { return readFirstLine(kConfigFileName).value_or(""); }

void writeListMenu(RipSink& out, const App& app, const KindInfo& kind, std::string_view bbsName,
                   const std::function<void()>& onEntry) {
  writeMenuPages(out, kind, {app.state.MenuScheme, app.state.ItemScheme}, bbsName,
                 app.main.listFor(kind.kind).entries(), onEntry);
  writeClosingLine(out);
}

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
  const KindInfo* kind = kindInfo(app.state.FileType);
  if (kind == nullptr) {
    giveFocus(app, FocusTarget::De);
    return;
  }
  if (!hasDescriptions(*kind, app.main.listFor(kind->kind).entries())) {
    app.op.tone(Tone::Warning);
    app.op.messageBox("No Descriptions entered. Enter a description(s) to continue", Buttons::Ok, "");
    app.op.tone(Tone::Click);
    return;
  }
  for (;;) {
    const std::string answer =
        app.op.inputBox("Enter Filename to Save to", "Save file As", std::string(kind->ripFileName), InputKind::Path);
    const std::string name = ripOutputName(answer);
    if (fileExists(name)) {
      app.op.tone(Tone::Warning);
      const Answer overwrite = app.op.messageBox("File Exists. Overwrite?", Buttons::YesNo, "WARNING");
      app.op.tone(Tone::Click);
      if (overwrite != Answer::Yes) break;
    }
    if (answer.empty()) break;

    const std::string typedName =
        app.op.inputBox("Enter the Name of your BBS", "BBS Name", storedBbsName(), InputKind::Text);
    if (typedName.empty()) break;
    const std::string bbsName = menuBbsName(typedName);
    if (trimTrailingBlanksView(answer).empty()) break;  // blanks only

    app.state.CurrentFile = name;
    try {
      writeMenuFile(app, *kind, name, bbsName);
    } catch (const FileError&) {
      app.op.tone(Tone::Warning);
      app.op.messageBox(trimTrailingBlanks(answer) + " Is invalid Path/File Name", Buttons::Ok, "");
      app.op.tone(Tone::Click);
      continue;  // the file-name prompt again, with the kind's default
    }
    app.op.messageBox(name + " Created ", Buttons::Ok, "");
    app.op.tone(Tone::Click);
    break;
  }
  focusVisibleList(app);
}

}  // namespace talvor
