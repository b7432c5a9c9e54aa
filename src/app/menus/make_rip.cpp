/*
 * Turns the loaded list into a RIP menu file and then gives the focus back to the list. The
 * questions run in a loop: a refusal or a finished menu leaves it, and only a failed write goes
 * round again. The menu text passes through a sink into a writer that replaces the target at its
 * commit.
 */
#include "app/menus/make_rip.h"

#include "app/app.h"
#include "app/file_replace.h"
#include "app/menus/menu_files.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/text_helpers.h"
#include "base/written_path.h"
#include "rip/rip_menu.h"

namespace talvor {
namespace {

void writeMenuFile(App& app, const KindInfo& kind, const std::string& name, const std::string& bbsName) {
  // A local of this function, so it has ended before makeRipCommand's catch reports an error.
  BusyWindowScope busy(app, kBusyCreating);
  AtomicFileWriter file(name);
  FileSink sink(file);
  writeListMenu(sink, app, kind, bbsName, [&app] { busyTick(app); });
  // Must come last: an exception while the pages are written skips it, and the target keeps its
  // old content.
  file.commit();
}

}  // namespace

void writeListMenu(RipSink& out, const App& app, const KindInfo& kind, std::string_view bbsName,
                   const std::function<void()>& onEntry) {
  writeRipMenu(out, kind, {app.state.MenuScheme, app.state.ItemScheme}, bbsName, app.main.listFor(kind.kind).entries(),
               onEntry);
}

void makeRipCommand(App& app) {
  const KindInfo* kind = menuKindToWrite(app);
  if (kind == nullptr) return;
  for (;;) {
    const std::string answer = app.op.inputBox("Enter Filename to Save to", "Save file As",
                                               std::string(kind->ripFileName), InputKind::Path, kNoLengthLimit);
    const std::string name = ripOutputName(answer);
    if (answer.empty()) break;
    if (!mayReplace(app, name, kMenuOverwriteQuestion, kWarningTitle, app.menusWritten, KnownAs::Written)) break;

    const std::string storedName = storedBbsName();
    const std::string typedName = askBbsName(app, storedName, kBbsNameLength);
    if (refusedWithoutBbsName(app, typedName)) break;
    const std::string bbsName = menuBbsName(typedName);
    if (trimTrailingBlanksView(answer).empty()) break;  // blanks only

    app.state.CurrentFile = name;
    try {
      writeMenuFile(app, *kind, name, bbsName);
    } catch (const FileError& e) {
      reportMenuWriteError(app, answer, e);
      continue;  // the file-name prompt again, with the kind's default
    }
    // Reached only after the commit, so a name whose write failed is not remembered here.
    rememberWritten(app.menusWritten, name);  // a second Make Rip may replace it without asking
    app.op.messageBox(menuCreatedText(name), Buttons::Ok, Answer::Ok, "");
    app.op.tone(Tone::Click);
    break;
  }
  focusVisibleList(app);
}

}  // namespace talvor
