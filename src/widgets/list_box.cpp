/*
 * Keeps the entries and the selected index in step: a change above the selection shifts the index,
 * so it stays on the same entry. Each change bumps the revision, even a select of the index
 * already selected.
 */
#include "widgets/list_box.h"

#include <stdexcept>

namespace talvor {
void ListBox::select(int index) {
  if (index < -1 || index >= static_cast<int>(entries_.size())) throw std::out_of_range("list index");
  selected_ = index;
  ++revision_;
}

std::size_t ListBox::add(std::string entry) {
  std::size_t index = entries_.size();
  if (sorted_) {
    // Linear from the top: after an edit left the list out of order, the
    // first entry that does not sort before the new one decides.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      // An equal entry also stops the search, so the new one goes in front of its equals.
      if (compareEntries(entries_[i], entry) >= 0) {
        index = i;
        break;
      }
    }
  }
  addAt(index, std::move(entry));
  return index;
}

void ListBox::addAt(std::size_t index, std::string entry) {
  if (index > entries_.size()) throw std::out_of_range("list index");
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
  // With 2 selected, an insert at 0, 1 or 2 makes it 3; the -1 of no selection stays.
  if (selected_ >= static_cast<int>(index)) ++selected_;
  ++revision_;
}

void ListBox::remove(std::size_t index) {
  if (index >= entries_.size()) throw std::out_of_range("list index");
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  if (selected_ == static_cast<int>(index))
    selected_ = -1;
  else if (selected_ > static_cast<int>(index))
    --selected_;
  ++revision_;
}

void ListBox::clear() {
  entries_.clear();
  selected_ = -1;
  ++revision_;
}

void ListBox::assign(std::vector<std::string> entries) {
  if (sorted_) sortAsAdded(entries);
  entries_ = std::move(entries);
  selected_ = -1;
  ++revision_;
}

}  // namespace talvor
