/*
 * Gives the commands that write menus their opening checks and their messages. A null kind or a
 * true refusal tells the caller to stop, and the operator has by then had the message or the focus
 * change that goes with it. Failed writes are only worded here; asking again is left to the
 * caller.
 */
#include "app/menus/menu_files.h"

#include "app/app.h"
#include "base/file_errors.h"
#include "base/text_helpers.h"
#include "base/written_path.h"
#include "rip/rip_menu.h"

namespace talvor {

const KindInfo* menuKindToWrite(App& app) {
  app.op.tone(Tone::Click);
  const KindInfo* kind = kindInfo(app.state.FileType);
  if (kind == nullptr) {
    giveFocus(app, FocusTarget::De);
    return nullptr;
  }
  // kind is not null here, so a refusal can only mean that no entry has a description.
  return refusedWithoutDescriptions(app, kind) ? nullptr : kind;
}

void reportMenuWriteError(App& app, std::string_view answer, const FileError& e) {
  if (!isNameError(e)) {
    reportError(app, e.description(), e.where());
    return;
  }
  app.op.tone(Tone::Warning);
  app.op.messageBox(trimTrailingBlanks(answer) + " Is invalid Path/File Name", Buttons::Ok, Answer::Ok, "");
  app.op.tone(Tone::Click);
}

std::string menuCreatedText(const std::string& name) { return withWrittenPath(name, "Created "); }

std::string askBbsName(App& app, const std::string& stored, std::size_t limit) {
  return app.op.inputBox("Enter the Name of your BBS", "BBS Name", stored, InputKind::Text, limit);
}

bool refusedWithoutBbsName(App& app, const std::string& typedName) {
  if (!typedName.empty()) return false;
  app.op.tone(Tone::Warning);
  app.op.messageBox("No BBS Name entered. Enter the Name of your BBS to make the menu", Buttons::Ok, Answer::Ok, "");
  app.op.tone(Tone::Click);
  return true;
}

bool refusedWithoutDescriptions(App& app, const KindInfo* kind) {
  // The null test has to come first, since the rest dereferences kind; a null kind falls through
  // to the same message.
  if (kind != nullptr && hasDescriptions(*kind, app.main.listFor(kind->kind).entries())) return false;
  app.op.tone(Tone::Warning);
  app.op.messageBox("No Descriptions entered. Enter a description(s) to continue", Buttons::Ok, Answer::Ok, "");
  app.op.tone(Tone::Click);
  return true;
}

}  // namespace talvor
