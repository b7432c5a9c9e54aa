/*
 * Keeps each change as a step holding the run of entries before it and the run after it, so undo
 * and redo are one splice with the runs swapped. Steps below position_ are in effect, the rest are
 * undone. The editing methods change the list first and then record; undo and redo first check
 * that the list still holds the run they take out.
 */
#include "app/list/item_history.h"

#include <algorithm>

namespace talvor {
namespace {

// Whether list holds exactly `entries` from index on.
bool holds(const ListBox& list, std::size_t index, const std::vector<std::string>& entries) {
  // The first test keeps the unsigned subtraction from wrapping. An empty run fits anywhere up to
  // the end, as when a removal is undone.
  if (index > list.count() || list.count() - index < entries.size()) return false;
  return std::equal(entries.begin(), entries.end(), list.entries().begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

void ItemHistory::replaceEntry(ListBox& list, std::size_t index, std::string entry) {
  Step step{index, {list.entry(index)}, {std::move(entry)}, list.selected(), static_cast<int>(index)};
  splice(list, index, step.removed, step.inserted, step.selectedAfter);
  record(std::move(step));
}

std::size_t ItemHistory::addEntry(ListBox& list, std::string entry) {
  const int selectedBefore = list.selected();
  const std::size_t index = list.add(entry);
  list.select(static_cast<int>(index));
  record(Step{index, {}, {std::move(entry)}, selectedBefore, static_cast<int>(index)});
  return index;
}

void ItemHistory::removeEntry(ListBox& list, std::size_t index) {
  // count - 2 is the last index once the entry is gone: of 3 entries, removing index 2 selects 1,
  // and removing an only entry gives -1, no selection.
  const int after = std::min(static_cast<int>(index), static_cast<int>(list.count()) - 2);
  Step step{index, {list.entry(index)}, {}, list.selected(), after};
  splice(list, index, step.removed, step.inserted, step.selectedAfter);
  record(std::move(step));
}

void ItemHistory::replaceAll(ListBox& list, std::vector<std::string> entries) {
  Step step{0, list.entries(), {}, list.selected(), -1};
  list.assign(std::move(entries));
  if (list.count() > 0) list.select(0);
  // Read back from the list, since a sorted list may have reordered the entries and undo compares
  // them in list order.
  step.inserted = list.entries();
  step.selectedAfter = list.selected();
  record(std::move(step));
}

bool ItemHistory::undo(ListBox& list) {
  if (!canUndo()) return false;
  const Step& step = steps_[position_ - 1];
  if (!holds(list, step.index, step.inserted)) {
    clear();  // the list was changed behind the history's back: nothing to take back
    return false;
  }
  splice(list, step.index, step.inserted, step.removed, step.selectedBefore);
  --position_;
  return true;
}

bool ItemHistory::redo(ListBox& list) {
  if (!canRedo()) return false;
  const Step& step = steps_[position_];
  if (!holds(list, step.index, step.removed)) {
    clear();
    return false;
  }
  splice(list, step.index, step.removed, step.inserted, step.selectedAfter);
  ++position_;
  return true;
}

void ItemHistory::clear() {
  steps_.clear();
  position_ = 0;
  savedAt_ = 0;
}

void ItemHistory::markSaved() { savedAt_ = static_cast<long>(position_); }

void ItemHistory::record(Step step) {
  steps_.resize(position_);  // what was undone is gone for good
  // Saved at 3 and undone to 1, a new edit drops the saved state; left at 3, savedAt_ would match
  // again one edit later.
  if (savedAt_ > static_cast<long>(position_)) savedAt_ = -1;
  steps_.push_back(std::move(step));
  ++position_;
}

void ItemHistory::splice(ListBox& list, std::size_t index, const std::vector<std::string>& from,
                         const std::vector<std::string>& to, int select) {
  // From the back: removing the tail of a list costs nothing per entry.
  for (std::size_t k = from.size(); k > 0; --k) list.remove(index + k - 1);
  for (std::size_t k = 0; k < to.size(); ++k) list.addAt(index + k, to[k]);
  list.select(select < static_cast<int>(list.count()) ? select : -1);
}

}  // namespace talvor
