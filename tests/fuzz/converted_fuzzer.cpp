// The converted-file parser and load on any bytes, and Save of what it loaded.
// Properties: the load ends with a list, "Not a Valid Convert file!" or a
// standard error text, and changes nothing unless it worked; no entry holds
// a line end or Ctrl-Z; the saved file is the kind's number line and one CR
// LF line per kept entry; and loading the saved file gives the list the
// save was made from, its entries as the converted file keeps them
// (trailing blanks removed, blank entries of kinds 1-3 left out), and a
// second save and load changes nothing. (Kinds 1-3 fill a sorted list, which
// puts an entry in front of one equal to it but for case, so there the
// order of such entries may turn: the lists are compared as sets of lines.)
#include <algorithm>
#include <cstdint>

#include "app/app.h"
#include "app/list/convfile_commands.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/text_helpers.h"
#include "fuzz_support.h"
#include "lists/convfile_format.h"
#include "widgets/list_box.h"

using namespace talvor;
using talvor::fuzz::Entries;

namespace {

// The entries as the list keeps them, in an order that does not depend on
// how equal entries were added.
Entries asSet(int kind, Entries entries) {
  if (kind <= 3) std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::MemoryFile file;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  file.set(bytes);

  bench::SilentOperator op;
  App app(op);
  app.state.FileType = kDoors;
  app.main.de.assign({"KEPT"});
  app.state.CurrentFile = file.path();
  bool loaded = false;
  try {
    loaded = loadConvertedFile(app);
  } catch (const FileError& e) {
    FUZZ_CHECK(e.description() == errtext::kInputPastEnd, e.description());
  }
  const std::vector<std::string_view> lines = splitTextLines(bytes);
  if (!loaded) {
    FUZZ_CHECK(app.state.FileType == kDoors && app.main.de.entries() == Entries{"KEPT"},
               "a failed load changed the list");
    FUZZ_CHECK(lines.empty() || convertedKind(lines.front()) == 0, "a kind refused: " + fuzz::shown(lines.front()));
    return 0;
  }
  const ListKind kind = app.state.FileType;
  FUZZ_CHECK(kind >= 1 && kind <= 5 && kind == convertedKind(lines.front()), std::to_string(kind));
  FUZZ_CHECK(app.main.listFor(kind).count() == lines.size() - 1, "not one entry per line");
  // The load is the parser's result on the file's bytes, in the list's order.
  const ConvertedList parsed = parseConvertedFile(bytes, {});
  FUZZ_CHECK(parsed.kind == kind, "the parser named another kind");
  FUZZ_CHECK(asSet(kind, parsed.entries) == asSet(kind, app.main.listFor(kind).entries()),
             "the parser's entries are not the loaded ones");
  const Entries loadedEntries = app.main.listFor(kind).entries();
  for (const std::string& e : loadedEntries)
    FUZZ_CHECK(e.find_first_of("\r\n\x1A") == std::string::npos, fuzz::shown(e));

  const fuzz::RoundTrip trip = fuzz::saveAndLoad(kind, loadedEntries);
  // The saved bytes, line by line.
  std::string expectedBytes = numberText(kind) + "\r\n";
  ListBox kept(kind <= 3);  // as the list the load fills
  std::vector<std::string> keptEntries;
  std::string_view line;
  for (const std::string& e : loadedEntries) {
    if (!convertedLine(e, kind, line)) continue;
    expectedBytes.append(line).append("\r\n");
    keptEntries.emplace_back(line);
  }
  FUZZ_CHECK(trip.bytes.rfind(numberText(kind) + "\r\n", 0) == 0, fuzz::shown(trip.bytes));
  FUZZ_CHECK(asSet(kind, fuzz::linesOf(trip.bytes)) == asSet(kind, fuzz::linesOf(expectedBytes)),
             fuzz::shown(trip.bytes));
  kept.assign(std::move(keptEntries));
  FUZZ_CHECK(asSet(kind, trip.after) == asSet(kind, kept.entries()), "the saved file loads as another list");
  const fuzz::RoundTrip again = fuzz::saveAndLoad(kind, trip.after);
  FUZZ_CHECK(asSet(kind, again.after) == asSet(kind, trip.after), "a second round trip changed the list");
  return 0;
}
