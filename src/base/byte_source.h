#pragma once
// Input read a piece at a time, so that a reader holds only the piece it
// works on, whatever the size of the file: a file, standard input, or bytes
// already in memory (one piece).
#include <string_view>

namespace talvor {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next piece of the input, valid until the next call; empty at the
  // end (and never before it). Throws FileError.
  virtual std::string_view next() = 0;
};

// Bytes in memory, as one piece.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::string_view next() override {
    const std::string_view piece = bytes_;
    bytes_ = {};
    return piece;
  }

 private:
  std::string_view bytes_;
};

}  // namespace talvor
