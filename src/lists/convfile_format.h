#pragma once
// The converted file's bytes: line 1 the kind as number text (" 3"), then
// one line per entry without its trailing blanks, every line ended by CR LF.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_kind.h"

namespace talvor {

// The line written for an entry, or false when the entry is left out: an
// entry that is blank after trailing-blank removal is dropped for kinds 1
// to 3, but kept as an empty line for bulletins and scripts, whose items
// are numbered by their position.
bool convertedLine(std::string_view entry, int fileType, std::string_view& line);

// Line 1: the kind as number text (" 3").
std::string convertedKindLine(int fileType);

// Writes the converted file of a list through out.writeLine(line): the kind
// as number text, then each entry's line (convertedLine) in the list's
// order. tick() runs once per entry. Save and `talvor convert` both write
// through this. Entries is any range of texts (a vector of strings, an
// EntryList).
template <typename LineOut>
void writeConvertedEntry(LineOut& out, int fileType, std::string_view entry) {
  std::string_view line;
  if (convertedLine(entry, fileType, line)) out.writeLine(line);
}

template <typename LineOut, typename Entries, typename Tick>
void writeConvertedLines(LineOut& out, int fileType, const Entries& entries, Tick&& tick) {
  out.writeLine(convertedKindLine(fileType));
  for (const std::string_view entry : entries) {
    tick();
    writeConvertedEntry(out, fileType, entry);
  }
}

// The kind named by a first line: 1 to 5, or 0 when the line names none (a
// value outside 1 to 5, or one that is not a whole number).
ListKind convertedKind(std::string_view firstLine);

// The kind a converted file's bytes name on their first line (0 when none).
// Throws FileError "Input past end of file" when the bytes hold no line.
ListKind convertedFileKind(std::string_view bytes);

// The entries of a converted file: every line after the first, as it stands.
// tick runs once per entry. Throws as convertedFileKind does.
struct ConvertedList {
  ListKind kind = kNone;  // not a converted file: no entries
  std::vector<std::string> entries;
};
ConvertedList parseConvertedFile(std::string_view bytes, const std::function<void()>& tick);

}  // namespace talvor
