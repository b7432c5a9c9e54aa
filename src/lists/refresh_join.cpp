/*
 * Joins a list read anew with its earlier converted form through sorts that can spill to disk, so
 * neither list has to fit in memory. Both lists are added first, in either order; finish then
 * matches them by key or by place, and each join hands its entries to put with their place in the
 * new list. A last sort on that place restores the new list's order, and a sorted kind goes
 * through one sort more. The sorts are read out on the way, so one object serves one finish.
 */
#include "lists/refresh_join.h"

#include <algorithm>

namespace talvor {
namespace {

using Order = EntrySpillSort::Order;

// A record that sorts by its bytes as (key, place): the key with each NUL
// written as NUL 0xFF and ended by two NULs (so a key that begins another
// sorts first), the place in eight bytes, the highest first, then the entry.
void makeRecord(std::string& record, std::string_view key, std::uint64_t place, std::string_view entry) {
  record.clear();
  for (const char c : key) {
    record += c;
    // The 0xFF keeps a NUL inside the key from reading as its end: key "A" NUL at place 258 gives
    // 41 00 FF, then 00 00, then 00 00 00 00 00 00 01 02.
    if (c == '\0') record += '\xFF';
  }
  record.append(2, '\0');
  for (int shift = 56; shift >= 0; shift -= 8) record += static_cast<char>((place >> shift) & 0xFF);
  record += entry;
}

struct Record {
  std::string_view key;  // as written: equal keys, equal bytes
  std::uint64_t place = 0;
  std::string_view entry;
};

// Undoes makeRecord, but leaves the key escaped, which is enough to compare it. The scan stops at
// the two closing NULs, so the record must come from makeRecord. The views point into the bytes
// given and last no longer than they do.
Record parseRecord(std::string_view record) {
  std::size_t at = 0;
  while (record[at] != '\0' || record[at + 1] != '\0') at += record[at] == '\0' ? 2 : 1;
  Record parsed;
  parsed.key = record.substr(0, at);
  for (std::size_t i = at + 2; i < at + 10; ++i)
    parsed.place = parsed.place << 8 | static_cast<unsigned char>(record[i]);
  parsed.entry = record.substr(at + 10);
  return parsed;
}

}  // namespace

EntrySpillSort::Budget RefreshJoin::defaultBudget() {
  EntrySpillSort::Budget budget;
  budget.runBytes = std::size_t{6} << 20;
  return budget;
}

RefreshJoin::RefreshJoin(const KindInfo& kind, EntrySpillSort::Budget budget)
    : kind_(kind),
      budget_(std::move(budget)),
      byPlace_(kind.refreshKey == RefreshKey::PositionAndName),
      loaded_(kind.sorted && !byPlace_ ? Order::Sorted : Order::AsAdded, budget_),
      loadedSorted_(Order::Bytes, budget_),
      fresh_(byPlace_ ? Order::AsAdded : Order::Bytes, budget_),
      freshSink_(*this) {}

void RefreshJoin::FreshSink::add(std::string_view entry) {
  RefreshJoin& j = join_;
  if (j.byPlace_) {
    j.fresh_.add(entry);
  } else {
    // The running count is the place, so entries with equal keys keep the order they were read in.
    makeRecord(j.record_, refreshKeyOf(j.kind_, entry), j.freshCount_, entry);
    j.fresh_.add(j.record_);
  }
  ++j.freshCount_;
}

void RefreshJoin::FirstNames::add(std::uint64_t place, std::string name) {
  const auto later = [](const auto& a, const auto& b) { return a.first < b.first; };
  heap_.emplace_back(place, std::move(name));
  std::push_heap(heap_.begin(), heap_.end(), later);
  // The heap has its largest place on top, so the pop drops the latest entry and the earliest
  // kRefreshNamesMost + 1 stay, even when names arrive in key order.
  if (heap_.size() > kRefreshNamesMost + 1) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    heap_.pop_back();
  }
}

