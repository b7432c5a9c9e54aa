// talvor convert: a PCBoard list to a converted file, as File > Load File
// and Save write it; with --keep-descriptions, as File > Refresh from
// PCBoard List and Save would from an earlier converted file.
#include <optional>
#include <ostream>

#include "base/file_errors.h"
#include "base/file_io.h"
#include "cli/cli_commands.h"
#include "cli/cli_files.h"
#include "cli/cli_support.h"
#include "lists/convfile_format.h"
#include "lists/list_refresh.h"

namespace talvor {
namespace {

constexpr const char* kConvertHelp =
    "Usage: talvor convert --kind KIND [--level N] LIST [-o CONVERTED]\n"
    "                      [--keep-descriptions OLD] [-v]\n"
    "\n"
    "Reads the PCBoard list LIST of KIND (doors, conferences, directories,\n"
    "bulletins or scripts) and writes it as a converted file, the bytes Save\n"
    "writes after File > Load File. A LIST of - is read from standard input.\n"
    "\n"
    "  --kind KIND                what LIST is (DOORS.LST, CNAMES, DIR.LST, BLT.LST,\n"
    "                             SCRIPT.LST)\n"
    "  --level N                  doors and conferences: keep those open to level N\n"
    "                             (0-255; default 255, everything)\n"
    "  -o, --output CONVERTED     the converted file (default: Ripdoors, Ripconfs,\n"
    "                             RipDirs, RipBlt or RipScrpt; - for standard\n"
    "                             output); replaced without a question, only once it\n"
    "                             is complete, and left as it is when its bytes would\n"
    "                             not change; never LIST itself\n"
    "  --keep-descriptions OLD    take the descriptions from the converted file OLD\n"
    "                             of the same kind, as Refresh from PCBoard List does:\n"
    "                             doors by name, conferences and directories by\n"
    "                             number, bulletins and scripts by place and name.\n"
    "                             OLD may be CONVERTED itself (it is read first); an\n"
    "                             OLD that is not there yet is a first run, with no\n"
    "                             descriptions to keep\n"
    "  -v, --verbose              say on standard error what --keep-descriptions did\n"
    "                             (\"2 kept, 1 added, 3 dropped\")\n";

constexpr cli::KnownOption kConvertOptions[] = {{"--kind", true},
                                                {"--level", true},
                                                {"-o", true, "--output"},
                                                {"--keep-descriptions", true},
                                                {"-v", false, "--verbose"}};

// The converted file's lines on standard output.
struct StreamLines {
  std::ostream& out;
  void writeLine(std::string_view line) { out << line << "\r\n"; }
};

void writeConverted(const std::string& output, const KindInfo& kind, const std::vector<std::string>& entries,
                    std::ostream& out) {
  if (cli::isStandardStream(output)) {
    StreamLines lines{out};
    writeConvertedLines(lines, kind.kind, entries, [] {});
    return;
  }
  try {
    AtomicFileWriter file(output);
    writeConvertedLines(file, kind.kind, entries, [] {});
    file.commit();
  } catch (const FileError& e) {
    throw cli::InputError(output, "", e.description());
  }
}

int convert(const CliArgs& args, std::ostream& out, std::ostream& err) {
  const cli::ParsedArgs parsed = cli::parseArgs(args, kConvertOptions);
  if (parsed.help) {
    out << kConvertHelp;
    return cli::kExitDone;
  }
  if (parsed.operands.size() != 1) throw cli::UsageError("give one PCBoard list");
  const std::string* kindName = parsed.value("--kind");
  if (kindName == nullptr) throw cli::UsageError("--kind is needed: what the list is");
  const KindInfo& kind = cli::parseKind(*kindName);
  const double maxLevel = cli::parseLevel(parsed, kind);
  const std::string& listPath = parsed.operands[0];
  const std::string output = parsed.has("-o") ? *parsed.value("-o") : std::string(kind.convertedFileName);
  const std::string* oldPath = parsed.value("--keep-descriptions");
  cli::readStandardInputOnce({listPath, oldPath != nullptr ? *oldPath : std::string()});
  // OLD is no input here: it is read whole before CONVERTED replaces it.
  cli::refuseOutputsOverInputs({{listPath, "the PCBoard list"}}, {{output, "the converted file"}});

  std::vector<std::string> entries = cli::readPcbListFile(listPath, kind, maxLevel);
  RefreshResult kept{{}, 0, entries.size(), 0};
  if (oldPath != nullptr) {
    if (std::optional<cli::CommandList> old = cli::readConvertedListFileIfAny(*oldPath)) {
      if (old->kind != &kind)
        throw cli::InputError(
            cli::shownInputName(*oldPath), "line 1",
            "a converted file of " + std::string(old->kind->cliName) + ", not of " + std::string(kind.cliName));
      // The loaded list as the main window holds it, refreshed as Refresh does.
      kept = refreshEntries(kind, cli::inListOrder(kind, std::move(old->entries)), entries);
      entries = std::move(kept.entries);
    }
  }
  entries = cli::inListOrder(kind, std::move(entries));

  writeConverted(output, kind, entries, out);
  if (parsed.has("-v")) err << refreshSummary(kept) << '\n';
  return cli::kExitDone;
}

}  // namespace

int runConvertCommand(const CliArgs& args, std::ostream& out, std::ostream& err) {
  return cli::runGuarded("convert", err, [&] { return convert(args, out, err); });
}

}  // namespace talvor
