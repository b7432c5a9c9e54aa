#pragma once
// The inputs of a run: opened at its start, and read as the window loads
// the same file (a PCBoard list, a converted file). Failures are
// InputErrors (base/run_failures.h) naming the file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/entry_list.h"
#include "base/input_file.h"
#include "base/run_inputs.h"
#include "lists/list_kind.h"

namespace talvor {

// All the bytes of an input. Throws InputError.
std::string readInputBytes(const InputFile& input);

// The entries of a PCBoard list of kind read from its bytes, each put into
// out as it is made; errors name file. Throws InputError, also for a record
// list of nothing but NUL bytes (as readPcbListInto).
void readPcbListBytes(const std::string& file, std::string_view bytes, const KindInfo& kind, double maxLevel,
                      EntrySink& out);

// The security levels a menu per level is made for (lists/pcb_list.h).
// Throws InputError.
std::vector<int> readMenuLevels(const std::string& file, std::string_view bytes, const KindInfo& kind);

// The entries of a PCBoard list of kind, as the load command reads it. The
// input is read from its start a piece at a time, each entry put into out
// as it is made. Throws InputError, also for a DIR.LST, BLT.LST or
// SCRIPT.LST of nothing but NUL bytes (not a list).
void readPcbListInto(const InputFile& input, const KindInfo& kind, double maxLevel, EntrySink& out);
std::vector<std::string> readPcbListFile(const InputFile& input, const KindInfo& kind, double maxLevel);
// Throws as readPcbListInto does for a record list of nothing but NUL
// bytes, after a look that ends at the first other byte: before a list is
// sorted, so that such a file costs no sorting. Standard input, which can
// be read only once, is left for readPcbListInto to refuse.
void refuseNulRecordList(const InputFile& input, const KindInfo& kind);

// A converted file: its kind and entries. Throws InputError, also when the
// first line names no kind.
struct CommandList {
  const KindInfo* kind = nullptr;
  std::vector<std::string> entries;
};
CommandList readConvertedListFile(const InputFile& input);
// The same, each entry put into out (the file's bytes held while it is
// read); returns the kind.
const KindInfo& readConvertedListFile(const InputFile& input, EntrySink& out);
// The same a line at a time: the kind, each entry put into out as it is
// read. Throws as readConvertedListFile does.
const KindInfo& readConvertedListInto(const InputFile& input, EntrySink& out);

// The entries in the order the main window's list of the kind holds them
// after a load (the sorted list sorts them).
std::vector<std::string> inListOrder(const KindInfo& kind, std::vector<std::string> entries);

}  // namespace talvor
