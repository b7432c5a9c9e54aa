#pragma once
// The command-line tools for RIP menu files:
//   talvor check FILE...
//   talvor preview FILE [--page N | --all] -o OUT.png [--scale K]
// args are the words after the tool's name. Each returns the exit status.
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/options.h"

namespace talvor {

// Reports each problem as "FILE:LINE: message" (warnings as
// "FILE:LINE: warning: message") on out. Exit 0 when no file has an error
// (warnings alone give 0), 1 when any has one or a file cannot be read
// ("talvor: FILE: description" on err), 2 for a bad command line.
int runCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
std::span<const cli::KnownOption> checkOptions();  // none but --help

// Draws page N (default 1) of FILE, or with --all every page as OUT-1.png,
// OUT-2.png ..., into PNG files scaled K times (default 1). Commands it
// cannot draw are named on err. Exit 0 when the pictures were written, 1 when
// a file cannot be read or written or the page does not exist, 2 for a bad
// command line.
int runPreviewCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same with another bound on the drawing of one file, in whole screens
// (kRipDrawingScreens of rip/rip_render.h): tests reach a few screens fast.
int runPreviewCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      std::uint64_t drawingScreens);
std::span<const cli::KnownOption> previewOptions();

}  // namespace talvor
