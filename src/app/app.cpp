/*
 * Moves the focus and reports errors for the commands; the model's focus and the operator's are
 * set in one place, so that the two agree.
 */
#include "app/app.h"

namespace talvor {

void giveFocus(App& app, FocusTarget target) {
  app.main.focus = target;
  app.op.focus(target);
}

void focusVisibleList(App& app) { giveFocus(app, MainWindowModel::focusFor(app.state.FileType)); }

void reportError(App& app, const std::string& description, const std::string& where) {
  std::string text = "Error!!!  " + description;
  if (!where.empty()) text += "\r\n" + where;
  app.op.tone(Tone::Warning);
  app.op.messageBox(text, Buttons::Ok, Answer::Ok, "");
  app.op.tone(Tone::Click);
}

}  // namespace talvor
