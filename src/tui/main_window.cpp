#include "tui/main_window.h"

#include "rip/schemes.h"
#include "tui/character_key.h"
#include "tui/text.h"

namespace talvor::fc {
namespace {

// The menu list's remove() cuts an item loose from its bar and insert() does
// not tie it back, so its Alt key would stop working. The bar is set again
// through the item's own (protected) setter.
struct MenuItemAccess : finalcut::FMenuItem {
  static void tieToBar(finalcut::FMenuItem* item, finalcut::FWidget* bar) {
    (item->*(&MenuItemAccess::setSuperMenu))(bar);
  }
};

// The keys of the window, in its bottom border: the buttons' Alt keys,
// undo and redo, the preview and the menu bar (76 columns fit).
constexpr const wchar_t* kKeyHints = L" Alt+D Desc,S Save,R Rip,I Ins,T Del  ^Z Undo ^Y Redo  F5 Preview  F10 Menu ";

void styleLabel(finalcut::FLabel& label, int fg) {
  label.setBackgroundColor(pcColor(7));
  label.setForegroundColor(pcColor(fg));
}

}  // namespace

MainWindow::MainWindow(finalcut::FWidget* parent, MainWindowModel& model, MainWindowCommands commands)
    : PcWindow(parent, kMainTitle, 1, 0, 24, 80, 7, 0),
      model_(model),
      commands_(std::move(commands)),
      de_(this, model.de),
      de4_(this, model.de4) {
  place(de_, 1, 1, 18, 76);
  place(de4_, 1, 1, 18, 76);
  place(desc_, 19, 1, 3, 15);
  place(savef_, 19, 17, 3, 10);
  place(makerip_, 19, 28, 3, 10);
  place(linsert_, 19, 39, 3, 10);
  place(ldelete_, 19, 50, 3, 10);
  place(label1_, 0, 3, 1, 74);
  place(menucolour_, 20, 68, 1, 9);
  place(itemcolour_, 21, 68, 1, 9);
  place(label2_, 20, 62, 1, 5);
  place(label3_, 21, 62, 1, 5);
  place(label4_, 19, 62, 1, 14);
  for (auto* b : {&desc_, &savef_, &makerip_, &linsert_, &ldelete_}) b->unsetShadow();
  for (auto* l : {&label1_, &menucolour_, &itemcolour_, &label2_, &label3_}) styleLabel(*l, 0);
  styleLabel(label4_, 1);
  // Only as much of a label as fits its width shows: "Menu" and "Item".
  setClipped(label2_, "Menu Color", 5);
  setClipped(label3_, "Item Color", 5);
  setClipped(label4_, "Color Schemes", 14);

  onClicked(desc_, [this] { commands_.description(); });
  onClicked(savef_, [this] { commands_.save(); });
  onClicked(makerip_, [this] { commands_.makeRip(); });
  onClicked(linsert_, [this] { commands_.insert(); });
  onClicked(ldelete_, [this] { commands_.remove(); });
  // Enter or a double click on an entry describes it.
  for (ListView* list : {&de_, &de4_}) {
    list->onEnter = [this] { commands_.description(); };
    list->onDoubleClick = [this] { commands_.description(); };
    // A word that fits no item must be seen and heard: the next Description
    // would otherwise describe the item still selected.
    list->onNotFound = [this](const std::wstring& sought) { sayNotFound(sought); };
    list->onFound = [this] { showKeyHints(); };
    list->onSelectionChanged = [this] { showKeyHints(); };
  }
  setFooter(kKeyHints);
  buildMenus();
  sync();
}

void MainWindow::buildMenus() {
  onClicked(loadfile_, [this] { commands_.loadFile(); });
  onClicked(textedit_, [this] { commands_.textEditor(); });
  onClicked(refresh_, [this] { commands_.refreshList(); });
  onClicked(textmenus_, [this] { commands_.makeTextMenus(); });
  onClicked(preview_, [this] { commands_.previewMenu(); });
  preview_.addAccelerator(finalcut::FKey::F5);  // shown in the entry
  onClicked(quit_, [this] { commands_.exit(); });
  onClicked(config_, [this] { commands_.config(); });
  onClicked(saveit_, [this] { commands_.editorSave(); });
  onClicked(quitit_, [this] { commands_.editorExit(); });
  menubar_.remove(&saveit_);
  menubar_.remove(&quitit_);
  // The number in brackets is each entry's access key (shown underlined, the
  // caption reads the same).
  for (int i = 0; i <= kHighestMenuScheme; ++i) {
    auto item = std::make_unique<finalcut::FMenuItem>(std::string(menuScheme(i).caption), &menucolor_);
    onClicked(*item, [this, i] { commands_.menuScheme(i); });
    schemeItems_.push_back(std::move(item));
  }
  for (int i = 0; i <= kHighestItemScheme; ++i) {
    auto item = std::make_unique<finalcut::FMenuItem>(std::string(itemScheme(i).caption), &itemcolor_);
    onClicked(*item, [this, i] { commands_.itemScheme(i); });
    schemeItems_.push_back(std::move(item));
  }
}

void MainWindow::sayNotFound(const std::wstring& sought) {
  if (commands_.refused) commands_.refused();
  setFooter(L" No item starts with " + sought + L" ");
  notFoundShown_ = true;
}

void MainWindow::showKeyHints() {
  if (!notFoundShown_) return;
  notFoundShown_ = false;
  setFooter(kKeyHints);
}

void MainWindow::setClipped(finalcut::FLabel& label, const finalcut::FString& text, std::size_t width) {
  label.setText(text.left(width));
}

void MainWindow::sync() {
  if (model_.caption != shownCaption_) {
    shownCaption_ = model_.caption;
    setText(fromUtf8(model_.caption));
  }
  setClipped(label1_, fromCp437(model_.label1Caption), 74);
  label1_.setForegroundColor(pcColor(model_.label1Color));
  setClipped(menucolour_, fromUtf8(model_.menucolour), 9);
  setClipped(itemcolour_, fromUtf8(model_.itemcolour), 9);
  linsert_.setEnable(model_.linsertEnabled);
  ldelete_.setEnable(model_.ldeleteEnabled);
  refresh_.setEnable(model_.refreshEnabled);
  if (model_.de.visible)
    de_.show();
  else
    de_.hide();
  if (model_.de4.visible)
    de4_.show();
  else
    de4_.hide();
  de_.refresh();
  de4_.refresh();
  showKeyHints();
  redraw();
}

ListView* MainWindow::visibleList() {
  if (de_.isShown()) return &de_;
  if (de4_.isShown()) return &de4_;
  return nullptr;
}

void MainWindow::focusControl(FocusTarget target) {
  if (target == FocusTarget::De && de_.isShown())
    de_.setFocus();
  else if (target == FocusTarget::De4 && de4_.isShown())
    de4_.setFocus();
  else if (target == FocusTarget::MainWindow) {
    // The window's keys go to its visible list, ready for Description.
    activateDialog();
    if (de_.isShown())
      de_.setFocus();
    else if (de4_.isShown())
      de4_.setFocus();
  }
  redraw();
}

void MainWindow::showEditorMenu(bool editor) {
  // The menu bar draws every item in its list, shown or not: swap the lists.
  if (editor == editorMenu_) return;
  editorMenu_ = editor;
  const std::initializer_list<finalcut::FMenuItem*> mainItems = {file_.getItem(), &config_, colors_.getItem()};
  const std::initializer_list<finalcut::FMenuItem*> editorItems = {&saveit_, &quitit_};
  for (auto* item : editor ? mainItems : editorItems) menubar_.remove(item);
  for (auto* item : editor ? editorItems : mainItems) {
    menubar_.insert(item);
    MenuItemAccess::tieToBar(item, &menubar_);
  }
  menubar_.redraw();
}

void MainWindow::onKeyPress(finalcut::FKeyEvent* ev) {
  // Esc would close a dialog: the main window ends only by Exit.
  if (ev->key() == finalcut::FKey::Escape || ev->key() == finalcut::FKey::Escape_mintty) {
    ev->accept();
    return;
  }
  // A letter typed on a focused button would reach the buttons' access
  // keys ("t" deletes): it finds an entry in the list instead, which takes
  // the focus. The buttons answer Alt and their letter.
  if (isCharacterKey(ev->key())) {
    ev->accept();
    if (ListView* list = visibleList()) {
      list->setFocus();
      redraw();
      list->findTyped(ev->key());
    }
    return;
  }
  if (ev->key() == finalcut::FKey::Ctrl_z || ev->key() == finalcut::FKey::Ctrl_y) {
    ev->accept();
    if (ev->key() == finalcut::FKey::Ctrl_z)
      commands_.undo();
    else
      commands_.redo();
    return;
  }
  PcWindow::onKeyPress(ev);
}

}  // namespace talvor::fc
