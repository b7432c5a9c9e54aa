#include "base/entry_spill_sort.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "base/entry_order.h"
#include "base/file_errors.h"

namespace talvor {
namespace {

constexpr std::size_t kWriteBuffer = std::size_t{1} << 18;
constexpr std::size_t kReadBuffer = std::size_t{1} << 16;

std::string defaultFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

// Eight bytes of an entry, folded as compareEntries folds them (for
// Order::Sorted), the first the highest; a shorter entry gets zeros (then
// the entries decide).
std::uint64_t keyOf(std::string_view entry, bool fold) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    auto c = static_cast<unsigned char>(i < entry.size() ? entry[i] : 0);
    if (fold && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    key = key << 8 | c;
  }
  return key;
}

// A file for a run, without a name from the start where the file system
// allows it; else named and unlinked at once.
FileDescriptor runFile(const std::string& folder) {
  FileDescriptor fd;
  int err = openFile(folder, O_TMPFILE | O_RDWR, 0600, fd);
  if (err == 0) return fd;
  if (err != EOPNOTSUPP && err != EISDIR && err != EINVAL) throw FileError(describeSystemError(err, folder), "", err);
  std::string name = folder + "/talvor-sort.XXXXXX";
  const int raw = ::mkostemp(name.data(), O_CLOEXEC);
  if (raw < 0) {
    err = errno;
    throw FileError(describeSystemError(err, folder), "", err);
  }
  ::unlink(name.c_str());
  return FileDescriptor(raw);
}

// Entries written to a run, in large writes.
class RunWriter {
 public:
  explicit RunWriter(const std::string& folder) : folder_(folder) {
    run_.file = runFile(folder);
    buffer_.reserve(kWriteBuffer);
  }
  void put(std::string_view entry) {
    char length[10];
    std::size_t used = 0;
    for (std::size_t n = entry.size();; n >>= 7) {
      length[used++] = static_cast<char>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0));
      if (n < 0x80) break;
    }
    append({length, used});
    append(entry);
  }
  EntrySpillSort::Run finish() {
    flush();
    return std::move(run_);
  }

 private:
  void append(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > kWriteBuffer) flush();
    if (bytes.size() > kWriteBuffer) {
      write(bytes);
      return;
    }
    buffer_.append(bytes);
  }
  void flush() {
    write(buffer_);
    buffer_.clear();
  }
  void write(std::string_view bytes) {
    if (bytes.empty()) return;
    if (const int err = writeAll(run_.file.get(), bytes)) throw FileError(describeSystemError(err, folder_), "", err);
    run_.bytes += bytes.size();
  }

  const std::string& folder_;
  EntrySpillSort::Run run_;
  std::string buffer_;
};

// The entries of a run read back from its start, a buffer at a time.
class RunReader {
 public:
  RunReader(const EntrySpillSort::Run& run, const std::string& folder)
      : run_(run), folder_(folder), buffer_(kReadBuffer, '\0') {}
  // The next entry, valid until the next call; false at the run's end.
  bool next(std::string_view& entry) {
    if (start_ == end_ && read_ == run_.bytes) return false;
    constexpr std::size_t kLongestLength = 10;
    ensure(kLongestLength);  // fewer at the run's end
    std::size_t n = 0;
    std::size_t at = start_;
    for (unsigned shift = 0;; shift += 7) {
      if (at == end_) throw FileError(errtext::kInputPastEnd, folder_);
      const auto byte = static_cast<unsigned char>(buffer_[at++]);
      n |= static_cast<std::size_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) break;
    }
    const std::size_t whole = at - start_ + n;
    ensure(whole);
    if (end_ - start_ < whole) throw FileError(errtext::kInputPastEnd, folder_);
    entry = {buffer_.data() + start_ + (whole - n), n};
    start_ += whole;
    return true;
  }

 private:
  // At least need bytes from start_ on in the buffer, or all the run has left.
  void ensure(std::size_t need) {
    if (end_ - start_ >= need) return;
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
    if (buffer_.size() < need) buffer_.resize(need);
    while (end_ < need && read_ < run_.bytes) {
      std::size_t got = 0;
      if (const int err =
              readSomeAt(run_.file.get(), buffer_.data() + end_, buffer_.size() - end_, static_cast<off_t>(read_), got))
        throw FileError(describeSystemError(err, folder_), "", err);
      if (got == 0) throw FileError(errtext::kInputPastEnd, folder_);
      end_ += got;
      read_ += got;
    }
  }

  const EntrySpillSort::Run& run_;
  const std::string& folder_;
  std::string buffer_;
  std::size_t start_ = 0, end_ = 0;  // the unread bytes in buffer_
  std::uint64_t read_ = 0;           // bytes of the run read so far
};

// compareEntries, the bytes as they are, or no order at all.
int compareIn(EntrySpillSort::Order order, std::string_view a, std::string_view b) {
  switch (order) {
    case EntrySpillSort::Order::Sorted: return compareEntries(a, b);
    case EntrySpillSort::Order::Bytes: return a.compare(b);
    case EntrySpillSort::Order::AsAdded: break;
  }
  return 0;
}

}  // namespace

EntrySpillSort::EntrySpillSort(Order order, Budget budget) : order_(order), budget_(std::move(budget)) {
  if (budget_.folder.empty()) budget_.folder = defaultFolder();
  budget_.fanIn = std::max<std::size_t>(budget_.fanIn, 2);
}

EntrySpillSort::~EntrySpillSort() = default;

