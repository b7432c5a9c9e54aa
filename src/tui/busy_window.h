#pragma once
// The busy window Squig: its message and the arrow box. It only shows what
// the busy model holds; the operator decides when it reaches the screen.
#include <final/final.h>

#include <string>

#include "tui/window.h"

namespace talvor::fc {

class BusyDialog final : public PcWindow {
 public:
  explicit BusyDialog(finalcut::FWidget* parent);
  void setMessage(const std::string& text);
  void setFrame(const std::string& cp437Frame);
  // Puts the current state on the terminal now.
  void flushToScreen();

 protected:
  void draw() override;

 private:
  finalcut::FLabel label1_{this};
  std::string frame_;
};

}  // namespace talvor::fc
