#include "base/entry_list.h"

#include <cstring>

namespace talvor {
namespace {

// Entries go into blocks of 1 MiB; one longer than kLongEntry gets a block
// of its own, so that no block is left more than that much unused.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
constexpr std::size_t kLongEntry = std::size_t{1} << 16;
constexpr unsigned kBlockShift = 32;
constexpr std::uint64_t kOffsetMask = (std::uint64_t{1} << kBlockShift) - 1;

// Each entry is its length, seven bits a byte (the high bit: more follow),
// then its bytes: one byte more for every entry a reader makes.
std::size_t lengthSize(std::size_t n) {
  std::size_t bytes = 1;
  for (; n >= 0x80; n >>= 7) ++bytes;
  return bytes;
}

char* putLength(char* p, std::size_t n) {
  for (; n >= 0x80; n >>= 7) *p++ = static_cast<char>((n & 0x7F) | 0x80);
  *p++ = static_cast<char>(n);
  return p;
}

// The entry that starts at p.
std::string_view entryAt(const char* p) {
  std::size_t n = 0;
  for (unsigned shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(*p++);
    n |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return {p, n};
  }
}

}  // namespace

void EntryList::add(std::string_view entry) {
  const std::size_t need = lengthSize(entry.size()) + entry.size();
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < need) {
    Block block;
    block.capacity = entry.size() > kLongEntry ? need : kBlockSize;
    block.bytes = std::make_unique_for_overwrite<char[]>(block.capacity);
    blocks_.push_back(std::move(block));
  }
  Block& block = blocks_.back();
  char* p = putLength(block.bytes.get() + block.used, entry.size());
  if (!entry.empty()) std::memcpy(p, entry.data(), entry.size());
  block.used += need;
  ++count_;
}

std::string_view EntryList::at(Ref ref) const {
  return entryAt(blocks_[static_cast<std::size_t>(ref >> kBlockShift)].bytes.get() + (ref & kOffsetMask));
}

std::vector<EntryList::Placed> EntryList::places() const {
  std::vector<Placed> all;
  all.reserve(count_);
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    const char* const start = blocks_[b].bytes.get();
    for (std::size_t at = 0; at < blocks_[b].used;) {
      all.push_back({0, static_cast<Ref>(b) << kBlockShift | at});
      const std::string_view entry = entryAt(start + at);
      at = static_cast<std::size_t>(entry.data() + entry.size() - start);
    }
  }
  return all;
}

std::vector<EntryList::Ref> EntryList::refs() const {
  std::vector<Ref> all;
  all.reserve(count_);
  for (const Placed& p : places()) all.push_back(p.ref);
  return all;
}

void EntryList::setOrder(const std::vector<Ref>& order) {
  order_.clear();
  order_.reserve(order.size());
  for (const Ref ref : order) order_.push_back({0, ref});
}

EntryList::const_iterator::const_iterator(const EntryList* list, std::size_t index) : list_(list), index_(index) {
  if (!list_->order_.empty()) {
    if (index_ < list_->order_.size()) entry_ = list_->at(list_->order_[index_].ref);
  } else if (index_ < list_->blocks_.size()) {
    pos_ = list_->blocks_[index_].bytes.get();
    entry_ = entryAt(pos_);
  }
}

EntryList::const_iterator& EntryList::const_iterator::operator++() {
  if (!list_->order_.empty()) {
    if (++index_ < list_->order_.size()) entry_ = list_->at(list_->order_[index_].ref);
    return *this;
  }
  // In the order of adding: the next entry of the block, or of the next
  // block (no block is empty).
  pos_ = entry_.data() + entry_.size();
  const Block& block = list_->blocks_[index_];
  if (pos_ == block.bytes.get() + block.used) {
    pos_ = ++index_ < list_->blocks_.size() ? list_->blocks_[index_].bytes.get() : nullptr;
    if (pos_ == nullptr) return *this;
  }
  entry_ = entryAt(pos_);
  return *this;
}

EntryList::const_iterator EntryList::begin() const { return {this, 0}; }

EntryList::const_iterator EntryList::end() const { return {this, order_.empty() ? blocks_.size() : order_.size()}; }

std::vector<std::string> EntryList::strings() const {
  std::vector<std::string> all;
  all.reserve(count_);
  for (const std::string_view entry : *this) all.emplace_back(entry);
  return all;
}

}  // namespace talvor
