#pragma once
// Finding a list entry by typing, as list boxes do: a letter moves the
// selection to the next entry that starts with it (round to the top), the
// same letter again to the one after; letters typed in quick succession
// are the first letters of the entry sought. Letters a-z match A-Z. Once
// the letters fit no entry, the rest of the word is refused too, until a
// pause: its later letters must not land on an entry the operator never
// named, nor make the word sought longer.
#include <chrono>
#include <string>
#include <vector>

namespace talvor {

class TypeToFind {
 public:
  using Clock = std::chrono::steady_clock;
  // A pause longer than this starts a new search.
  static constexpr std::chrono::milliseconds kPause{1000};

  // The character (CP437 byte) typed at time now; returns the index to
  // select, or -1 when no entry fits (the selection stays).
  int typed(char c, Clock::time_point now, const std::vector<std::string>& entries, int selected);

  // The start of an entry the last typed character looked for, as typed
  // (after a miss, the letters that fit no entry).
  const std::string& sought() const { return sought_; }

 private:
  std::string typed_;
  std::string sought_;
  Clock::time_point last_{};
  bool missed_ = false;
};

}  // namespace talvor
