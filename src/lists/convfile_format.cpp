/*
 * Turns entries into converted-file lines and reads such a file back. Reading hinges on the first
 * line: convertedFileKind fetches it, convertedKind judges its number, and parseConvertedFile
 * collects entries only if a kind was found.
 */
#include "lists/convfile_format.h"

#include <cmath>

#include "base/file_errors.h"
#include "base/text_helpers.h"

namespace talvor {

bool convertedLine(std::string_view entry, int fileType, std::string_view& line) {
  line = trimTrailingBlanksView(entry);
  if (!line.empty()) return true;
  const KindInfo* kind = kindInfo(fileType);
  return kind != nullptr && kind->numberedByPosition();
}

std::string convertedKindLine(int fileType) { return numberText(fileType); }

ListKind convertedKind(std::string_view firstLine) {
  const double value = numericValue(firstLine);
  // Passing this test guarantees that kindInfo below finds a row: 3 goes on, while 3.5 and 6 stop
  // here.
  if (value < 1 || value > 5 || value != std::floor(value)) return kNone;
  return kindInfo(static_cast<int>(value))->kind;
}

ListKind convertedFileKind(std::string_view bytes) {
  DosLines lines(bytes, CtrlZ::EndsText);
  std::string_view first;
  if (!lines.next(first)) throw FileError(errtext::kInputPastEnd);
  return convertedKind(first);
}

ConvertedList parseConvertedFile(std::string_view bytes, const std::function<void()>& tick) {
  ConvertedList list;
  list.kind = convertedFileKind(bytes);
  if (list.kind == kNone) return list;
  // This second reader starts at the top again, so the kind line is read once more and discarded
  // before the entries.
  DosLines lines(bytes, CtrlZ::EndsText);
  std::string_view line;
  lines.next(line);
  while (lines.next(line)) {
    if (tick) tick();
    list.entries.emplace_back(line);
  }
  return list;
}

}  // namespace talvor
