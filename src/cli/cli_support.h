#pragma once
// What the command-line commands share: their options, their errors and
// their exit codes, and reading a list the way the window loads it.
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/entry_list.h"
#include "base/input_file.h"
#include "lists/list_kind.h"

namespace talvor::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitBadInput = 1;  // or a failed write: nothing replaced
inline constexpr int kExitUsage = 2;

// Wrong usage: the message, on one line, after "talvor: COMMAND: ".
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bad input or a failed write, shown as "talvor: FILE: where: description"
// ("talvor: CNAMES: line 67: Input past end of file"); without where when
// no place in the file is known.
class InputError : public std::runtime_error {
 public:
  InputError(std::string file, std::string where, std::string description);
  const std::string& file() const { return file_; }
  const std::string& where() const { return where_; }
  const std::string& description() const { return description_; }

 private:
  std::string file_, where_, description_;
};

// The message line of an input error, with its line end.
std::string inputErrorLine(const InputError& e);

// What an option's value is: none (a flag), a file name, a list kind, a
// menu or item colour scheme, one of a few words, or any other text. The
// parser asks only whether there is one; the shell's completion, made from
// these tables when the program is built (tools/make_completion.cpp), offers
// what fits.
enum class OptionValue { None, File, Kind, MenuScheme, ItemScheme, Words, Text };

// Options a command takes: "--kind" (with a value), "--text-menus" (a flag)
// or a short name like "-o", and another name for the same option
// ("--output" for "-o"), if any. Values are kept under name. words: what
// an OptionValue::Words option takes (in any case).
struct KnownOption {
  std::string_view name;
  OptionValue value;
  std::string_view alias = {};
  std::span<const std::string_view> words = {};
};

// --help and -h, which every command takes, and the program before any
// command.
inline constexpr std::string_view kHelpOptions[] = {"--help", "-h"};
bool isHelpOption(std::string_view arg);

// The arguments of a command: options (as "--name value" or "--name=value";
// each at most once, whichever of its names is used) and operands in any
// order; "--" ends the options, and "-" alone is an operand (standard input
// or output). help is set by --help or -h anywhere before "--"; nothing
// else is then looked at.
struct ParsedArgs {
  std::vector<std::string> operands;
  std::map<std::string, std::string, std::less<>> values;
  bool help = false;

  bool has(std::string_view name) const { return values.find(name) != values.end(); }
  // The option's value; nullptr when it was not given.
  const std::string* value(std::string_view name) const;
};

// Throws UsageError for an unknown option, a missing value or an option
// given twice.
ParsedArgs parseArgs(const std::vector<std::string>& args, std::span<const KnownOption> known);

// --kind's value: doors, conferences, directories, bulletins or scripts.
const KindInfo& parseKind(std::string_view text);

// --level for a PCBoard list of kind: 255 (everything) when not given; a
// whole number 0 to 255, and only for the kinds that use a level.
double parseLevel(const ParsedArgs& args, const KindInfo& kind);

// A menu (highest 6) or item (highest 7) colour scheme: its number or its
// name as the main window shows it ("Red", "gray"), case aside.
int parseScheme(std::string_view text, int highest, std::string_view option);

// --bbs's value, text of the locale (UTF-8), as the PC character set's
// bytes the menus hold. Throws UsageError for a character that has no
// printable code there (a control character among them) or bytes that are
// not UTF-8.
std::string parseBbsName(std::string_view utf8);

// One option of a command's help: "  --name VALUE" padded to column 22,
// then text wrapped at 78 columns (and at each "\n"), its later lines
// indented to column 22.
std::string helpOption(std::string_view option, std::string_view text);

// Runs a command's body and turns what it throws into the message and the
// exit code: UsageError 2, InputError (and any FileError) 1.
int runGuarded(std::string_view command, std::ostream& err, const std::function<int()>& body);

// The input a name given on the command line stands for, opened now, at
// the start of the run (base/input_file.h): "-" standard input, else the
// name, or the one name of its folder that differs from it only in case
// when it does not exist. Throws InputError (also when two or more do).
InputFile openInput(const std::string& name);
// The same, or nullopt when nothing of that name exists (in any case): an
// earlier converted file not made yet.
std::optional<InputFile> openInputIfAny(const std::string& name);

// The name messages give an input: the name found on disk, or "standard
// input".
std::string shownInput(const InputFile& input);

// All the bytes of an input. Throws InputError.
std::string readInputBytes(const InputFile& input);

// The entries of a PCBoard list of kind read from its bytes; errors name
// file. Throws InputError, also for a record list of nothing but NUL bytes
// (as readPcbListInto).
std::vector<std::string> readPcbListBytes(const std::string& file, std::string_view bytes, const KindInfo& kind,
                                          double maxLevel);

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
// The same a line at a time: the kind, each entry put into out as it is
// read. Throws as readConvertedListFile does.
const KindInfo& readConvertedListInto(const InputFile& input, EntrySink& out);

// The entries in the order the main window's list of the kind holds them
// after a load (the sorted list sorts them).
std::vector<std::string> inListOrder(const KindInfo& kind, std::vector<std::string> entries);

}  // namespace talvor::cli
