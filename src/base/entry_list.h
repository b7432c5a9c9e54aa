#pragma once
// The entries of a list (byte strings) as the readers make them. EntryList
// keeps them in large blocks, one after another, instead of a heap string
// each: a DOORS.LST of four million lines costs about its entries' bytes,
// not 32 bytes and an allocation more per entry.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace talvor {

// Where a reader puts the entries it makes, in file order.
class EntrySink {
 public:
  virtual ~EntrySink() = default;
  virtual void add(std::string_view entry) = 0;
};

// Entries into a vector of strings, as the window's lists hold them.
class EntryStrings final : public EntrySink {
 public:
  explicit EntryStrings(std::vector<std::string>& out) : out_(out) {}
  void add(std::string_view entry) override { out_.emplace_back(entry); }

 private:
  std::vector<std::string>& out_;
};

class EntryList final : public EntrySink {
 public:
  // Where an entry stands; refs rise in the order the entries were added.
  using Ref = std::uint64_t;

  void add(std::string_view entry) override;
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  // Every entry's ref, in the order of adding.
  std::vector<Ref> refs() const;
  std::string_view at(Ref ref) const;
  // An entry's place in an order, with room for a sort key beside the ref
  // (a sort that compares keys first seldom looks at the entries).
  struct Placed {
    std::uint64_t key = 0;
    Ref ref = 0;
  };
  // Every entry's place, in the order of adding (keys 0).
  std::vector<Placed> places() const;
  // From now on the list is in this order (its entries, each once).
  void setOrder(std::vector<Placed> order) { order_ = std::move(order); }
  void setOrder(const std::vector<Ref>& order);

  // The entries in the list's order: as added, or as setOrder gave it.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = std::string_view;

    const_iterator() = default;
    std::string_view operator*() const { return entry_; }
    const_iterator& operator++();
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++*this;
      return was;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_ && pos_ == other.pos_; }

   private:
    friend class EntryList;
    const_iterator(const EntryList* list, std::size_t index);
    const EntryList* list_ = nullptr;
    // In the order of adding: the block and the entry's place in it (null
    // at the end); in an order set: the place in that order.
    std::size_t index_ = 0;
    const char* pos_ = nullptr;
    std::string_view entry_;
  };
  const_iterator begin() const;
  const_iterator end() const;

  std::vector<std::string> strings() const;

 private:
  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    std::size_t used = 0;
  };

  std::vector<Block> blocks_;
  std::size_t count_ = 0;
  std::vector<Placed> order_;  // empty: the order of adding
};

}  // namespace talvor
