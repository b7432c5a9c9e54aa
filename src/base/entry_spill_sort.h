#pragma once
// Entries put in the order of a sorted list (sortAsAdded: compareEntries,
// equals in the reverse order of adding, every entry kept) in a fixed
// amount of memory, however many there are. Entries are held until a run
// of them fills the budget; the run is then sorted and written to a
// temporary file that has no name (O_TMPFILE, or unlinked at once), so
// that a killed run leaves nothing behind. At the end the runs are merged,
// a bounded number at a time, in more than one pass when there are many;
// runs of the same size are merged as soon as there are fanIn of them, so
// that the files open at once stay few however long the list.
// A list that fits in one run never touches the disk.
//
// With Order::AsAdded the entries come back in the order of adding: a list
// that must be read whole before a byte of it is written (to standard
// output) without being held whole.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/entry_list.h"
#include "base/posix_file.h"

namespace talvor {

class EntrySpillSort final : public EntrySink {
 public:
  // Sorted: as sortAsAdded. AsAdded: as added. Bytes: byte by byte, a text
  // that begins another first, equals in the reverse order of adding (for
  // records made to sort by their bytes).
  enum class Order { Sorted, AsAdded, Bytes };
  struct Budget {
    std::size_t runBytes = std::size_t{16} << 20;  // entries and their places held at once
    std::size_t fanIn = 16;                        // runs merged at a time (at least 2)
    std::string folder;                            // for the runs; empty: $TMPDIR, else /tmp
  };

  explicit EntrySpillSort(Order order = Order::Sorted) : EntrySpillSort(order, Budget{}) {}
  EntrySpillSort(Order order, Budget budget);
  ~EntrySpillSort() override;
  EntrySpillSort(const EntrySpillSort&) = delete;
  EntrySpillSort& operator=(const EntrySpillSort&) = delete;

  // Throws FileError when a run cannot be written (describeSystemError of
  // the folder: "Disk full").
  void add(std::string_view entry) override;
  std::size_t size() const { return count_; }
  const std::string& folder() const { return budget_.folder; }
  // Runs written to disk so far, merged runs among them.
  std::size_t runsWritten() const { return runsWritten_; }

  // The entries in order, one at a time, after the last add: the entry
  // is valid until the next call; false after the last. Throws FileError
  // as add does.
  bool next(std::string_view& entry);
  // Hands every entry to take, in order, after the last add. Throws as
  // next() does, and what take throws.
  void drain(const std::function<void(std::string_view)>& take);

  // A run on disk: its entries, each its length (seven bits a byte, the
  // high bit: more follow) and its bytes.
  struct Run {
    FileDescriptor file;
    std::uint64_t bytes = 0;
    std::size_t level = 0;  // merged from fanIn runs of the level below
  };

 private:
  // An entry held: where it is among the bytes at the front of room_.
  // Offsets rise in the order of adding.
  struct Item {
    std::uint64_t key = 0;  // the first eight bytes, folded
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
  };
  std::string_view entryOf(const Item& item) const {
    return {reinterpret_cast<const char*>(room_.get()) + item.offset, item.size};
  }
  Item* heldItems() const { return room_.get() + roomItems_ - held_; }
  bool fits(std::size_t entrySize) const {
    return used_ + entrySize + sizeof(Item) <= (roomItems_ - held_) * sizeof(Item);
  }
  void addRun(Run run);
  void sortHeld();
  void spill();
  struct Merge;
  void startReading();
  Run mergedRun(std::vector<Run>& runs, std::size_t first, std::size_t last);

  Order order_;
  Budget budget_;
  // The run being gathered, in runBytes: the entries' bytes from the
  // front, their items from the back (the last added first), so that the
  // two share one allocation whatever the entries' lengths.
  std::unique_ptr<Item[]> room_;
  std::size_t roomItems_ = 0;
  std::size_t used_ = 0;  // bytes of entries
  std::size_t held_ = 0;  // items
  std::vector<Run> runs_;
  std::size_t count_ = 0;
  std::size_t runsWritten_ = 0;
  bool reading_ = false;
  std::size_t handedOut_ = 0;     // of the items held, when no run went to disk
  std::unique_ptr<Merge> merge_;  // else the last pass
};

}  // namespace talvor
