#pragma once
// A list box's contents: entries (CP437 bytes), the selected index and
// whether it is shown. A sorted list places an entry added without a
// position before the first entry that does not sort before it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/entry_order.h"

namespace talvor {

class ListBox {
 public:
  explicit ListBox(bool sorted) : sorted_(sorted) {}

  bool sorted() const { return sorted_; }
  std::size_t count() const { return entries_.size(); }
  const std::string& entry(std::size_t index) const { return entries_.at(index); }
  const std::vector<std::string>& entries() const { return entries_; }

  int selected() const { return selected_; }  // -1 when none
  void select(int index);                     // -1 or a valid index

  // Without a position: at the end, or in a sorted list at its sorted place.
  // Returns the index the entry went to.
  std::size_t add(std::string entry);
  void addAt(std::size_t index, std::string entry);  // index 0..count
  void remove(std::size_t index);                    // throws std::out_of_range
  void clear();

  // Replaces every entry at once with the list that adding them one by one
  // without a position would give (a stable sort for the sorted list, later
  // equal entries in front), in O(n log n).
  void assign(std::vector<std::string> entries);

  bool visible = true;
  // Bumped on every change, so a view knows when to redraw.
  std::uint64_t revision() const { return revision_; }

 private:
  bool sorted_;
  std::vector<std::string> entries_;
  int selected_ = -1;
  std::uint64_t revision_ = 0;
};

}  // namespace talvor