std::vector<std::string> RefreshJoin::FirstNames::fitting() {
  std::sort(heap_.begin(), heap_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  names.reserve(heap_.size());
  // The names are moved out, so this can be asked once.
  for (auto& [place, name] : heap_) names.push_back(std::move(name));
  return refreshNamesThatFit(names);
}

void RefreshJoin::joinByKey(RefreshResult& result, const std::function<void(std::uint64_t, std::string_view)>& put) {
  // The loaded list in its list order, each entry keyed with its place.
  std::uint64_t count = 0;
  for (std::string_view entry; loaded_.next(entry); ++count) {
    makeRecord(record_, refreshKeyOf(kind_, entry), count, entry);
    loadedSorted_.add(record_);
  }
  std::string_view l, f;
  bool hasLoaded = loadedSorted_.next(l);
  bool hasFresh = fresh_.next(f);
  while (hasLoaded || hasFresh) {
    const Record old = hasLoaded ? parseRecord(l) : Record{};
    const Record fresh = hasFresh ? parseRecord(f) : Record{};
    // A side that has run out counts as the larger. Loaded keys A, A, B against fresh A, C: the
    // first A is kept, the second A and B are dropped, C is added; dropped is 3 - 1 = 2.
    const int c = !hasLoaded ? 1 : !hasFresh ? -1 : old.key.compare(fresh.key);
    if (c == 0 && !old.key.empty()) {
      put(fresh.place, refreshedEntry(kind_, fresh.entry, old.entry));
      ++result.kept;
      hasLoaded = loadedSorted_.next(l);
      hasFresh = fresh_.next(f);
    } else if (c <= 0) {  // an empty key matches nothing
      dropped_.add(old.place, refreshItemName(kind_, old.entry));
      hasLoaded = loadedSorted_.next(l);
    } else {
      put(fresh.place, fresh.entry);
      ++result.added;
      added_.add(fresh.place, refreshItemName(kind_, fresh.entry));
      hasFresh = fresh_.next(f);
    }
  }
  result.dropped = count - result.kept;
}

void RefreshJoin::joinByPlace(RefreshResult& result, const std::function<void(std::uint64_t, std::string_view)>& put) {
  std::string_view l, f;
  bool hasLoaded = loaded_.next(l);
  std::uint64_t place = 0;
  for (; fresh_.next(f); ++place) {
    // Only entries at the same place are compared. Loaded X, Y, Z against fresh X, W keeps X, adds
    // W and drops Y and Z.
    if (hasLoaded && refreshKeyOf(kind_, l) == refreshKeyOf(kind_, f)) {
      put(place, refreshedEntry(kind_, f, l));
      ++result.kept;
    } else {
      put(place, f);
      ++result.added;
      added_.add(place, refreshItemName(kind_, f));
      if (hasLoaded) dropped_.add(place, refreshItemName(kind_, l));
    }
    if (hasLoaded) hasLoaded = loaded_.next(l);
  }
  // Loaded entries past the end of the new list are dropped; their places go on from there, so
  // their names come after the earlier ones.
  for (; hasLoaded; hasLoaded = loaded_.next(l)) dropped_.add(place++, refreshItemName(kind_, l));
  result.dropped = loaded_.size() - result.kept;
}

RefreshResult RefreshJoin::finish(const std::function<void(std::string_view)>& take) {
  RefreshResult result;
  // The refreshed entries by their place in the new list.
  EntrySpillSort refreshed(Order::Bytes, budget_);
  std::string record;
  const auto put = [&](std::uint64_t place, std::string_view entry) {
    // With an empty key the records differ first in the place, so sorting by bytes puts them in
    // the new list's order.
    makeRecord(record, {}, place, entry);
    refreshed.add(record);
  };
  if (byPlace_)
    joinByPlace(result, put);
  else
    joinByKey(result, put);
  result.addedNames = added_.fitting();
  result.droppedNames = dropped_.fitting();
  if (!kind_.sorted) {
    for (std::string_view r; refreshed.next(r);) take(parseRecord(r).entry);
    return result;
  }
  EntrySpillSort inOrder(Order::Sorted, budget_);
  for (std::string_view r; refreshed.next(r);) inOrder.add(parseRecord(r).entry);
  inOrder.drain(take);
  return result;
}

}  // namespace talvor