void EntrySpillSort::add(std::string_view entry) {
  if (entry.size() > UINT32_MAX) throw std::length_error("an entry of 4 GiB or more");
  if (!room_) {
    roomItems_ = std::max<std::size_t>(budget_.runBytes / sizeof(Item), 2);
    room_ = std::make_unique_for_overwrite<Item[]>(roomItems_);
  }
  if (!fits(entry.size()) && held_ > 0) spill();
  ++count_;
  if (!fits(entry.size())) {
    // Longer than a run's room: a run of its own.
    RunWriter writer(budget_.folder);
    writer.put(entry);
    addRun(writer.finish());
    return;
  }
  if (!entry.empty()) std::memcpy(reinterpret_cast<char*>(room_.get()) + used_, entry.data(), entry.size());
  ++held_;
  *heldItems() = {keyOf(entry, order_ == Order::Sorted), static_cast<std::uint32_t>(used_),
                  static_cast<std::uint32_t>(entry.size())};
  used_ += entry.size();
}

void EntrySpillSort::sortHeld() {
  Item* const first = heldItems();
  Item* const last = first + held_;
  if (order_ == Order::AsAdded) {
    std::reverse(first, last);
    return;
  }
  // Equals in the reverse order of adding, as sortAsAdded puts them.
  std::sort(first, last, [this](const Item& a, const Item& b) {
    if (a.key != b.key) return a.key < b.key;
    const int c = compareIn(order_, entryOf(a), entryOf(b));
    return c < 0 || (c == 0 && a.offset > b.offset);
  });
}

void EntrySpillSort::spill() {
  sortHeld();
  RunWriter writer(budget_.folder);
  for (const Item* item = heldItems(); item != heldItems() + held_; ++item) writer.put(entryOf(*item));
  held_ = 0;
  used_ = 0;
  addRun(writer.finish());
}

void EntrySpillSort::addRun(Run run) {
  runs_.push_back(std::move(run));
  ++runsWritten_;
  // The last fanIn runs, when of one level, become one of the next.
  while (runs_.size() >= budget_.fanIn && runs_[runs_.size() - budget_.fanIn].level == runs_.back().level) {
    const std::size_t first = runs_.size() - budget_.fanIn;
    Run merged = mergedRun(runs_, first, runs_.size());
    merged.level = runs_.back().level + 1;
    runs_.resize(first);
    runs_.push_back(std::move(merged));
  }
}

// Runs merged, their heads on a heap: the run whose head comes out next on
// top. Runs hold consecutive stretches of the order of adding, so among
// equal heads the later run's is the later added and comes out first (as
// added: the earlier run's first).
struct EntrySpillSort::Merge {
  Merge(Order mergeOrder, std::vector<Run>& runs, std::size_t first, std::size_t last, const std::string& folder)
      : order(mergeOrder), heads(last - first) {
    readers.reserve(last - first);
    for (std::size_t r = first; r < last; ++r) readers.emplace_back(runs[r], folder);
    for (std::size_t r = 0; r < readers.size(); ++r) push(r);
  }
  bool after(std::size_t a, std::size_t b) const {
    const int c = compareIn(order, heads[a], heads[b]);
    if (c != 0) return c > 0;
    return order == Order::AsAdded ? a > b : a < b;
  }
  void push(std::size_t r) {
    if (!readers[r].next(heads[r])) return;
    heap.push_back(r);
    std::push_heap(heap.begin(), heap.end(), [this](std::size_t a, std::size_t b) { return after(a, b); });
  }
  // The next entry, valid until the next call.
  bool next(std::string_view& entry) {
    if (pending) push(*pending);
    pending.reset();
    if (heap.empty()) return false;
    std::pop_heap(heap.begin(), heap.end(), [this](std::size_t a, std::size_t b) { return after(a, b); });
    const std::size_t r = heap.back();
    heap.pop_back();
    entry = heads[r];
    pending = r;  // its reader moves on at the next call
    return true;
  }

  Order order;
  std::vector<RunReader> readers;
  std::vector<std::string_view> heads;
  std::vector<std::size_t> heap;
  std::optional<std::size_t> pending;
};

EntrySpillSort::Run EntrySpillSort::mergedRun(std::vector<Run>& runs, std::size_t first, std::size_t last) {
  RunWriter writer(budget_.folder);
  {
    Merge merge(order_, runs, first, last, budget_.folder);
    for (std::string_view entry; merge.next(entry);) writer.put(entry);
  }
  ++runsWritten_;
  for (std::size_t r = first; r < last; ++r) runs[r].file = FileDescriptor();  // its room freed now
  return writer.finish();
}

void EntrySpillSort::startReading() {
  if (reading_) return;
  reading_ = true;
  if (runs_.empty()) {
    sortHeld();
    return;  // next() hands out the items held
  }
  if (held_ > 0) spill();
  room_.reset();
  // Passes of fanIn runs at a time into one each, until one pass is left.
  while (runs_.size() > budget_.fanIn) {
    std::vector<Run> merged;
    for (std::size_t first = 0; first < runs_.size(); first += budget_.fanIn) {
      const std::size_t last = std::min(first + budget_.fanIn, runs_.size());
      if (last - first == 1) {
        merged.push_back(std::move(runs_[first]));
        continue;
      }
      merged.push_back(mergedRun(runs_, first, last));
    }
    runs_ = std::move(merged);
  }
  merge_ = std::make_unique<Merge>(order_, runs_, 0, runs_.size(), budget_.folder);
}

bool EntrySpillSort::next(std::string_view& entry) {
  startReading();
  if (merge_) return merge_->next(entry);
  if (handedOut_ == held_) {
    room_.reset();
    return false;
  }
  entry = entryOf(heldItems()[handedOut_++]);
  return true;
}

void EntrySpillSort::drain(const std::function<void(std::string_view)>& take) {
  for (std::string_view entry; next(entry);) take(entry);
}

}  // namespace talvor
