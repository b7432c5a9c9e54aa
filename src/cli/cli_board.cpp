// talvor board: every menu of a whole PCBoard system, from PCBOARD.DAT,
// CNAMES and each conference's lists (rip/board_job.h).
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/input_file.h"
#include "base/run_inputs.h"
#include "cli/cli_commands.h"
#include "cli/options.h"
#include "cli/run_errors.h"
#include "lists/bbs_config.h"
#include "lists/pcboard_dat.h"
#include "rip/board_job.h"

namespace talvor {
namespace {

// The text is fixed, not built from kBoardOptions: an option added, renamed or given a new default
// must be changed here by hand as well.
constexpr const char* kBoardHelp =
    "Usage: talvor board PCBOARD.DAT [--map DOS=DIR]... [--text-menus] [--bbs NAME]\n"
    "                    [--state DIR] [--dry-run]\n"
    "\n"
    "Makes every menu the board's conferences name (CNAMES, from PCBOARD.DAT's\n"
    "line 31): each list's converted file is refreshed from the list, keeping\n"
    "its descriptions as convert --keep-descriptions does, and the menus are\n"
    "made from it as make-rip makes them. Only files this command wrote are\n"
    "replaced: a menu made or edited by hand is left alone and reported (exit\n"
    "1). Each conference's files replace their old versions together, once\n"
    "all are complete; a conference's errors are reported and the rest of the\n"
    "board goes on (exit 1).\n"
    "\n"
    "  --map DOS=DIR        the Linux folder DIR stands for the DOS folder DOS\n"
    "                       ('C:\\PCB=/srv/pcb'); repeatable, the longest DOS\n"
    "                       folder wins. Without one the folder of PCBOARD.DAT is\n"
    "                       taken for the parent of the help files' folder (line\n"
    "                       24), and the guess is said on standard error\n"
    "  --text-menus         the ANSI (G) and plain text menus beside the RIP ones\n"
    "  --bbs NAME           the BBS name of the page titles (default: the one set\n"
    "                       with Config, ripcfg.cfg in the current folder, else\n"
    "                       PCBOARD.DAT's line 94)\n"
    "  --state DIR          where the converted files and the record of the files\n"
    "                       written are kept (default: the folder talvor beside\n"
    "                       PCBOARD.DAT)\n"
    "  --dry-run            write nothing: print each conference's lists, their\n"
    "                       converted files and each menu file as new, changed,\n"
    "                       unchanged or left alone (hand-made)\n";

// The parser meets no --map that stands before "--": takeMaps() has removed those with their
// values. The table still lists it, and boardOptions() hands out this same table.
constexpr cli::KnownOption kBoardOptions[] = {{"--map", cli::OptionValue::Text},
                                              {"--text-menus", cli::OptionValue::None},
                                              {"--bbs", cli::OptionValue::Text},
                                              {"--state", cli::OptionValue::File},
                                              {"--dry-run", cli::OptionValue::None}};

// takeMaps() also spells the joined form out as "--map=" and cuts by this name's length, so the
// two must change together.
constexpr std::string_view kMapOption = "--map";

// --map may be given many times, which the option parser does not take:
// its values are taken out first ("--map V" or "--map=V", before "--").
CliArgs takeMaps(const CliArgs& args, std::vector<std::string>& maps) {
  CliArgs rest;
  // True until the first "--"; after it, even "--map" is an ordinary argument and passes through
  // unchanged.
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The "--" itself falls through to rest, so that the parser still sees where the options end.
    if (options && arg == "--") options = false;
    if (options && arg == kMapOption) {
      if (i + 1 >= args.size()) throw cli::UsageError("--map needs a value: DOS=DIR");
      // The next argument is taken whatever it looks like, even "--", and the step of i keeps it
      // out of rest.
      maps.push_back(args[++i]);
    } else if (options && arg.starts_with("--map=")) {
      // Cuts six characters, the name and its first "=": "--map=C:\PCB=/srv/pcb" gives
      // "C:\PCB=/srv/pcb". A bare "--map=" gives an empty value, which is left to job.map.add() to
      // judge.
      maps.push_back(arg.substr(kMapOption.size() + 1));
    } else {
      rest.push_back(arg);
    }
  }
  return rest;
}

// The BBS name: --bbs, else ripcfg.cfg here, else the board's own name.
std::string bbsNameFor(const cli::ParsedArgs& parsed, const PcboardDat& dat) {
  // A name given here wins before ripcfg.cfg is even opened.
  if (const std::string* text = parsed.value("--bbs")) return bbsNameOfText(*text);
  if (const std::optional<InputFile> config = openInputIfAny(kConfigFileName)) {
    std::string stored = storedBbsName(*config);
    // A configuration without a name counts like none at all: the board's own name is tried next.
    if (!stored.empty()) return stored;
  }
  if (dat.boardName.empty())
    throw cli::UsageError("no BBS name: give --bbs NAME, set it with Config (ripcfg.cfg) or in PCBOARD.DAT");
  return dat.boardName;
}

// Fills a BoardJob step by step, then runs it. The order matters: PCBOARD.DAT must be read before
// the folder guess, which needs its helpFolder, and before the BBS name, which may fall back on
// its boardName. Bad arguments leave as exceptions, before runBoardJob() starts.
int board(const CliArgs& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> maps;
  // takeMaps() fills maps before the parser runs, so a last --map without its value is an error
  // even beside --help.
  const cli::ParsedArgs parsed = cli::parseArgs(takeMaps(args, maps), boardOptions());
  if (parsed.help) {
    out << kBoardHelp;
    return cli::kExitDone;
  }
  if (parsed.operands.size() != 1) throw cli::UsageError("give the board's PCBOARD.DAT");
  BoardJob job;
  for (const std::string& value : maps) {
    try {
      job.map.add(value);
    } catch (const DosMapError& e) {
      // The value is named because several may have been given.
      throw cli::UsageError("--map " + value + ": " + e.what());
    }
  }
  job.pcboardDat = parsed.operands[0];
  try {
    job.dat = readPcboardDatFile(job.pcboardDat);
  } catch (const FileError& e) {
    throw inputErrorOf(job.pcboardDat, e);
  }
  // A bare name is in the current folder, whose parent_path() is empty.
  const std::string folder = std::filesystem::absolute(job.pcboardDat).parent_path().lexically_normal().string();
  // A single --map turns the guess off altogether; the two are not mixed.
  if (job.map.empty()) {
    std::optional<DosPathMap> guess = guessDosPathMap(folder, job.dat.helpFolder);
    if (!guess)
      throw cli::UsageError("no --map given, and none can be guessed from the help files' folder '" +
                            job.dat.helpFolder + "' (PCBOARD.DAT line 24): give --map DOS=DIR");
    job.map = std::move(*guess);
    // Printed in the form --map takes, quoted so that a shell keeps the backslashes: the line can
    // be copied into the next run.
    for (const DosFolderMapping& m : job.map.mappings())
      err << "talvor: board: no --map given: taking --map '" << m.dosFolder << '=' << m.linuxFolder << "'\n";
  }
  job.bbsName = bbsNameFor(parsed, job.dat);
  const std::string* state = parsed.value("--state");
  // The state pointer is null without --state, and only then is the default folder worked out.
  job.stateFolder = state != nullptr ? *state : defaultBoardStateFolder(job.pcboardDat);
  job.textMenus = parsed.has("--text-menus");
  job.dryRun = parsed.has("--dry-run");
  const BoardOutcome outcome = runBoardJob(job, out, err);
  // A file left alone fails the run too: 0 errors and 1 file left alone still give kExitBadInput.
  return outcome.errors > 0 || outcome.leftAlone > 0 ? cli::kExitBadInput : cli::kExitDone;
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const cli::KnownOption> boardOptions() { return kBoardOptions; }

int runBoardCommand(const CliArgs& args, std::ostream& out, std::ostream& err) {
  return cli::runGuarded("board", err, [&] { return board(args, out, err); });
}

}  // namespace talvor
