#pragma once
// The editor window Editfile: the file's name and its text box, full
// screen. Its Save and Exit commands live on the menu bar.
#include <final/final.h>

#include <functional>

#include "app/editor/editor_model.h"
#include "tui/text_box.h"
#include "tui/window.h"

namespace talvor::fc {

class EditorWindow final : public PcWindow {
 public:
  EditorWindow(finalcut::FWidget* parent, EditorWindowModel& model);
  void sync();
  void focusText() {
    activateDialog();
    file_.setFocus();
    redraw();
  }
  // Alt+S and Alt+X: the menu bar's Save and Exit.
  std::function<void()> onSave, onExit;
  // A character the text box refused (one CP437 lacks).
  void setOnRefused(std::function<void()> refused) { file_.onRefused = std::move(refused); }

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;

 private:
  EditorWindowModel& model_;
  TextBox file_;  // created first: it has the focus
  finalcut::FLabel filename_{this};
  finalcut::FLabel label1_{this};
};

}  // namespace talvor::fc
