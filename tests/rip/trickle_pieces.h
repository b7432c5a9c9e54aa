#pragma once
// Bytes handed to a reader a few at a time, as a slow pipe would: piece n
// holds 1 + n % period bytes, so that every look ahead of the reader meets
// the end of what it holds somewhere. Each piece is copied into one buffer
// that the next overwrites: a reader still looking at an earlier piece sees
// other bytes.
#include <algorithm>
#include <string>
#include <string_view>

#include "base/byte_source.h"

namespace talvor::test {

class TricklePieces final : public ByteSource {
 public:
  TricklePieces(std::string bytes, std::size_t period) : bytes_(std::move(bytes)), period_(period) {}
  std::string_view next() override {
    const std::size_t n = std::min(bytes_.size() - at_, 1 + turn_++ % period_);
    piece_.assign(bytes_, at_, n);
    at_ += n;
    return piece_;
  }

 private:
  std::string bytes_;
  std::size_t period_, at_ = 0, turn_ = 0;
  std::string piece_;
};

}  // namespace talvor::test
