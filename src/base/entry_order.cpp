#include "base/entry_order.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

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

void sortAsAdded(std::vector<std::string>& entries) {
  const auto less = [](const std::string& a, const std::string& b) { return compareEntries(a, b) < 0; };
  // Entries in strictly rising order are in that order already (lists are
  // mostly written so); equal neighbours are not: they swap places.
  const auto inOrder = [&] {
    return std::adjacent_find(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
             return compareEntries(a, b) >= 0;
           }) == entries.end();
  };
  if (inOrder()) return;
  // Added one by one, a new entry goes in front of its equals: reversing
  // first and sorting stably gives exactly that order.
  std::reverse(entries.begin(), entries.end());
  if (inOrder()) return;
  std::stable_sort(entries.begin(), entries.end(), less);
}

namespace {

// Eight bytes of an entry from `at` on, folded, the first the highest: keys
// in the order compareEntries gives those bytes (a shorter text gets zeros,
// so it comes first, or ties and the entries decide).
std::uint64_t foldedKey(std::string_view entry, std::size_t at) {
  std::uint64_t key = 0;
  for (std::size_t i = at; i < at + 8; ++i) key = key << 8 | (i < entry.size() ? folded(entry[i]) : 0);
  return key;
}

}  // namespace

void sortAsAdded(EntryList& entries) {
  if (entries.size() < 2) return;
  // In strictly rising order already (as above): nothing to do, and no
  // room taken for an order; strictly falling: turned round.
  const auto each = [&entries](auto holds) {
    auto a = entries.begin();
    for (auto b = std::next(a); b != entries.end(); ++a, ++b)
      if (!holds(compareEntries(*a, *b))) return false;
    return true;
  };
  if (each([](int c) { return c < 0; })) return;
  std::vector<EntryList::Placed> order = entries.places();
  if (each([](int c) { return c > 0; })) {
    std::reverse(order.begin(), order.end());
    entries.setOrder(std::move(order));
    return;
  }
  // Keys from the first byte where entries differ: most comparisons end at
  // the keys, without a look at the entries in their blocks.
  const std::string_view first = *entries.begin();
  std::size_t common = first.size();
  for (const std::string_view e : entries)
    common = static_cast<std::size_t>(
        std::mismatch(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(common), e.begin(), e.end()).first -
        first.begin());
  for (EntryList::Placed& place : order) place.key = foldedKey(entries.at(place.ref), common);
  // Equals in the reverse order of adding, as reversing and then sorting
  // stably gives them; refs rise in the order of adding.
  std::sort(order.begin(), order.end(), [&entries](const EntryList::Placed& a, const EntryList::Placed& b) {
    if (a.key != b.key) return a.key < b.key;
    const int c = compareEntries(entries.at(a.ref), entries.at(b.ref));
    return c < 0 || (c == 0 && a.ref > b.ref);
  });
  entries.setOrder(std::move(order));
}

}  // namespace talvor
