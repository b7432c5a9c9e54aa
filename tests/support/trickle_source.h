#pragma once
// Bytes handed to a RIP reader a few at a time, as a slow pipe would: piece
// n holds 1 + n % period bytes (at most what the reader asks for), so that
// every look ahead of the reader meets the end of what it holds somewhere.
#include <algorithm>
#include <string>
#include <string_view>

#include "rip/rip_reader.h"

namespace talvor::test {

class TrickleSource final : public RipByteSource {
 public:
  TrickleSource(std::string bytes, std::size_t period) : bytes_(std::move(bytes)), period_(period) {}
  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, bytes_.size() - at_, 1 + turn_++ % period_});
    std::copy_n(bytes_.data() + at_, n, buffer);
    at_ += n;
    return n;
  }

 private:
  std::string bytes_;
  std::size_t period_, at_ = 0, turn_ = 0;
};

}  // namespace talvor::test
