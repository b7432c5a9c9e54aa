#pragma once
// The undo history of the loaded item list. Every change an editing
// command makes goes through it, so that it can be taken back (undo) and
// made again (redo), step by step, back to the list as it was loaded.
//
// A step replaces a run of entries at an index by another run: a
// Description replaces one entry, Insert adds one, Delete removes one, and
// a whole-list replacement (a list rebuilt from its source, say) replaces
// all of them. Undo puts back exactly the entries and the selection there
// were before the step, in a sorted list too (no re-sorting).
#include <cstddef>
#include <string>
#include <vector>

#include "widgets/list_box.h"

namespace talvor {

class ItemHistory {
 public:
  // The editing steps: each changes list, sets the selection and records
  // itself; the steps that were undone can no longer be redone.
  // The entry at index gets a new text and stays selected.
  void replaceEntry(ListBox& list, std::size_t index, std::string entry);
  // Adds an entry at its place (sorted or at the end) and selects it;
  // returns its index.
  std::size_t addEntry(ListBox& list, std::string entry);
  // Removes the entry at index; the one that takes its place (or the new
  // last one) is selected.
  void removeEntry(ListBox& list, std::size_t index);
  // Replaces every entry as a load would (a sorted list sorts them); the
  // first entry is selected.
  void replaceAll(ListBox& list, std::vector<std::string> entries);

  bool canUndo() const { return position_ > 0; }
  bool canRedo() const { return position_ < steps_.size(); }
  // Take back the last step, or make the last undone one again; false when
  // there is none. list must be the list the steps were made on.
  bool undo(ListBox& list);
  bool redo(ListBox& list);

  // A list was loaded: no steps, and the list as it is counts as saved.
  void clear();
  // The list was saved as it is now.
  void markSaved();
  // True when the list is as it was at the last load or save.
  bool atSavedState() const { return savedAt_ == static_cast<long>(position_); }

  std::size_t stepCount() const { return steps_.size(); }

 private:
  struct Step {
    std::size_t index;
    std::vector<std::string> removed;   // the entries before the step
    std::vector<std::string> inserted;  // the entries after it
    int selectedBefore;
    int selectedAfter;
  };
  void record(Step step);
  // Replaces `from` (at index) by `to` in list, exactly, and selects select.
  static void splice(ListBox& list, std::size_t index, const std::vector<std::string>& from,
                     const std::vector<std::string>& to, int select);

  std::vector<Step> steps_;
  std::size_t position_ = 0;  // steps made (the rest were undone)
  long savedAt_ = 0;          // position of the saved state; -1 once no step leads back to it
};

}  // namespace talvor
