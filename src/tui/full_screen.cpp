#include "tui/full_screen.h"

#include <final/final.h>

#include <unistd.h>
#include <cstdio>
#include <string>

#include "tui/desktop.h"
#include "tui/key_map.h"
#include "tui/screen_glyphs.h"
#include "tui/signal_watch.h"
#include "tui/terminal_type.h"

namespace talvor::fc {
namespace {

void setScreenColours() {
  // Title bars red with yellow text, the desktop pattern blue, for the whole run.
  auto& theme = finalcut::FWidget::getColorTheme();
  theme->titlebar_active_bg = finalcut::FColor::Red;
  theme->titlebar_active_fg = finalcut::FColor::Yellow;
  theme->titlebar_inactive_bg = finalcut::FColor::Red;
  theme->titlebar_inactive_fg = finalcut::FColor::Yellow;
  theme->term_fg = finalcut::FColor::Blue;
}

}  // namespace

int runFullScreen(char* programName) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("talvor: needs a terminal: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  if (const std::string problem = terminalTypeProblem(); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 2;
  }
  auto& options = finalcut::FStartOptions::getInstance();
  options.terminal_detection = false;  // no answer-back waits at start
  options.terminal_data_request = false;
  // Otherwise the library picks the terminal's line-drawing set or ASCII.
  if (localeIsUtf8()) options.encoding = finalcut::Encoding::UTF8;

  startSignalWatch();
  int rc = 0;
  {
    // The library reads argv itself: it gets only its own switches, never ours.
    char noDetection[] = "--no-terminal-detection";
    char* libraryArgv[] = {programName, noDetection, nullptr};
    int libraryArgc = 2;
    finalcut::FApplication app{libraryArgc, libraryArgv};
    app.initTerminal();
    addEveryHomeAndEnd();
    addAsciiStandIns();
    setScreenColours();
    // Alt keys arrive as Esc and a letter; over a slow link the two can come
    // apart, so wait a little longer before taking an Esc alone.
    finalcut::FKeyboard::setKeypressTimeout(250'000);
    // The library's idle wait sleeps without watching the keyboard (its first
    // select clears the descriptor set the second one reuses), so a key waits
    // out the sleep, and keys that arrive together are handled as one batch: a
    // letter typed right after Alt+F then reaches the list instead of the menu
    // just opened. A short sleep keeps keys prompt and batches rare.
    finalcut::FKeyboard::setReadBlockingTime(15'000);

    Desktop desktop{&app};
    finalcut::FWidget::setMainWidget(&desktop);
    desktop.show();
    installSignalHandlers();
    desktop.startPrograms();
    rc = app.exec();
  }  // the terminal is restored here
  for (const std::string& name : recoveredFiles())
    std::fprintf(stderr, "talvor: unsaved changes were written to %s\n", name.c_str());
  for (const std::string& failure : recoveryFailures())
    std::fprintf(stderr, "talvor: the unsaved changes could not be saved: %s\n", failure.c_str());
  return rc;
}

}  // namespace talvor::fc
