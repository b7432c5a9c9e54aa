/*
 * Turns the bytes of an input into list entries, handing each to an EntrySink, and rethrows a
 * FileError met on the way as an InputError that names the input. PCBoard lists go through
 * readPcbList, from memory or from a ByteSource; converted files are taken line by line once their
 * first line has named the kind. A sink may already hold part of a list when a reader throws.
 * Putting entries in the list box's order is a separate step, inListOrder.
 */
#include "lists/list_inputs.h"

#include <cstdint>
#include <memory>

#include "base/byte_source.h"
#include "base/dos_line_reader.h"
#include "base/entry_order.h"
#include "base/file_errors.h"
#include "base/run_failures.h"
#include "base/run_inputs.h"
#include "base/standard_stream.h"
#include "base/text_helpers.h"
#include "lists/convfile_format.h"
#include "lists/pcb_list.h"

namespace talvor {
namespace {

// A failure of an input already open.
InputError fromFileError(const InputFile& input, const FileError& e) { return inputErrorOf(input.path(), e); }

}  // namespace

std::string readInputBytes(const InputFile& input) {
  try {
    return input.readAll();
  } catch (const FileError& e) {
    throw fromFileError(input, e);
  }
}

namespace {

// The input as it passes, watched for a byte other than NUL.
class NulWatch final : public ByteSource {
 public:
  // Keeps a reference only, so the source must outlive the watch: callers declare the source
  // first.
  explicit NulWatch(ByteSource& in) : in_(in) {}
  std::string_view next() override {
    const std::string_view piece = in_.next();
    bytes_ += piece.size();
    // Once another byte turns up the flag stays false and later pieces are not scanned. Empty
    // input leaves it true, which is why onlyNul() also asks for a byte count above 0.
    onlyNul_ = onlyNul_ && piece.find_first_not_of('\0') == std::string_view::npos;
    return piece;
  }
  // True when there was input, and all of it NUL bytes.
  bool onlyNul() const { return onlyNul_ && bytes_ > 0; }
  std::uint64_t bytes() const { return bytes_; }

 private:
  ByteSource& in_;
  bool onlyNul_ = true;
  std::uint64_t bytes_ = 0;
};

// A record list of nothing but NUL bytes is what a file allocated but never
// written holds: its records would all be blank entries, and the file
// written from them would replace a real one unseen.
void refuseNulRecords(const std::string& file, const KindInfo& kind, std::uint64_t bytes, bool onlyNul) {
  // Only these three kinds are tested here; doors and conferences pass whatever their bytes are.
  const bool records = kind.kind == kDirectories || kind.kind == kBulletins || kind.kind == kScripts;
  if (records && onlyNul && bytes > 0)
    throw InputError(
        shownInputName(file), "",
        std::to_string(bytes) + " bytes, all NUL: not a " + std::string(kind.pcbFileName) + " (nothing was written)");
}

}  // namespace

void readPcbListBytes(const std::string& file, std::string_view bytes, const KindInfo& kind, double maxLevel,
                      EntrySink& out) {
  // Tested before parsing, so a refused list puts nothing into out. Empty bytes give npos too, but
  // pass because their count is 0.
  refuseNulRecords(file, kind, bytes.size(), bytes.find_first_not_of('\0') == std::string_view::npos);
  try {
    MemorySource in(bytes);
    readPcbList(kind, in, maxLevel, {}, out);
  } catch (const FileError& e) {
    throw inputErrorOf(file, e);
  }
}

std::vector<int> readMenuLevels(const std::string& file, std::string_view bytes, const KindInfo& kind) {
  try {
    return menuLevelsOf(kind, bytes);
  } catch (const FileError& e) {
    throw inputErrorOf(file, e);
  }
}

void readPcbListInto(const InputFile& input, const KindInfo& kind, double maxLevel, EntrySink& out) {
  try {
    const std::unique_ptr<ByteSource> source = input.bytes();
    NulWatch in(*source);
    readPcbList(kind, in, maxLevel, {}, out);
    // The watch knows its answer only after readPcbList has drawn the pieces, so this comes last,
    // and out may hold blank entries by the time it throws.
    refuseNulRecords(input.path(), kind, in.bytes(), in.onlyNul());
  } catch (const FileError& e) {
    throw fromFileError(input, e);
  }
}

void refuseNulRecordList(const InputFile& input, const KindInfo& kind) {
  const bool records = kind.kind == kDirectories || kind.kind == kBulletins || kind.kind == kScripts;
  if (!records || input.isStandardInput()) return;
  try {
    const std::unique_ptr<ByteSource> source = input.bytes();
    NulWatch in(*source);
    // The first byte other than NUL ends the look.
    for (std::string_view piece = in.next(); !piece.empty(); piece = in.next())
      if (!in.onlyNul()) return;
    // Reached when the source ended without another byte; an input of 0 bytes gets here too and is
    // let through.
    refuseNulRecords(input.path(), kind, in.bytes(), in.onlyNul());
  } catch (const FileError& e) {
    throw fromFileError(input, e);
  }
}

std::vector<std::string> readPcbListFile(const InputFile& input, const KindInfo& kind, double maxLevel) {
  EntryList entries;  // then copied once, into room of the right size
  readPcbListInto(input, kind, maxLevel, entries);
  return entries.strings();
}

const KindInfo& readConvertedListFile(const InputFile& input, EntrySink& out) {
  const std::string bytes = readInputBytes(input);
  try {
    const ListKind kind = convertedFileKind(bytes);
    if (kind == kNone)
      throw InputError(shownInput(input), "line 1",
                       "not a converted file (its first line names no kind; a PCBoard list needs --kind)");
    // convertedFileKind looked at the first line without consuming it for this reader, so reading
    // starts over and that line is dropped.
    DosLines lines(bytes, CtrlZ::EndsText);
    std::string_view line;
    lines.next(line);  // the kind
    while (lines.next(line)) out.add(line);
    // kindInfo gives nullptr only outside 1 to 5, and kNone was refused above, so there is an
    // entry to refer to.
    return *kindInfo(kind);
  } catch (const FileError& e) {
    throw fromFileError(input, e);
  }
}

CommandList readConvertedListFile(const InputFile& input) {
  CommandList list;
  EntryStrings entries(list.entries);
  // The pointer leads into the shared kind table, so callers can compare kinds by address, as
  // readListSources does.
  list.kind = &readConvertedListFile(input, entries);
  return list;
}

const KindInfo& readConvertedListInto(const InputFile& input, EntrySink& out) {
  try {
    const std::unique_ptr<ByteSource> source = input.bytes();
    DosLineReader lines(*source, CtrlZ::EndsText);
    std::string_view line;
    // Thrown as a FileError so that the catch below adds the input's name, as for a failure while
    // reading.
    if (!lines.next(line)) throw FileError(errtext::kInputPastEnd);
    const ListKind kind = convertedKind(line);
    if (kind == kNone)
      throw InputError(shownInput(input), "line 1",
                       "not a converted file (its first line names no kind; a PCBoard list needs --kind)");
    while (lines.next(line)) out.add(line);
    return *kindInfo(kind);
  } catch (const FileError& e) {
    throw fromFileError(input, e);
  }
}

std::vector<std::string> inListOrder(const KindInfo& kind, std::vector<std::string> entries) {
  // Kinds numbered by position must keep the file's order: sorting them would renumber their
  // items.
  if (kind.sorted) sortAsAdded(entries);  // as ListBox::assign
  return entries;
}

}  // namespace talvor
