#include "tui/desktop.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <utility>

#include "app/editor/editor_commands.h"
#include "app/list/convfile_commands.h"
#include "app/list/item_commands.h"
#include "app/list/load_command.h"
#include "app/list/refresh_command.h"
#include "app/list/undo_commands.h"
#include "app/menus/make_rip.h"
#include "app/menus/make_text_menus.h"
#include "app/menus/menu_preview.h"
#include "app/recovery.h"
#include "app/shell_commands.h"
#include "app/windows.h"
#include "base/atomic_file_writer.h"
#include "base/file_errors.h"
#include "cli/library_notice.h"
#include "tui/screen_glyphs.h"
#include "tui/signal_watch.h"
#include "tui/text.h"

namespace talvor::fc {
namespace {

std::vector<std::string> gRecoveredFiles;
std::vector<std::string> gRecoveryFailures;

constexpr int kWatchIntervalMs = 50;
constexpr const char* kTooSmallText = "Talvor needs at least 80 x 25.";
constexpr std::size_t kTooSmallWidth = 44;
// Ticks between copies of the unsaved work for the watchdog
// (tui/signal_watch.h): at most this much typing is lost when the loop is stuck.
constexpr int kWorkCopyTicks = 20;

// The terminal's size as the kernel has it (columns, rows), or nothing
// when it cannot be told.
std::optional<std::pair<int, int>> kernelTerminalSize() {
  struct winsize size = {};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return std::nullopt;
  return std::pair<int, int>{size.ws_col, size.ws_row};
}

// True also when the size cannot be told.
bool terminalLargerThanOneCell() {
  const auto size = kernelTerminalSize();
  return !size || size->first > 1 || size->second > 1;
}

bool terminalSmallerThanTheScreen() {
  const auto size = kernelTerminalSize();
  return size && (size->first < 80 || size->second < 25);
}

}  // namespace

const std::vector<std::string>& recoveredFiles() { return gRecoveredFiles; }
const std::vector<std::string>& recoveryFailures() { return gRecoveryFailures; }

Desktop::Desktop(finalcut::FWidget* parent) : finalcut::FWidget{parent}, operator_(this), app_(operator_) {
  operator_.onFocus = [this](FocusTarget t) { focus(t); };
}

Desktop::~Desktop() = default;

void Desktop::startPrograms() {
  adjustSize();
  addTimer(kWatchIntervalMs);
  showAbout();
}

void Desktop::showAbout() {
  about_ = std::make_unique<AboutWindow>(this);
  about_->onOk = [this] {
    aboutOk(app_);
    about_->hide();
    // Deleted by the next timer tick, once this handler has returned.
    closed_.push_back(std::move(about_));
    openMainWindow();
  };
  // FINAL CUT's notice below the box's own lines, as its licence asks.
  about_->onInfo = [this] { aboutInfo(app_, finalCutAboutNotice()); };
  app_.op.tone(Tone::StartSweep);
  about_->focusOk();
  about_->show();
}

void Desktop::openMainWindow() {
  MainWindowCommands c;
  c.description = [this] { run([this] { descriptionCommand(app_); }); };
  c.save = [this] { run([this] { saveCommand(app_); }); };
  c.makeRip = [this] { run([this] { makeRipCommand(app_); }); };
  c.insert = [this] { run([this] { insertCommand(app_); }); };
  c.remove = [this] { run([this] { deleteCommand(app_); }); };
  c.undo = [this] { run([this] { undoCommand(app_); }); };
  c.redo = [this] { run([this] { redoCommand(app_); }); };
  c.refused = [this] { operator_.keyRefused(); };
  c.editorSave = [this] { run([this] { editorSave(app_); }); };
  c.editorExit = [this] { run([this] { editorExit(app_); }); };
  c.loadFile = [this] { run([this] { loadFileCommand(app_); }); };
  c.textEditor = [this] { run([this] { textEditorCommand(app_); }); };
  c.refreshList = [this] { run([this] { refreshListCommand(app_); }); };
  c.makeTextMenus = [this] { run([this] { makeTextMenusCommand(app_); }); };
  c.previewMenu = [this] {
    // Its key reaches here from every window and box. A box runs inside the
    // command that opened it: no other command may start under it.
    if (getModalDialogCounter() == 0 && previewMenuCommand(app_)) afterCommand();
  };
  c.exit = [this] { run([this] { exitCommand(app_); }); };
  c.config = [this] { run([this] { configCommand(app_); }); };
  c.menuScheme = [this](int n) { run([this, n] { chooseMenuScheme(app_, n); }); };
  c.itemScheme = [this](int n) { run([this, n] { chooseItemScheme(app_, n); }); };
  main_ = std::make_unique<MainWindow>(this, app_.main, std::move(c));
  main_->show();
  main_->focusControl(app_.main.focus);
}

void Desktop::showPreview() {
  preview_ = std::make_unique<PreviewWindow>(this, *app_.preview);
  preview_->run();  // modal: returns once Esc has closed it
  preview_.reset();
  closeWindow(app_, WindowKind::Preview);
  if (!main_) return;
  // The keys go back to the main window (the focus itself follows the model).
  finalcut::FWindow::setActiveWindow(main_.get());
  main_->redraw();
}

void Desktop::afterCommand() {
  if (app_.quitRequested) {
    ended_ = true;
    finalcut::FApplication::exit(0);
    return;
  }
  keepUnsavedWork(unsavedWork(app_));
  syncWindows();
}

void Desktop::focus(FocusTarget target) {
  switch (target) {
    case FocusTarget::FileWindow:
      if (fileWindow_) fileWindow_->focusFirst();
      break;
    case FocusTarget::Editor:
      if (editor_) editor_->focusText();
      break;
    default:
      if (main_) main_->focusControl(target);
  }
}

void Desktop::syncWindows() {
  const WindowStack& open = app_.windows;
  if (open.isOpen(WindowKind::Preview) && !preview_ && app_.preview) showPreview();
  if (open.isOpen(WindowKind::FileWindow) && !fileWindow_) {
    fileWindow_ = std::make_unique<FileWindow>(
        this, app_, app_.fileWindow, [this](const std::function<void()>& handler) { run(handler); },
        [this] { run([this] { loadCommand(app_); }); });
    fileWindow_->show();
    fileWindow_->focusFirst();
  } else if (!open.isOpen(WindowKind::FileWindow) && fileWindow_) {
    fileWindow_->hide();
    closed_.push_back(std::move(fileWindow_));
  }
  if (open.isOpen(WindowKind::Editor) && !editor_) {
    editor_ = std::make_unique<EditorWindow>(this, app_.editor);
    editor_->onSave = [this] { run([this] { editorSave(app_); }); };
    editor_->onExit = [this] { run([this] { editorExit(app_); }); };
    editor_->setOnRefused([this] { operator_.keyRefused(); });
    if (main_) main_->showEditorMenu(true);
    editor_->show();
    editor_->focusText();
  } else if (!open.isOpen(WindowKind::Editor) && editor_) {
    editor_->hide();
    closed_.push_back(std::move(editor_));
    if (main_) main_->showEditorMenu(false);
  }
  if (fileWindow_) fileWindow_->sync();
  if (editor_) editor_->sync();
  if (main_) main_->sync();
  // The keys go back to the window on top: a menu command (Config while
  // the file window is open, say) must not leave them on its menu entry.
  auto* focused = finalcut::FWidget::getFocusWidget();
  auto* focusedWindow = focused ? finalcut::FWindow::getWindowWidget(focused) : nullptr;
  const std::optional<OpenWindow> top = open.top();
  if (top && top->kind == WindowKind::Editor) {
    if (focusedWindow != editor_.get()) editor_->focusText();
  } else if (top && top->kind == WindowKind::FileWindow) {
    if (focusedWindow != fileWindow_.get()) fileWindow_->focusFirst();
  } else if (main_) {
    main_->focusControl(app_.main.focus);
  }
}

void Desktop::endBySignal(int sig) {
  if (ended_) return;
  ended_ = true;
  if (!claimEnding()) return;  // the watchdog is saving and ending the program
  // A dropped connection, a shutdown or an interrupt must not lose typed
  // descriptions or text.
  for (const RecoveryCopy& copy : unsavedWork(app_)) {
    try {
      gRecoveredFiles.push_back(writeRecoveryCopy(copy));
    } catch (const FileError& e) {
      gRecoveryFailures.push_back(e.description());
    }
  }
  endingSaved();
  finalcut::FApplication::exit(128 + sig);
}

void Desktop::checkTerminalSize() {
  const bool small = getDesktopWidth() < 80 || getDesktopHeight() < 25;
  if (small && !tooSmall_) {
    tooSmall_ = std::make_unique<finalcut::FDialog>(this);
    tooSmall_->setText("Talvor");
    // Its own size whatever the terminal's: the terminal shows what fits.
    // A box as narrow as the terminal (down to 1 column) has no room for
    // its frame, title or text.
    tooSmall_->setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{kTooSmallWidth, 4});
    auto* label = new finalcut::FLabel{kTooSmallText, tooSmall_.get()};
    label->setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{kTooSmallWidth - 4, 1});
    tooSmall_->setAlwaysOnTop();
    tooSmall_->show();
  } else if (!small && tooSmall_) {
    tooSmall_->hide();
    tooSmall_.reset();
    repaintWholeScreen();
    wholeRepaintDue_ = false;
  } else if (!small && wholeRepaintDue_ && !resizePending_ && !terminalSmallerThanTheScreen()) {
    // Back from a size the library never took (one cell): the terminal
    // kept nothing of the screen, the library still holds it as drawn.
    repaintWholeScreen();
    wholeRepaintDue_ = false;
  }
}

