#pragma once
// Talvor with arguments: one job done without the screen, for cron and
// scripts. Nothing is asked and no terminal is needed; errors go to err as
// "talvor: FILE: line N: description". Exit status 0 (done), 1 (bad input
// or a failed write: nothing replaced) or 2 (usage).
#include <ostream>
#include <string>
#include <vector>

namespace talvor {

// args: the arguments after the program name (at least one). A command's
// output that cannot be written to out is a failed write: exit 1.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same on the process's standard output and error.
int runCommandLine(const std::vector<std::string>& args);

}  // namespace talvor
