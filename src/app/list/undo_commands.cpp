/*
 * Runs undo and redo through one shared step that sounds the tone, updates UnsavedChanges and
 * returns the focus.
 */
#include "app/list/undo_commands.h"

#include "app/app.h"

namespace talvor {
namespace {

enum class Direction { Back, Forward };

void step(App& app, Direction direction) {
  ListBox& list = app.main.listFor(app.state.FileType);
  // The FileType test comes first, so with no list loaded the history isn't touched.
  const bool done =
      app.state.FileType != kNone && (direction == Direction::Back ? app.history.undo(list) : app.history.redo(list));
  if (!done) {
    app.op.tone(Tone::Cancelled);
    focusVisibleList(app);
    return;
  }
  app.op.tone(Tone::Click);
  // Undoing past a save counts as unsaved too, until a redo returns to it.
  app.state.UnsavedChanges = app.history.atSavedState() ? 0 : 1;
  focusVisibleList(app);
}

}  // namespace

void undoCommand(App& app) { step(app, Direction::Back); }

void redoCommand(App& app) { step(app, Direction::Forward); }

void listLoaded(App& app) {
  app.history.clear();
  ListBox& list = app.main.listFor(app.state.FileType);
  list.select(list.count() > 0 ? 0 : -1);
}

}  // namespace talvor