void Desktop::repaintWholeScreen() {
  // Clearing the desktop's area clears the terminal, and the library's
  // record of what the terminal shows with it: FINAL CUT 0.9.1 writes only
  // the cells that differ from that record, so every cell drawn next is
  // written. Then every window again, and the desktop beneath them: 0.9.1
  // empties the windows when the terminal changes size, and the root's
  // redraw, which draws them, clears the desktop. The library clears the
  // terminal only with plain attributes where erasing does not take the
  // background colour (tmux), and records nothing otherwise.
  setNormal();
  clearArea(getVirtualDesktop(), L' ');
  getRootWidget()->redraw();
  redraw();
}

void Desktop::adjustSize() {
  // The whole screen below the menu bar, whatever the terminal's size.
  if (auto* root = getRootWidget(); root && root != this)
    setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{root->getClientWidth(), root->getClientHeight()}, false);
  finalcut::FWidget::adjustSize();
}

void Desktop::draw() {
  // The desktop pattern, in the desktop colours (its foreground set blue at start).
  const auto& theme = getColorTheme();
  setColor(theme->term_fg, theme->term_bg);
  const std::wstring row(getWidth(), desktopPattern());
  for (int y = 1; y <= static_cast<int>(getHeight()); ++y) print() << finalcut::FPoint{1, y} << row;
}

void Desktop::onTimer(finalcut::FTimerEvent*) {
  closed_.clear();
  if (const int sig = endingSignal(); sig != 0) endBySignal(sig);
  // The size changed: the library asks the terminal for it in its loop.
  // A terminal of one cell is left to the library only once it has grown
  // (until then the library keeps drawing the size before, which the
  // terminal cuts): FINAL CUT 0.8.0 resizing its screen to 1 x 1 corrupts
  // its heap and aborts the program.
  if (takeResize()) {
    resizePending_ = true;
    // Whatever it showed, a terminal smaller than the screen lost some of it.
    if (terminalSmallerThanTheScreen()) wholeRepaintDue_ = true;
  }
  if (resizePending_ && terminalLargerThanOneCell()) {
    finalcut::FTermData::getInstance().setTermResized(true);
    resizePending_ = false;
  }
  if (++ticks_ % kWorkCopyTicks == 0) keepUnsavedWork(unsavedWork(app_));
  checkTerminalSize();
}

}  // namespace talvor::fc
