#pragma once
// The program on the terminal: the windows, the operator, the state, and
// the glue that runs a command and then shows what it changed.
#include <final/final.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "tui/about_window.h"
#include "tui/editor_window.h"
#include "tui/file_window.h"
#include "tui/main_window.h"
#include "tui/preview_window.h"
#include "tui/terminal_operator.h"

namespace talvor::fc {

// The desktop: the application's one child and every window's parent. It
// also watches for ending signals and for a terminal that is too small.
class Desktop final : public finalcut::FWidget {
 public:
  explicit Desktop(finalcut::FWidget* parent);
  ~Desktop() override;
  void startPrograms();

 private:
  void onTimer(finalcut::FTimerEvent*) override;
  void draw() override;
  void adjustSize() override;
  void showAbout();
  void openMainWindow();
  void afterCommand();
  // Makes the windows match app_.windows: opens and closes them, then
  // gives the keys to the one on top.
  void syncWindows();
  void showPreview();
  void focus(FocusTarget target);
  template <typename Command>
  void run(Command&& command) {
    command();
    afterCommand();
  }
  void checkTerminalSize();
  // Clears the terminal and draws every cell of the screen again.
  void repaintWholeScreen();
  void endBySignal(int sig);

  TerminalOperator operator_;
  App app_;
  std::unique_ptr<AboutWindow> about_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<FileWindow> fileWindow_;
  std::unique_ptr<EditorWindow> editor_;
  std::unique_ptr<PreviewWindow> preview_;
  // Windows closed by their own handlers; deleted once those have returned.
  std::vector<std::unique_ptr<finalcut::FWidget>> closed_;
  std::unique_ptr<finalcut::FDialog> tooSmall_;
  bool ended_ = false;
  unsigned ticks_ = 0;
  bool resizePending_ = false;    // a SIGWINCH not yet passed on to the library
  bool wholeRepaintDue_ = false;  // the terminal was smaller than the screen since the last repaint
};

// The files that kept unsaved work when a signal ended the program, and
// why some work could not be kept.
const std::vector<std::string>& recoveredFiles();
const std::vector<std::string>& recoveryFailures();

}  // namespace talvor::fc
