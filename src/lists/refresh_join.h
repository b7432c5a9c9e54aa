#pragma once
// Refresh (lists/list_refresh.h) of lists of any length in a fixed amount
// of memory: what refreshEntries gives for the loaded list in its list
// order and the list read anew, put in the list's order (as the main
// window holds it after a Refresh), entry for entry and byte for byte, with
// the same counts and names. Both lists go through the spill sort
// (base/entry_spill_sort.h): for a key matched by name or number, each is
// sorted by key and then by its place in its list, and the two are merged
// side by side, the k-th new entry of a key taking the k-th loaded one of
// that key; for a match by place and name they are walked side by side as
// they are. The result is then put back in the new list's order, and
// sorted as the list's kind sorts.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/entry_spill_sort.h"
#include "lists/list_kind.h"
#include "lists/list_refresh.h"

namespace talvor {

class RefreshJoin {
 public:
  explicit RefreshJoin(const KindInfo& kind, EntrySpillSort::Budget budget = defaultBudget());

  // The entries of the earlier converted file, in its order.
  EntrySink& loaded() { return loaded_; }
  // The entries of the list read anew, in its order.
  EntrySink& fresh() { return freshSink_; }

  // Hands every entry of the refreshed list to take, in the list's order;
  // returns the counts and names (no entries). Once, after the last add.
  // Throws FileError (a run that cannot be kept on disk), and what take
  // throws.
  RefreshResult finish(const std::function<void(std::string_view)>& take);

  const std::string& folder() const { return loadedSorted_.folder(); }

  // Several sorts are at work at once: each gets less room.
  static EntrySpillSort::Budget defaultBudget();

 private:
  // The first names of entries by their place in a list: the few a summary
  // can show, whatever the order they turn up in.
  class FirstNames {
   public:
    void add(std::uint64_t place, std::string name);
    std::vector<std::string> fitting();

   private:
    std::vector<std::pair<std::uint64_t, std::string>> heap_;  // the largest place on top
  };
  // For the list read anew: its entries (by place, or keyed records).
  class FreshSink final : public EntrySink {
   public:
    explicit FreshSink(RefreshJoin& join) : join_(join) {}
    void add(std::string_view entry) override;

   private:
    RefreshJoin& join_;
  };

  void joinByKey(RefreshResult& result, const std::function<void(std::uint64_t, std::string_view)>& put);
  void joinByPlace(RefreshResult& result, const std::function<void(std::uint64_t, std::string_view)>& put);

  const KindInfo& kind_;
  EntrySpillSort::Budget budget_;
  bool byPlace_;
  EntrySpillSort loaded_;        // as the file has them
  EntrySpillSort loadedSorted_;  // unused by place
  EntrySpillSort fresh_;         // keyed records, or the entries by place
  FreshSink freshSink_;
  std::uint64_t freshCount_ = 0;
  FirstNames added_, dropped_;
  std::string record_;
};

}  // namespace talvor
