/*
 * Lays out the editor window over a model it only refers to, copies the model's state to the
 * screen in sync(), and turns Esc, Alt+S and Alt+X into the owner's onExit and onSave callbacks.
 */
#include "tui/editor_window.h"

#include "tui/text.h"

namespace talvor::fc {

EditorWindow::EditorWindow(finalcut::FWidget* parent, EditorWindowModel& model)
    : PcWindow(parent, kEditorTitle, 1, 0, 24, 80, 7, 0), model_(model), file_(this, model.file) {
  place(label1_, 0, 17, 1, 11);
  place(filename_, 0, 28, 1, 41);
  place(file_, 1, 0, 21, 78);
  file_.setColors(1, 15);
  label1_.setText(kEditorLabel1);
  for (auto* l : {&label1_, &filename_}) l->setBackgroundColor(pcColor(7));
  label1_.setForegroundColor(pcColor(0));
  filename_.setForegroundColor(pcColor(4));
  setFooter(L" Alt+S Save  Alt+X Exit  F10 Menu ");
  sync();
}

void EditorWindow::sync() {
  // Cut to the 41 columns the constructor gives this label, so a longer name loses its end.
  filename_.setText(fromUtf8(model_.Filename).left(41));
  file_.refresh();
  redraw();
}

void EditorWindow::onKeyPress(finalcut::FKeyEvent* ev) {
  // Esc leaves the editor as every other window is left, through its Exit
  // command (which asks about unsaved changes), never past it.
  if (ev->key() == finalcut::FKey::Escape || ev->key() == finalcut::FKey::Escape_mintty) {
    // Accepted even with no onExit set, so Esc stops here; Alt+S and Alt+X without a callback go
    // on to PcWindow.
    ev->accept();
    if (onExit) onExit();
    return;
  }
  if (ev->key() == finalcut::FKey::Meta_s && onSave) {
    ev->accept();
    onSave();
    return;
  }
  if (ev->key() == finalcut::FKey::Meta_x && onExit) {
    ev->accept();
    onExit();
    return;
  }
  PcWindow::onKeyPress(ev);
}

}  // namespace talvor::fc
