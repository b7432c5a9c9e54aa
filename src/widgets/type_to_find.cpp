#include "widgets/type_to_find.h"

#include <algorithm>

namespace talvor {
namespace {

char folded(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool startsWith(const std::string& entry, const std::string& prefix) {
  if (entry.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (folded(entry[i]) != folded(prefix[i])) return false;
  return true;
}

// The first entry from index `from` on (round to the top) that starts with prefix.
int findFrom(const std::vector<std::string>& entries, std::size_t from, const std::string& prefix) {
  const std::size_t n = entries.size();
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = (from + k) % n;
    if (startsWith(entries[i], prefix)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int TypeToFind::typed(char c, Clock::time_point now, const std::vector<std::string>& entries, int selected) {
  if (typed_.empty() || now - last_ > kPause) {
    typed_.clear();
    missed_ = false;
  }
  last_ = now;
  if (missed_) return -1;
  typed_.push_back(c);
  const bool oneLetterRepeated =
      std::all_of(typed_.begin(), typed_.end(), [this](char t) { return folded(t) == folded(typed_[0]); });
  sought_ = oneLetterRepeated ? typed_.substr(0, 1) : typed_;
  int found = -1;
  if (!entries.empty()) {
    const std::size_t next = selected < 0 ? 0 : (static_cast<std::size_t>(selected) + 1) % entries.size();
    // One letter, or the same one again: on to the next entry with it. More
    // letters: the entry shown may still be the one sought.
    found =
        findFrom(entries, oneLetterRepeated ? next : (selected < 0 ? 0 : static_cast<std::size_t>(selected)), sought_);
  }
  missed_ = found < 0;
  return found;
}

}  // namespace talvor
