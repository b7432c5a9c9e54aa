#pragma once
// Fixed-length records from input that comes a piece at a time; the last
// record may be short. Only the piece and a record that runs across the end
// of one are held; a record inside a piece is a view into it.
#include <string>
#include <string_view>

#include "base/byte_source.h"

namespace talvor {

class RecordReader {
 public:
  RecordReader(ByteSource& source, std::size_t recordSize);
  // The next record, valid until the next call; false at the end of the
  // input. Throws what the source throws.
  bool next(std::string_view& record);

 private:
  ByteSource& source_;
  std::size_t size_;
  std::string_view piece_;
  std::size_t at_ = 0;
  bool ended_ = false;
  std::string carried_;
};

}  // namespace talvor
