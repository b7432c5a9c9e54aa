#pragma once
// Bytes handed out a few at a time, as a file comes to a reader: each piece
// is copied into one buffer that the next piece overwrites, so that a
// reader still looking at an earlier piece sees other bytes.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_source.h"

namespace talvor::test {

class PieceSource final : public ByteSource {
 public:
  // Pieces of the sizes given in turn (the last size repeats).
  PieceSource(std::string_view bytes, std::vector<std::size_t> sizes) : bytes_(bytes), sizes_(std::move(sizes)) {}
  std::string_view next() override {
    const std::size_t size = sizes_.empty() ? bytes_.size() : sizes_[std::min(turn_++, sizes_.size() - 1)];
    const std::string_view piece = bytes_.substr(0, size);
    bytes_.remove_prefix(piece.size());
    buffer_.assign(piece);
    return buffer_;
  }

 private:
  std::string_view bytes_;
  std::vector<std::size_t> sizes_;
  std::size_t turn_ = 0;
  std::string buffer_;
};

}  // namespace talvor::test
