/*
 * Decides which line an entry becomes in a converted file, and which kind from 1 to 5 a first line
 * names, 0 meaning none.
 */
#include "convfile/convfile_format.h"

#include <cmath>

#include "shell/state/text_helpers.h"

namespace talvor {

bool convertedLine(std::string_view entry, int fileType, std::string_view& line) {
  line = trimTrailingBlanksView(entry);
  return !line.empty() || fileType >= 4;
}

int convertedKind(std::string_view firstLine) {
  const double value = numericValue(firstLine);
  if (value < 1 || value > 5 || value != std::floor(value)) return 0;
  return static_cast<int>(value);
}

}  // namespace talvor
