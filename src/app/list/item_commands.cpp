#include "app/list/item_commands.h"

#include <algorithm>

#include "app/app.h"
#include "app/list/item_history.h"
#include "base/text_helpers.h"
#include "lists/item_layout.h"

namespace talvor {
namespace {

constexpr const char* kDescriptionPrompt = "Enter/Edit Description below";
constexpr const char* kDescriptionTitle = "Enter/Edit Description";

// The box's title names the entry it edits: its name field, or for the
// kinds without one the kind and the number.
std::string descriptionTitle(const KindInfo& kind, std::string_view entry) {
  std::string item;
  if (kind.nameWidth > 0) {
    item = trimTrailingBlanks(entry.substr(0, std::min(kind.nameWidth, entry.size())));
  } else {
    std::string_view number = numberField(entry, kind);
    number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
    if (!number.empty())
      item = std::string(kind.kind == kConferences ? "conference " : "directory ") + std::string(number);
  }
  return item.empty() ? std::string(kDescriptionTitle) : std::string(kDescriptionTitle) + " of " + item;
}

// A RIP button's text cannot hold "<>" (the RIP menu writes "< >"): said
// as the description is typed, not found out on the caller's screen.
void tellOfRipBrackets(App& app, std::string_view description) {
  if (description.find("<>") == std::string_view::npos) return;
  app.op.messageBox("<> is written as < > in the RIP menu: a button's text cannot hold <>", Buttons::Ok, Answer::Ok,
                    "");
}

// The click every command starts with; false when no list is loaded, the
// focus then back on de.
bool commonStart(App& app) {
  app.op.tone(Tone::Click);
  if (app.state.FileType == kNone) {
    giveFocus(app, FocusTarget::De);
    return false;
  }
  return true;
}

// Puts the new text of the entry at index in its place and selects it again.
// An entry that comes out as it was is no change: no undo step, nothing to save.
void replaceEntry(App& app, ListBox& list, std::size_t index, std::string entry) {
  giveFocus(app, MainWindowModel::focusFor(app.state.FileType));
  if (list.entry(index) == entry) return;
  app.history.replaceEntry(list, index, std::move(entry));
  app.state.UnsavedChanges = 1;
}

void describeSortedKind(App& app, ListBox& list, std::size_t index) {
  const KindInfo& info = *kindInfo(app.state.FileType);
  const std::size_t w = info.descriptionWidth;
  std::string_view e = list.entry(index);
  std::string name;
  if (info.nameWidth > 0) {
    name = std::string(e.substr(0, info.nameWidth));
    e = fromColumn(e, info.descriptionColumn);
  }
  const std::string tail(fromColumn(e, w + 1));

  // The description without its trailing blanks; should the number field be
  // longer than 8 columns, its part beyond them shows too.
  std::string shown(e);
  shown.append(40, ' ');
  shown.replace(w, 8, 8, ' ');
  const std::string defaultText = trimTrailingBlanks(shown);

  const std::string answer = app.op.inputBox(kDescriptionPrompt, descriptionTitle(info, list.entry(index)), defaultText,
                                             InputKind::Text, info.descriptionLimit);
  if (answer.empty() || answer == defaultText) {  // cancelled, or confirmed as it stood
    giveFocus(app, FocusTarget::De);
    return;
  }
  const std::string d = padTo(trimTrailingBlanksView(std::string_view(answer).substr(0, w)), w);
  std::string entry;
  if (info.nameWidth > 0) {
    entry = std::string(info.descriptionColumn - 1, ' ') + d + tail;
    entry.replace(0, name.size(), name);
  } else {
    entry = d + tail;
  }
  tellOfRipBrackets(app, d);
  replaceEntry(app, list, index, std::move(entry));
}

void describeFileOrderKind(App& app, ListBox& list, std::size_t index) {
  const std::string& e = list.entry(index);
  const std::string name = e.substr(0, 8);
  const std::string defaultText = trimTrailingBlanks(fromColumn(e, 10));

  const KindInfo& info = *kindInfo(app.state.FileType);
  const std::string answer = app.op.inputBox(kDescriptionPrompt, descriptionTitle(info, e), defaultText,
                                             InputKind::Text, info.descriptionLimit);
  if (answer.empty() || answer == defaultText) {  // cancelled, or confirmed as it stood
    giveFocus(app, FocusTarget::De4);
    return;
  }
  // As typed, but no longer than one button of the one-column page holds.
  std::string entry = std::string(9, ' ') + answer.substr(0, info.descriptionLimit);
  entry.replace(0, name.size(), name);
  tellOfRipBrackets(app, fromColumn(entry, 10));
  replaceEntry(app, list, index, std::move(entry));
}

// Ends a cancelled Insert prompt.
void cancelInsert(App& app) {
  app.op.tone(Tone::Cancelled);
  giveFocus(app, FocusTarget::De);
}

}  // namespace

void descriptionCommand(App& app) {
  if (!commonStart(app)) return;
  const ListKind kind = app.state.FileType;
  ListBox& list = app.main.listFor(kind);
  if (list.selected() < 0) {
    giveFocus(app, MainWindowModel::focusFor(kind));
    return;
  }
  const auto index = static_cast<std::size_t>(list.selected());
  if (sortedKind(kind))
    describeSortedKind(app, list, index);
  else
    describeFileOrderKind(app, list, index);
}

void insertCommand(App& app) {
  if (!commonStart(app)) return;
  const KindInfo* kind = kindInfo(app.state.FileType);
  if (!kind->sorted) {  // bulletins and scripts are numbered by position: no Insert
    giveFocus(app, FocusTarget::De4);
    return;
  }
  ListBox& list = app.main.de;
  app.state.HighItemNumber = highestItemNumber(list.entries(), *kind);

  std::string name;
  if (kind->nameWidth > 0) {
    const std::size_t nameWidth = kind->nameWidth;
    name = app.op.inputBox("Enter Filename", "", "", InputKind::Text, nameWidth);
    if (name.empty()) return cancelInsert(app);
    name = upperAscii(std::string_view(name).substr(0, nameWidth));
  }

  // Stored as number text, so that the number starts one column after the
  // description field however it was typed.
  const std::string number =
      normalizedNumberText(app.op.inputBox("Enter Number that will Choose this option", "Number",
                                           numberText(app.state.HighItemNumber + 1), InputKind::Text, kNoLengthLimit));
  if (number.empty()) return cancelInsert(app);

  const std::string description =
      app.op.inputBox("Enter Description", "Description", "", InputKind::Text, kind->descriptionWidth);
  if (description.empty()) return cancelInsert(app);

  // The new entry is selected, ready for its next command.
  std::string entry = buildEntry(*kind, name, description, number);
  tellOfRipBrackets(app, fromColumn(entry, kind->descriptionColumn).substr(0, kind->descriptionWidth));
  app.history.addEntry(list, std::move(entry));
  giveFocus(app, FocusTarget::De);
  app.state.UnsavedChanges = 1;  // an inserted item is work to keep
}

void deleteCommand(App& app) {
  if (!commonStart(app)) return;
  const ListKind kind = app.state.FileType;
  ListBox& list = app.main.listFor(kind);
  if (list.selected() >= 0) {
    // The entry that moves up into its place is selected next.
    app.history.removeEntry(list, static_cast<std::size_t>(list.selected()));
    app.state.UnsavedChanges = 1;
  }
  giveFocus(app, MainWindowModel::focusFor(kind));
}

}  // namespace talvor
