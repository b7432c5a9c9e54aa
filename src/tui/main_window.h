#pragma once
// The main window Talvor: the item lists, the command buttons, the column
// headings, the colour-scheme corner and the menu bar. It draws the main
// window model and hands every button and menu choice to a command.
#include <final/final.h>

#include <array>
#include <functional>
#include <memory>

#include "app/editor/editor_model.h"
#include "app/main_window_model.h"
#include "tui/list_view.h"
#include "tui/window.h"

namespace talvor::fc {

struct MainWindowCommands {
  std::function<void()> description, save, makeRip, insert, remove;
  std::function<void()> undo, redo;  // Ctrl+Z, Ctrl+Y
  std::function<void()> refused;     // a key the window refuses: the refusal tone
  std::function<void()> loadFile, textEditor, exit, config;
  std::function<void()> refreshList, makeTextMenus, previewMenu;
  std::function<void(int)> menuScheme, itemScheme;
  // The editor's menu-bar commands (shown while the editor is open).
  std::function<void()> editorSave, editorExit;
};

class MainWindow final : public PcWindow {
 public:
  MainWindow(finalcut::FWidget* parent, MainWindowModel& model, MainWindowCommands commands);

  // Draws the model again: caption, lists, headings, buttons, labels.
  void sync();
  void focusControl(FocusTarget target);
  // The menu bar shows the editor's Save and Exit instead of the main menus.
  void showEditorMenu(bool editor);

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;

 private:
  void buildMenus();
  ListView* visibleList();
  // The bottom border says that no item starts with sought, until the
  // selection moves, a typed word finds one, or a command has run.
  void sayNotFound(const std::wstring& sought);
  void showKeyHints();
  static void setClipped(finalcut::FLabel& label, const finalcut::FString& text, std::size_t width);

  MainWindowModel& model_;
  MainWindowCommands commands_;
  // Created in tab order.
  ListView de_;
  finalcut::FButton desc_{"&Description", this};
  finalcut::FButton savef_{"&Save", this};
  finalcut::FButton makerip_{"Make &Rip", this};
  finalcut::FButton linsert_{"&Insert", this};
  finalcut::FButton ldelete_{"Dele&te", this};
  ListView de4_;
  finalcut::FLabel label1_{this};
  finalcut::FLabel menucolour_{this};
  finalcut::FLabel itemcolour_{this};
  finalcut::FLabel label2_{this};
  finalcut::FLabel label3_{this};
  finalcut::FLabel label4_{this};

  finalcut::FMenuBar menubar_{this};
  finalcut::FMenu file_{"&File", &menubar_};
  finalcut::FMenuItem loadfile_{"&Load File", &file_};
  finalcut::FMenuItem refresh_{"&Refresh from PCBoard List", &file_};
  finalcut::FMenuItem textmenus_{"&Make Text Menus", &file_};
  finalcut::FMenuItem textedit_{"&Text Editor", &file_};
  finalcut::FMenuItem preview_{"&Preview Menu", &file_};
  finalcut::FMenuItem quit_{"E&xit", &file_};
  finalcut::FMenuItem config_{"&Config", &menubar_};
  // Alt+H: S is the Save button's, C Config's, O every OK's.
  finalcut::FMenu colors_{"Color_Sc&heme", &menubar_};
  finalcut::FMenu menucolor_{"&Menu Color", &colors_};
  finalcut::FMenu itemcolor_{"&Item Color Scheme", &colors_};
  std::vector<std::unique_ptr<finalcut::FMenuItem>> schemeItems_;
  finalcut::FMenuItem saveit_{kEditorSaveCaption, &menubar_};
  finalcut::FMenuItem quitit_{kEditorExitCaption, &menubar_};
  std::string shownCaption_;
  bool editorMenu_ = false;
  bool notFoundShown_ = false;
};

}  // namespace talvor::fc
