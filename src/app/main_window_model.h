#pragma once
// What the main window shows, as data: commands change it, the window
// draws it. Texts of entries and of Label1 are CP437 bytes; the caption is
// a path or the program's title (UTF-8).
#include <string>

#include "lists/list_kind.h"
#include "rip/schemes.h"
#include "widgets/list_box.h"
#include "widgets/operator.h"

namespace talvor {

inline constexpr const char* kMainTitle = " TAL VOR " TALVOR_RELEASE " ";

struct MainWindowModel {
  ListBox de{true};    // doors, conferences, file directories (sorted)
  ListBox de4{false};  // bulletins, scripts (file order)
  std::string caption = kMainTitle;
  std::string label1Caption;  // column headings
  int label1Color = 0;
  bool linsertEnabled = true;
  bool ldeleteEnabled = true;
  bool refreshEnabled = false;            // File > Refresh from PCBoard List: a list is loaded
  std::string menucolour{schemeName(0)};  // Menucolour label
  std::string itemcolour{schemeName(0)};  // Itemcolour label
  FocusTarget focus = FocusTarget::De;    // where the keys are: the one record, set by giveFocus (app.h)

  MainWindowModel() { de4.visible = false; }

  // The list box that holds a list of this kind, and its focus target.
  ListBox& listFor(ListKind kind) { return sortedKind(kind) ? de : de4; }
  const ListBox& listFor(ListKind kind) const { return sortedKind(kind) ? de : de4; }
  static FocusTarget focusFor(ListKind kind) { return sortedKind(kind) ? FocusTarget::De : FocusTarget::De4; }

  // Shows the list box of this kind, hides the other, enables Insert and
  // Delete only for the kinds of the sorted list, and Refresh for any kind.
  void showListFor(ListKind kind) {
    const bool sorted = sortedKind(kind);
    de.visible = sorted;
    de4.visible = !sorted;
    linsertEnabled = sorted;
    ldeleteEnabled = sorted;
    refreshEnabled = kindInfo(kind) != nullptr;
  }
};

}  // namespace talvor
