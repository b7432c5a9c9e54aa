/*
 * Declares the start window, which owns its labels and two buttons and reports clicks through
 * callbacks that may be set or replaced after construction.
 */
#pragma once
// The About window Talvor1, shown at start.
#include <final/final.h>

#include <functional>
#include <memory>
#include <vector>

#include "tui/window.h"

namespace talvor::fc {

class AboutWindow final : public PcWindow {
 public:
  explicit AboutWindow(finalcut::FWidget* parent);
  std::function<void()> onOk;
  std::function<void()> onInfo;
  void focusOk() { okay_.setFocus(); }

 private:
  std::vector<std::unique_ptr<finalcut::FLabel>> labels_;
  finalcut::FButton okay_{"&OK", this};
  finalcut::FButton info_{"&Info", this};
};

}  // namespace talvor::fc
