#pragma once
// Checks a RIP file for the mistakes that callers would otherwise meet:
// commands a terminal does not know or cannot read, buttons that do not fit,
// mouse fields that clash, text variables in texts, RIP data left open.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_source.h"
#include "rip/rip_reader.h"

namespace talvor {

struct RipProblem {
  std::size_t line = 0;
  std::string message;
  bool isWarning = false;  // text that works but may not show as written
  bool operator==(const RipProblem&) const = default;
};

// Every problem of the file, in the order of its lines.
std::vector<RipProblem> checkRip(std::string_view bytes);
// The same, each handed to report as it is found (in the order of the
// lines): nothing is kept, however many there are.
void checkRip(std::string_view bytes, const std::function<void(const RipProblem&)>& report);
// The same on bytes read from source a piece at a time: a few pieces and
// the mouse fields a scene's overlaps are looked for among are held,
// whatever the length of the file. A command longer than
// kRipLongestCommand is checked without its middle, and said so.
void checkRip(ByteSource& source, const std::function<void(const RipProblem&)>& report);

inline constexpr int kMaxMouseFields = 128;

}  // namespace talvor
