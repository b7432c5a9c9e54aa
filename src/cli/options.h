#pragma once
// The options of the commands: the tables each command gives, the parser
// that reads them, the values some take and the lines of the help.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_kind.h"

namespace talvor::cli {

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

// One option of a command's help: "  --name VALUE" padded to column 22,
// then text wrapped at 78 columns (and at each "\n"), its later lines
// indented to column 22.
std::string helpOption(std::string_view option, std::string_view text);

}  // namespace talvor::cli
