#pragma once
// A modal message box in the program's own look: any number of lines
// (CR LF breaks), OK or Yes/No. The default button has the focus, so Enter
// answers with it; Esc answers No (or OK); Tab and the arrow keys move
// between the buttons. Keys typed before the box showed are not its answer:
// they are dropped.
#include <final/final.h>

#include <memory>
#include <string>
#include <vector>

#include "tui/window.h"
#include "widgets/operator.h"

namespace talvor::fc {

class MessageDialog final : public PcWindow {
 public:
  MessageDialog(finalcut::FWidget* parent, const std::string& messageUtf8, Buttons buttons, Answer defaultButton,
                const std::string& titleUtf8);
  Answer run();
  // True for a key typed before the box was on the screen (it is dropped).
  bool typedAhead();

 private:
  void onShow(finalcut::FShowEvent* ev) override;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void answer(Answer a);
  void moveFocus(int step);

  std::vector<std::unique_ptr<finalcut::FLabel>> lines_;
  std::vector<std::unique_ptr<finalcut::FButton>> buttons_;
  std::vector<Answer> answers_;
  Answer defaultButton_;
  Answer result_;
  bool droppingTypedAhead_ = false;
};

}  // namespace talvor::fc
