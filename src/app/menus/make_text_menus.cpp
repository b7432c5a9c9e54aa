/*
 * Writes the loaded list as a pair of text menus, one ANSI and one plain, whose names both derive
 * from a single typed answer. The operator may allow both files, one or neither, and that choice
 * decides which sinks exist, whether the colour question is asked and what the closing message
 * lists. A failed write returns to the name prompt; other ways out end at the list.
 */
#include "app/menus/make_text_menus.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/app.h"
#include "app/file_replace.h"
#include "app/menus/make_rip.h"
#include "app/menus/menu_files.h"
#include "base/file_errors.h"
#include "base/output_set.h"
#include "base/text_helpers.h"
#include "base/written_path.h"
#include "rip/text_menu.h"

namespace talvor {
namespace {

// Both files are one set: complete before either replaces its old version.
void writeFiles(App& app, const KindInfo& kind, const TextMenuNames& names, bool ansi, bool plain, ColourCodes codes,
                const std::string& bbsName) {
  BusyWindowScope busy(app, kBusyCreatingText);
  OutputSet files;
  // Declared outside the ifs because sinks keeps pointers into them, which must stay valid until
  // writeTextMenus returns.
  std::optional<FileSink> ansiSink, plainSink;
  TextMenuSinks sinks;
  sinks.ansiCodes = codes;
  // A file that may not be written is never added to the set, so the commit does not touch it.
  if (ansi) sinks.ansi = &ansiSink.emplace(files.add(names.ansi));
  if (plain) sinks.plain = &plainSink.emplace(files.add(names.plain));
  writeTextMenus(sinks, kind, {app.state.MenuScheme, app.state.ItemScheme}, bbsName,
                 app.main.listFor(kind.kind).entries(), [&app] { busyTick(app); });
  files.commit();
}

}  // namespace

void makeTextMenusCommand(App& app) {
  const KindInfo* kind = menuKindToWrite(app);
  if (kind == nullptr) return;
  // Every kind's RIP menu name ends in R, so it has text menu names.
  const std::optional<TextMenuNames> kindNames = textMenuNames(kind->ripFileName);
  const std::string defaultName = kindNames ? kindNames->plain : std::string();
  for (;;) {
    const std::string answer =
        app.op.inputBox(kTextMenusPrompt, kTextMenusTitle, defaultName, InputKind::Path, kNoLengthLimit);
    if (trimTrailingBlanksView(answer).empty()) break;  // cancelled, empty or blanks only
    const TextMenuNames names = textMenuNamesForPlain(textMenuOutputName(answer));
    // The existing-file question of Make Rip, once for both files.
    const std::vector<std::string> writable =
        mayReplaceSet(app, {names.ansi, names.plain}, kMenuOverwriteQuestion, kWarningTitle, app.menusWritten);
    // writable holds the names that may be written: with only the plain name in it, ansi is false,
    // plain is true and the command goes on with one file.
    const auto mayWrite = [&writable](const std::string& name) {
      return std::find(writable.begin(), writable.end(), name) != writable.end();
    };
    const bool ansi = mayWrite(names.ansi);
    const bool plain = mayWrite(names.plain);
    if (!ansi && !plain) break;
    // The && skips the question when no ANSI file will be written; codes is then Ansi, as after a
    // No.
    const ColourCodes codes =
        ansi && app.op.messageBox(kColourCodesQuestion, Buttons::YesNo, Answer::No, kColourCodesTitle) == Answer::Yes
            ? ColourCodes::PcBoard
            : ColourCodes::Ansi;

    const std::string typedName = askBbsName(app, storedBbsName(), kBbsNameLength);
    if (refusedWithoutBbsName(app, typedName)) break;
    try {
      writeFiles(app, *kind, names, ansi, plain, codes, menuBbsName(typedName));
    } catch (const FileError& e) {
      reportMenuWriteError(app, answer, e);
      continue;  // the name prompt again, with the kind's default
    }
    if (ansi) rememberWritten(app.menusWritten, names.ansi);
    if (plain) rememberWritten(app.menusWritten, names.plain);
    // Each file's line, and where it went.
    std::string created;
    if (ansi) created += menuCreatedText(names.ansi);
    // The line break is needed only between two lines: a single file's message has none.
    if (ansi && plain) created += "\r\n";
    if (plain) created += menuCreatedText(names.plain);
    app.op.messageBox(created, Buttons::Ok, Answer::Ok, "");
    app.op.tone(Tone::Click);
    break;
  }
  focusVisibleList(app);
}

}  // namespace talvor
