#pragma once
// The file selection window pcbfile: it draws the file window model and
// hands each event to its handler or to the load command.
#include <final/final.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/list/file_window_model.h"
#include "tui/input_box.h"
#include "tui/list_view.h"
#include "tui/window.h"
#include "widgets/list_box.h"

namespace talvor {
struct App;
}

namespace talvor::fc {

// The drive list. Esc is left to the window (its Cancel), and letters do
// nothing here rather than reach the window's access keys. It keeps the
// focus itself: FINAL CUT 0.9.1 hands it on to the box's text field, where
// Up and Down move the focus to the next control instead of the selection.
class DriveList final : public finalcut::FComboBox {
 public:
  using finalcut::FComboBox::FComboBox;

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onFocusIn(finalcut::FFocusEvent* ev) override;
  void onFocusOut(finalcut::FFocusEvent* ev) override;
  void hideDropDown() override;

 private:
  bool dropDownShown() const;
  // The box's text field (a child the library makes).
  finalcut::FLineEdit* field();
  // The text field in the colours of a focused field, or of a field.
  void showFocus(bool focused);
};

// A File Type option. Enter selects it and opens the file, as Enter does in
// the rest of the window (the library's option would only select itself).
class FileTypeOption final : public finalcut::FRadioButton {
 public:
  using finalcut::FRadioButton::FRadioButton;
  std::function<void()> onEnter;

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;
};

class FileWindow final : public PcWindow {
 public:
  // run(handler) runs a handler of the model, then the application shows
  // what changed; load runs the load command.
  FileWindow(finalcut::FWidget* parent, App& app, FileWindowModel& model,
             std::function<void(std::function<void()>)> run, std::function<void()> load);

  void sync();
  void focusFirst();

 protected:
  void draw() override;
  void onKeyPress(finalcut::FKeyEvent* ev) override;

 private:
  void takeTypedName();
  void syncList(ListBox& list, const std::vector<std::string>& entries, int index);

  App& app_;
  FileWindowModel& model_;
  std::function<void(std::function<void()>)> run_;
  std::function<void()> load_;
  bool syncing_ = false;
  std::string shownName_;   // the model's name as last put into the box
  bool nameShown_ = false;  // false until the box got its first name

  // Created in tab order.
  finalcut::FButtonGroup frame1_{"File Type", this};
  std::array<std::unique_ptr<FileTypeOption>, 6> options_;
  AnswerLineEdit txtOpenFile_;
  DriveList drvOpenList_{this};
  ListBox files_{false};
  ListBox directories_{false};
  ListView filOpenList_;
  ListView dirOpenList_;
  finalcut::FButton cmdOpenOK_{"&OK", this};
  finalcut::FButton cmdOpenCancel_{"&Cancel", this};
  finalcut::FLabel lblOpenFile_{"File Name:", this};
  finalcut::FLabel lblOpenPath_{this};
};

}  // namespace talvor::fc
