#pragma once
// Talvor with arguments: one job done without the screen, for cron and
// scripts. Nothing is asked and no terminal is needed; errors go to err as
// "talvor: FILE: line N: description". Exit status 0 (done), 1 (bad input
// or a failed write: nothing replaced) or 2 (usage).
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace talvor {

// args: the arguments after the program name (at least one). A command's
// output that cannot be written to out is a failed write: exit 1.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same on the process's standard output and error.
int runCommandLine(const std::vector<std::string>& args);

// The command line's own tables, which the shell's completion is made
// from: the options taken before any command (--help, -h, --version), and
// each command with the options its parser reads (and --help and -h).
struct CommandOptions {
  std::string_view name;
  std::span<const cli::KnownOption> options;
};
std::span<const std::string_view> programOptions();
std::vector<CommandOptions> commandOptions();

}  // namespace talvor
