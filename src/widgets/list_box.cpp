#include "widgets/list_box.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace talvor {
namespace {

unsigned char folded(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

}  // namespace

int compareEntries(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  // Equal bytes are equal folded: skip the common start eight at a time
  // (sorted lists compare long common prefixes, "Conference 0...") up to
  // the first byte that differs.
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) {
      if constexpr (std::endian::native == std::endian::little) i += std::countr_zero(x ^ y) / 8;
      break;
    }
  }
  for (; i < n; ++i) {
    const unsigned char x = folded(a[i]);
    const unsigned char y = folded(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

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

void sortAsAdded(std::vector<std::string>& entries) {
  // Added one by one, a new entry goes in front of its equals: reversing
  // first and sorting stably gives exactly that order.
  std::reverse(entries.begin(), entries.end());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const std::string& a, const std::string& b) { return compareEntries(a, b) < 0; });
}

void ListBox::assign(std::vector<std::string> entries) {
  if (sorted_) sortAsAdded(entries);
  entries_ = std::move(entries);
  selected_ = -1;
  ++revision_;
}

}  // namespace talvor
