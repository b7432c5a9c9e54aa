#pragma once
// A modal input box: prompt, a text field holding the default answer
// selected (typing replaces it), OK and Cancel. Enter confirms, Esc and
// Alt+C cancel, full field or not. A field with a most length takes no
// more and says so in the border.
#include <final/final.h>

#include <functional>
#include <string>

#include "tui/window.h"
#include "widgets/field_selection.h"
#include "widgets/operator.h"

namespace talvor::fc {

class AnswerLineEdit;

// The selected part of a field's text, drawn over the field in the
// selection's colours: the line edit draws its whole text in one colour.
// It covers the field and takes no clicks, which reach the field beneath.
class SelectionMark : public finalcut::FWidget {
 public:
  explicit SelectionMark(AnswerLineEdit* field);

 protected:
  void draw() override;

 private:
  AnswerLineEdit* field_;
};

// A line edit whose text, or a part of it, can be "selected" (shown
// highlighted) so that the first character typed replaces it; the keys and
// the focus select and clear as widgets/field_selection.h says, in every box of the program
// (the input boxes and the file window's name). For CP437 text it refuses every
// character CP437 lacks or whose code is below 32, and a full field refuses
// every character; onRefused sounds the refusal. Keys it has no use for
// (Esc, Alt and function keys) go on to its window, full or not.
class AnswerLineEdit : public finalcut::FLineEdit {
 public:
  AnswerLineEdit(finalcut::FWidget* parent, bool cp437Only);
  void setSelectedText(const finalcut::FString& text);
  std::function<void()> onRefused;
  const FieldRange& selection() const { return selection_; }

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onFocusIn(finalcut::FFocusEvent* ev) override;
  void onFocusOut(finalcut::FFocusEvent* ev) override;
  void adjustSize() override;

 private:
  // The whole text selected shows in the field's own colours changed; a
  // part, through the mark.
  void select(FieldRange range);
  void apply(const FieldStep& step);
  std::size_t cursorIndex() const;
  void refuse(finalcut::FKeyEvent* ev);
  bool cp437Only_;
  FieldRange selection_;
  bool wholeShown_ = false;
  finalcut::FColor foreground_{};  // the colours before the whole text was selected
  finalcut::FColor background_{};
  SelectionMark mark_{this};
};

class InputDialog final : public PcWindow {
 public:
  InputDialog(finalcut::FWidget* parent, const std::string& promptUtf8, const std::string& titleUtf8,
              const std::string& defaultText, InputKind kind, std::size_t maxLength,
              const std::function<void()>& refused);
  // The confirmed text in the kind's bytes, or empty when cancelled.
  std::string run();

 private:
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void finish(bool confirmed);

  InputKind kind_;
  finalcut::FLabel prompt_{this};
  AnswerLineEdit field_;
  finalcut::FButton ok_{"&OK", this};
  finalcut::FButton cancel_{"&Cancel", this};
  bool confirmed_ = false;
};

}  // namespace talvor::fc
