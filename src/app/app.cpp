/*
 * Focus changes are recorded in the model before the operator hears of them; error reports go on
 * to app.op.
 */
#include "app/app.h"

#include "app/error_box.h"

namespace talvor {

void giveFocus(App& app, FocusTarget target) {
  app.main.focus = target;
  app.op.focus(target);
}

void focusVisibleList(App& app) { giveFocus(app, MainWindowModel::focusFor(app.state.FileType)); }

void reportError(App& app, const std::string& description, const std::string& where) {
  reportError(app.op, description, where);
}

}  // namespace talvor
