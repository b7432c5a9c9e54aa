/*
 * Merges repeated notes into one entry by a linear search, which the cap on named kinds keeps
 * short.
 */
#include "rip/rip_undrawn.h"

namespace talvor {

void RipUndrawnLog::note(std::string_view command, std::string_view reason, bool approximate) {
  for (std::size_t k = 0; k < named_; ++k)
    if (RipUndrawn& u = entries_[k]; u.command == command && u.reason == reason) {
      ++u.count;
      return;
    }
  if (named_ < kUndrawnKinds) {
    entries_.push_back({std::string(command), std::string(reason), line_, 1, approximate});
    ++named_;
    return;
  }
  // Equal sizes mean the shared entry does not exist yet; it starts at 0 because the next line
  // counts this note.
  if (entries_.size() == named_) entries_.push_back({"", "", line_, 0, false, true});
  ++entries_.back().count;
}

}  // namespace talvor
