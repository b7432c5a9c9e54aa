/*
 * Folds repeated notes into one counted entry, which keeps the line and approximate flag of its
 * first note.
 */
#include "rip/rip_undrawn.h"

namespace talvor {

void RipUndrawnLog::note(std::string_view command, std::string_view reason, bool approximate) {
  for (RipUndrawn& u : entries_)
    if (u.command == command && u.reason == reason) {
      ++u.count;
      return;
    }
  entries_.push_back({std::string(command), std::string(reason), line_, 1, approximate});
}

}  // namespace talvor
