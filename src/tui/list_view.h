#pragma once
// A list box on screen that draws straight from a ListBox model: it asks
// for the rows it shows and holds no copy, so 65,535 entries cost nothing
// until they scroll into view. Entries are CP437 bytes, shown as glyphs.
#include <final/final.h>

#include <functional>
#include <string>

#include "widgets/list_box.h"
#include "widgets/type_to_find.h"

namespace talvor::fc {

class ListView : public finalcut::FWidget {
 public:
  ListView(finalcut::FWidget* parent, ListBox& model);

  // Called when the operator moves the selection (keys, click), on Enter,
  // on a double click, and on any other key (with the key). Without
  // onOtherKey a typed character finds the entry that starts with it.
  // Either way the list keeps every character key: none reaches the
  // window's access keys, which then need Alt.
  std::function<void()> onSelectionChanged;
  std::function<void()> onEnter;
  std::function<void()> onDoubleClick;
  std::function<void(finalcut::FKey)> onOtherKey;
  // A typed character found an entry (selected, or already so), or found
  // none: the selection stays, and sought is what no entry starts with.
  // Without onNotFound the bell rings.
  std::function<void()> onFound;
  std::function<void(const std::wstring& sought)> onNotFound;

  // Draws again after the model changed.
  void refresh();
  void setColors(int background, int foreground);
  // Entries are UTF-8 (file names) instead of CP437 bytes.
  void setUtf8Entries(bool utf8) { utf8_ = utf8; }
  // A typed character: selects the entry that starts with it.
  void findTyped(finalcut::FKey key);

 protected:
  void draw() override;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onMouseDown(finalcut::FMouseEvent* ev) override;
  void onMouseDoubleClick(finalcut::FMouseEvent* ev) override;
  void onWheel(finalcut::FWheelEvent* ev) override;
  void onFocusIn(finalcut::FFocusEvent* ev) override;
  void onFocusOut(finalcut::FFocusEvent* ev) override;
  void adjustSize() override;

 private:
  std::size_t rows() const { return getHeight(); }
  void select(int index);
  void keepSelectionVisible();
  void syncScrollbar();
  void scrolled(const finalcut::FWidget*);

  ListBox& model_;
  TypeToFind finder_;
  finalcut::FScrollbarPtr vbar_;
  std::size_t top_ = 0;
  int background_ = 7;
  int foreground_ = 0;
  bool utf8_ = false;
};

}  // namespace talvor::fc
