#pragma once
// The commands of the command line that turn lists into files, convert,
// make-rip and board: one function each, called with the arguments after the
// command's name. Each handles its own --help; the options of each are the
// table its parser reads. The commands that read RIP files, check and
// preview, are in cli/cli_rip_tools.h; command_line.h picks among them all.
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/options.h"

namespace talvor {

using CliArgs = std::vector<std::string>;

// talvor convert --kind KIND [--level N] LIST [-o CONVERTED] [--keep-descriptions OLD]
int runConvertCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
std::span<const cli::KnownOption> convertOptions();

// talvor make-rip INPUT [--kind KIND [--level N | --levels L,...|all]
//                 [--keep-descriptions OLD]] [-o OUT] [--bbs NAME]
//                 [--menu-scheme S] [--item-scheme S] [--language EXT]
//                 [--text-menus [--colour-codes ansi|pcboard]]
int runMakeRipCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
std::span<const cli::KnownOption> makeRipOptions();

// talvor board PCBOARD.DAT [--map DOS=DIR]... [--text-menus] [--bbs NAME]
//              [--state DIR] [--dry-run]
int runBoardCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
std::span<const cli::KnownOption> boardOptions();

}  // namespace talvor
