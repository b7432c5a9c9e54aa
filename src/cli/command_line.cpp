/*
 * Runs talvor when it is given arguments. The table kCommands drives it all: runCommand looks the
 * first word up there and hands the remaining words to the row's function, printUsage lists the
 * rows, and commandOptions passes on their options. Help and the version are answered before the
 * table is searched. Both forms of runCommandLine end in outputChecked, which can turn a finished
 * command into a failure when its output did not arrive.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string_view>

#include "base/file_errors.h"
#include "cli/cli_commands.h"
#include "cli/cli_rip_tools.h"
#include "cli/library_notice.h"
#include "cli/options.h"
#include "cli/run_errors.h"
#include "cli/standard_output.h"

namespace talvor {
namespace {

// One row of the table. The rows hold pointers to functions, so the table can be constexpr while
// the options are fetched by a call when they are wanted.
struct CliCommand {
  std::string_view name;
  std::string_view summary;  // one line in talvor --help
  // What it returns becomes the exit status, unless the output fails. This type also picks the
  // overload of runPreviewCommand without the drawing bound.
  int (*run)(const CliArgs& args, std::ostream& out, std::ostream& err);
  std::span<const cli::KnownOption> (*options)();
};

// A new command is one more row here (and its functions in cli_commands.h).
constexpr CliCommand kCommands[] = {
    {"convert", "a PCBoard list to a converted file, keeping earlier descriptions", runConvertCommand, convertOptions},
    {"make-rip", "the RIP menu (and the text menus) of a converted file or a PCBoard list", runMakeRipCommand,
     makeRipOptions},
    {"board", "every menu of a PCBoard system, from PCBOARD.DAT and its conferences' lists", runBoardCommand,
     boardOptions},
    {"check", "RIP files checked for what RIP terminals get wrong", runCheckCommand, checkOptions},
    {"preview", "PNG pictures of RIP and text menus, as a caller's screen shows them", runPreviewCommand,
     previewOptions},
};

constexpr std::string_view kVersionOption = "--version";
// Copies the help names one by one, so a name added to kHelpOptions must be added here as well.
constexpr std::string_view kProgramOptions[] = {cli::kHelpOptions[0], cli::kHelpOptions[1], kVersionOption};

// printUsage writes the rows of kCommands straight after this text, so it has to end with a line
// end.
constexpr std::string_view kUsageHead =
    "Usage: talvor                     the full-screen program (needs a terminal)\n"
    "       talvor COMMAND [ARGS...]   one job without the screen, for cron and scripts\n"
    "       talvor --help | --version\n"
    "\n"
    "Makes RIPscrip and text menus for PCBoard from its list files (DOORS.LST,\n"
    "CNAMES, DIR.LST, BLT.LST, SCRIPT.LST). The full-screen program needs a\n"
    "terminal of at least 80 x 25 and works in the current directory, where it\n"
    "keeps the BBS name in ripcfg.cfg.\n"
    "\n"
    "Commands:\n";

// The line end at its start makes the blank line below the commands.
constexpr std::string_view kUsageTail =
    "\n"
    "Each command has --help. A command never opens the screen and asks\n"
    "nothing; errors go to standard error as \"talvor: FILE: line N: what\".\n"
    "Exit status: 0 done, 1 bad input or a failed write (nothing replaced),\n"
    "2 wrong usage (an output that is also an input of the run among it). A\n"
    "file named - is standard input, and -o - standard output; -- ends the\n"
    "options.\n";

// The version line, then the licences: the program's, and those of the
// fonts built into it, with the attributions they ask for; then FINAL
// CUT's, in a build with the windows.
constexpr std::string_view kLicences =
    "Copyright (c) 2026 the Talvor developers. Free software under the MIT licence.\n"
    "\n"
    "The 8 x 8 and 8 x 16 glyph tables built into it are adaptations of the fonts\n"
    "\"Px IBM CGA\" and \"Px IBM VGA8\" of The Ultimate Oldschool PC Font Pack,\n"
    "Copyright (c) 2015-2016 VileR, https://int10h.org/oldschool-pc-fonts/\n"
    "(Px_IBM_CGA.ttf and Px_IBM_VGA8.ttf of Debian's fonts-pc), rendered at their\n"
    "own sizes into 256 bitmaps each. Fonts and tables are under the licence\n"
    "CC BY-SA 4.0 (https://creativecommons.org/licenses/by-sa/4.0/), without\n"
    "warranties.\n"
    "\n"
    "The stroke fonts are made from the Hershey Fonts of Debian's\n"
    "hershey-fonts-data. The Hershey Fonts were originally created by\n"
    "Dr. A. V. Hershey while working at the U. S. National Bureau of Standards.\n"
    "The format of the Font data in this distribution was originally created by\n"
    "James Hurt, Cognition, Inc., 900 Technology Park Drive, Billerica, MA 01821\n"
    "(mit-eddie!ci-dandelion!hurt).\n";

void printUsage(std::ostream& out) {
  out << kUsageHead;
  std::size_t width = 0;
  // The widest name is found first, so that the subtraction below, which is unsigned, cannot wrap.
  // With "make-rip" (8) the widest, "board" gets 8 - 5 + 3 = 6 blanks.
  for (const CliCommand& c : kCommands) width = std::max(width, c.name.size());
  for (const CliCommand& c : kCommands)
    out << "  " << c.name << std::string(width - c.name.size() + 3, ' ') << c.summary << '\n';
  out << kUsageTail;
}

// Only the first word is judged here: "check --help" goes to the command, which gives its own
// help. The test for no words must come first, as args[0] needs one.
int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || cli::isHelpOption(args[0])) {
    printUsage(out);
    return cli::kExitDone;
  }
  if (args[0] == kVersionOption) {
    out << "talvor " << TALVOR_VERSION << '\n' << kLicences;
    // In a build without the windows the notice is empty, and the blank line before it is left out
    // too.
    if (const std::string_view notice = finalCutVersionNotice(); !notice.empty()) out << '\n' << notice;
    return cli::kExitDone;
  }
  // Names must match exactly, case included. The command gets a copy of the words without its own
  // name.
  for (const CliCommand& c : kCommands)
    if (c.name == args[0]) return c.run(CliArgs(args.begin() + 1, args.end()), out, err);
  err << "talvor: unknown command or option '" << args[0] << "' (try talvor --help)\n";
  return cli::kExitUsage;
}

// What a command wrote must have arrived: a help text or a menu lost on a
// full disk is a failed write, whatever the command itself saw. cause is the
// errno of the failed write, 0 when unknown.
int outputChecked(int status, std::ostream& out, std::ostream& err, const cli::StandardOutput* standard) {
  // Text may still wait in the stream's buffer, and a full disk shows only when it is written out.
  // Without the flush the test below could pass too early.
  out.flush();
  if (out) return status;
  const int cause = standard != nullptr ? standard->error() : 0;
  // From here the result is 1 whatever status was, even a 2 for wrong usage. With cause 0 the
  // message falls back to the general device error.
  err << "talvor: standard output: " << (cause != 0 ? describeSystemError(cause, "-") : errtext::kDeviceIo) << '\n';
  return cli::kExitBadInput;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // A plain ostream keeps no errno, so nullptr is passed and a failure gets the general message.
  return outputChecked(runCommand(args, out, err), out, err, nullptr);
}

int runCommandLine(const std::vector<std::string>& args) {
  cli::StandardOutput out;
  // The command runs to its end while the arguments are evaluated, before outputChecked looks at
  // the stream. out goes in twice: as the stream to flush and as the holder of the errno.
  return outputChecked(runCommand(args, out, std::cerr), out, std::cerr, &out);
}

std::span<const std::string_view> programOptions() { return kProgramOptions; }

// Keeps the order of the table, so a new row there shows up here without further work.
std::vector<CommandOptions> commandOptions() {
  std::vector<CommandOptions> commands;
  commands.reserve(std::size(kCommands));
  for (const CliCommand& c : kCommands) commands.push_back({c.name, c.options()});
  return commands;
}

}  // namespace talvor
