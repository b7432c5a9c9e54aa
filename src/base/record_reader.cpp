/*
 * Cuts the source's pieces into records, copying only those not wholly inside the current piece.
 */
#include "base/record_reader.h"

#include <algorithm>

namespace talvor {

RecordReader::RecordReader(ByteSource& source, std::size_t recordSize) : source_(source), size_(recordSize) {}

bool RecordReader::next(std::string_view& record) {
  if (at_ + size_ <= piece_.size()) {
    record = piece_.substr(at_, size_);
    at_ += size_;
    return true;
  }
  // The tail must be copied before source_.next(), which may reuse the piece's memory. With size
  // 4, a left-over "ef" and a new piece "gh" give "efgh".
  carried_.assign(piece_.substr(std::min(at_, piece_.size())));
  while (!ended_ && carried_.size() < size_) {
    piece_ = source_.next();
    at_ = std::min(size_ - carried_.size(), piece_.size());
    carried_.append(piece_.substr(0, at_));
    ended_ = piece_.empty();
  }
  if (carried_.empty()) return false;
  record = carried_;
  return true;
}

}  // namespace talvor
