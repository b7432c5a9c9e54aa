#include "tui/file_window.h"

#include "app/app.h"
#include "app/windows.h"
#include "tui/character_key.h"
#include "tui/text.h"

namespace talvor::fc {
namespace {

// The file controls sit in a container at row 6, column 1 of the window.
constexpr int kBoxRow = 6;
constexpr int kBoxColumn = 1;

void placeInBox(finalcut::FWidget& w, int row, int column, int height, int width) {
  PcWindow::place(w, kBoxRow + row, kBoxColumn + column, height, width);
}

std::string directoryLine(const DirectoryEntry& e) {
  return std::string(static_cast<std::size_t>(e.depth), ' ') + (e.open ? "\xE2\x96\xBE " : "  ") + e.name;
}

}  // namespace

void DriveList::onKeyPress(finalcut::FKeyEvent* ev) {
  const finalcut::FKey key = ev->key();
  if (key == finalcut::FKey::Escape || key == finalcut::FKey::Escape_mintty) {
    ev->ignore();  // on to the window
    return;
  }
  if (isCharacterKey(key)) {
    ev->accept();
    return;
  }
  finalcut::FComboBox::onKeyPress(ev);
}

void FileTypeOption::onKeyPress(finalcut::FKeyEvent* ev) {
  const bool enter = ev->key() == finalcut::FKey::Enter || ev->key() == finalcut::FKey::Return;
  finalcut::FRadioButton::onKeyPress(ev);  // selects the option
  if (enter && onEnter) {
    ev->accept();
    onEnter();
  }
}

void DriveList::onFocusIn(finalcut::FFocusEvent* ev) {
  finalcut::FWidget::onFocusIn(ev);  // not on to the text field
  showFocus(true);
}

void DriveList::onFocusOut(finalcut::FFocusEvent* ev) {
  showFocus(false);
  // The focus goes to the drop-down list just opened: it stays open.
  if (dropDownShown())
    finalcut::FWidget::onFocusOut(ev);
  else
    finalcut::FComboBox::onFocusOut(ev);
}

void DriveList::hideDropDown() {
  const bool shown = dropDownShown();
  finalcut::FComboBox::hideDropDown();  // which focuses the text field
  if (auto* f = field(); shown && f && f->hasFocus()) {
    setFocus();
    showFocus(true);
  }
}

bool DriveList::dropDownShown() const {
  for (const auto* child : getChildren())
    if (const auto* list = dynamic_cast<const finalcut::FWindow*>(child); list && list->isShown()) return true;
  return false;
}

finalcut::FLineEdit* DriveList::field() {
  for (auto* child : getChildren())
    if (auto* f = dynamic_cast<finalcut::FLineEdit*>(child)) return f;
  return nullptr;
}

void DriveList::showFocus(bool focused) {
  auto* f = field();
  if (!f) return;
  const auto& theme = getColorTheme();
  f->setForegroundColor(focused ? theme->inputfield_active_focus_fg : theme->inputfield_active_fg);
  f->setBackgroundColor(focused ? theme->inputfield_active_focus_bg : theme->inputfield_active_bg);
  f->redraw();
}

FileWindow::FileWindow(finalcut::FWidget* parent, App& app, FileWindowModel& model,
                       std::function<void(std::function<void()>)> run, std::function<void()> load)
    : PcWindow(parent, kFileWindowCaption, 1, 5, 23, 68, 7, 0),
      app_(app),
      model_(model),
      // What the operator typed counts before any handler of the window runs.
      run_([this, run = std::move(run)](std::function<void()> handler) {
        takeTypedName();
        run(std::move(handler));
      }),
      load_(std::move(load)),
      txtOpenFile_(this, false),
      filOpenList_(this, files_),
      dirOpenList_(this, directories_) {
  place(frame1_, 1, 1, 5, 64);
  // The group checks its first option when the later ones join it; the
  // model's option, set before the window opens, must not follow that.
  syncing_ = true;
  static constexpr int kOptionPlace[6][2] = {{0, 1}, {1, 1}, {2, 1}, {0, 31}, {1, 31}, {2, 31}};
  for (int i = 0; i < 6; ++i) {
    options_[static_cast<std::size_t>(i)] =
        std::make_unique<FileTypeOption>(std::string(optionCaption(i + 1)), &frame1_);
    auto& option = *options_[static_cast<std::size_t>(i)];
    option.setGeometry(finalcut::FPoint{kOptionPlace[i][1] + 1, kOptionPlace[i][0] + 1},
                       finalcut::FSize{static_cast<std::size_t>(i == 0 ? 29 : (i < 3 ? 30 : 31)), 1});
    option.addCallback("toggled", [this, i] {
      if (!syncing_ && options_[static_cast<std::size_t>(i)]->isChecked()) model_.selectedOption = i + 1;
    });
    option.onEnter = [this] {
      takeTypedName();
      load_();
    };
  }

  placeInBox(lblOpenFile_, 1, 1, 1, 11);
  placeInBox(txtOpenFile_, 1, 13, 1, 30);  // inside its border (0, 12, 3 x 32)
  txtOpenFile_.setForegroundColor(pcColor(14));
  txtOpenFile_.setBackgroundColor(pcColor(0));
  placeInBox(cmdOpenOK_, 0, 45, 3, 8);
  placeInBox(cmdOpenCancel_, 0, 53, 3, 8);
  cmdOpenOK_.unsetShadow();
  cmdOpenCancel_.unsetShadow();
  placeInBox(drvOpenList_, 4, 1, 1, 17);
  drvOpenList_.unsetEditable();
  drvOpenList_.unsetShadow();
  placeInBox(lblOpenPath_, 4, 20, 1, 41);
  placeInBox(filOpenList_, 5, 1, 8, 17);
  placeInBox(dirOpenList_, 5, 19, 8, 42);
  filOpenList_.setUtf8Entries(true);
  dirOpenList_.setUtf8Entries(true);
  for (auto* l : {&lblOpenFile_, &lblOpenPath_}) {
    l->setBackgroundColor(pcColor(7));
    l->setForegroundColor(pcColor(0));
  }

  drvOpenList_.addCallback("row-changed", [this] {
    if (syncing_) return;
    const std::string chosen = toUtf8(drvOpenList_.getText());
    for (std::size_t i = 0; i < model_.drives.size(); ++i) {
      if (model_.drives[i] != chosen) continue;
      run_([this, i] { model_.driveChange(app_.op, static_cast<int>(i)); });
    }
  });
  dirOpenList_.onSelectionChanged = [this] {
    const int i = directories_.selected();
    run_([this, i] { model_.directoryClick(app_.op, i); });
  };
  dirOpenList_.onEnter = [this] { run_([this] { model_.directoryKey(app_.op, 13); }); };
  // A double click opens the directory too, as in any directory list: with
  // the mouse alone the operator could not go deeper otherwise.
  dirOpenList_.onDoubleClick = [this] { run_([this] { model_.directoryKey(app_.op, 13); }); };
  dirOpenList_.onOtherKey = [this](finalcut::FKey key) {
    run_([this, key] { model_.directoryKey(app_.op, static_cast<int>(key)); });
  };
  filOpenList_.onSelectionChanged = [this] {
    const int i = files_.selected();
    run_([this, i] { model_.fileClick(i); });
  };
  filOpenList_.onDoubleClick = [this] {
    const int i = files_.selected();
    run_([this, i] { model_.fileDoubleClick(app_.op, i); });
  };
  // Other keys do nothing in the file list (they must not reach the
  // window's access keys: an "o" would press OK).
  filOpenList_.onOtherKey = [](finalcut::FKey) {};
  filOpenList_.onEnter = [this] {
    takeTypedName();
    load_();
  };
  onClicked(cmdOpenOK_, [this] {
    takeTypedName();
    load_();
  });
  onClicked(cmdOpenCancel_, [this] { run_([this] { cancelFileWindow(app_); }); });
  onActivate(txtOpenFile_, [this] {
    takeTypedName();
    load_();
  });
  setFooter(L" Tab Next  Enter Open  Esc Cancel ");
  sync();
}

void FileWindow::takeTypedName() {
  // A name put there from the lists keeps its bytes, even those that are not
  // UTF-8 (shown as U+FFFD); only a changed text is read back from the box.
  const finalcut::FString typed = txtOpenFile_.getText();
  if (typed != fromUtf8(model_.txtOpenFile)) model_.txtOpenFile = toUtf8(typed);
}

void FileWindow::focusFirst() {
  activateDialog();
  txtOpenFile_.setFocus();
  redraw();
}

void FileWindow::syncList(ListBox& list, const std::vector<std::string>& entries, int index) {
  list.assign(entries);
  if (index >= 0 && index < static_cast<int>(list.count())) list.select(index);
}

void FileWindow::sync() {
  syncing_ = true;
  setText(fromUtf8(model_.caption));
  for (int i = 0; i < 6; ++i) options_[static_cast<std::size_t>(i)]->setChecked(model_.selectedOption == i + 1);
  frame1_.setEnable(model_.frame1Enabled);
  for (auto& o : options_) o->setEnable(model_.frame1Enabled);
  // Only a new name replaces the box's text: a command of another window
  // leaves what the operator is typing alone.
  if (model_.txtOpenFile != shownName_) {
    // The name the window opens with is selected: typing replaces it.
    const bool opening = !nameShown_;
    shownName_ = model_.txtOpenFile;
    nameShown_ = true;
    if (opening)
      txtOpenFile_.setSelectedText(fromUtf8(shownName_));
    else
      txtOpenFile_.setText(fromUtf8(shownName_));
  }
  lblOpenPath_.setText(fromUtf8(model_.lblOpenPath).left(41));
  drvOpenList_.clear();
  for (const auto& d : model_.drives) drvOpenList_.insert(fromUtf8(d));
  if (model_.driveIndex >= 0) drvOpenList_.setCurrentItem(static_cast<std::size_t>(model_.driveIndex) + 1);
  syncList(files_, model_.files, model_.fileIndex);
  std::vector<std::string> dirs;
  for (const auto& e : model_.directories) dirs.push_back(directoryLine(e));
  syncList(directories_, dirs, model_.directoryIndex);
  filOpenList_.refresh();
  dirOpenList_.refresh();
  syncing_ = false;
  redraw();
}

void FileWindow::draw() {
  PcWindow::draw();
  // The border of the name box (row 0, column 12, 3 x 32 in the container).
  setColor(pcColor(0), pcColor(7));
  const int x = kBoxColumn + 12 + 2;
  const int y = kBoxRow + 0 + 2;
  print() << finalcut::FPoint{x, y} << L'\u250C' << std::wstring(30, L'\u2500') << L'\u2510';
  print() << finalcut::FPoint{x, y + 1} << L'\u2502';
  print() << finalcut::FPoint{x + 31, y + 1} << L'\u2502';
  print() << finalcut::FPoint{x, y + 2} << L'\u2514' << std::wstring(30, L'\u2500') << L'\u2518';
}

void FileWindow::onKeyPress(finalcut::FKeyEvent* ev) {
  if (ev->key() == finalcut::FKey::Escape || ev->key() == finalcut::FKey::Escape_mintty) {
    ev->accept();
    cmdOpenCancel_.setFocus();
    run_([this] { cancelFileWindow(app_); });
    return;
  }
  PcWindow::onKeyPress(ev);
}

}  // namespace talvor::fc
