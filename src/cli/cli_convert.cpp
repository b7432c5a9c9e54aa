// talvor convert: a PCBoard list to a converted file, as File > Load File
// and Save write it; with --keep-descriptions, as File > Refresh from
// PCBoard List and Save would from an earlier converted file.
#include "base/file_errors.h"
#include "base/file_io.h"
#include "cli/cli_commands.h"
#include "cli/cli_support.h"
#include "lists/convfile_format.h"
#include "lists/list_refresh.h"

namespace talvor {
namespace {

constexpr const char* kConvertHelp =
    "Usage: talvor convert --kind KIND [--level N] LIST [-o CONVERTED]\n"
    "                      [--keep-descriptions OLD]\n"
    "\n"
    "Reads the PCBoard list LIST of KIND (doors, conferences, directories,\n"
    "bulletins or scripts) and writes it as a converted file, the bytes Save\n"
    "writes after File > Load File.\n"
    "\n"
    "  --kind KIND                what LIST is (DOORS.LST, CNAMES, DIR.LST, BLT.LST,\n"
    "                             SCRIPT.LST)\n"
    "  --level N                  doors and conferences: keep those open to level N\n"
    "                             (0-255; default 255, everything)\n"
    "  -o CONVERTED               the converted file (default: Ripdoors, Ripconfs,\n"
    "                             RipDirs, RipBlt or RipScrpt); replaced without a\n"
    "                             question, only once it is complete\n"
    "  --keep-descriptions OLD    take the descriptions from the converted file OLD\n"
    "                             of the same kind, as Refresh from PCBoard List does:\n"
    "                             doors by name, conferences and directories by\n"
    "                             number, bulletins and scripts by place and name\n";

constexpr cli::KnownOption kConvertOptions[] = {
    {"--kind", true}, {"--level", true}, {"-o", true}, {"--keep-descriptions", true}};

struct LineWriter {
  AtomicFileWriter& file;
  void writeLine(std::string_view line) { file.writeLine(line); }
};

int convert(const CliArgs& args, std::ostream& out) {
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

  std::vector<std::string> entries = cli::readPcbListFile(listPath, kind, maxLevel);
  if (const std::string* oldPath = parsed.value("--keep-descriptions")) {
    cli::CommandList old = cli::readConvertedListFile(*oldPath);
    if (old.kind != &kind)
      throw cli::InputError(
          *oldPath, "line 1",
          "a converted file of " + std::string(old.kind->cliName) + ", not of " + std::string(kind.cliName));
    // The loaded list as the main window holds it, refreshed as Refresh does.
    entries = refreshEntries(kind, cli::inListOrder(kind, std::move(old.entries)), entries).entries;
  }
  entries = cli::inListOrder(kind, std::move(entries));

  try {
    AtomicFileWriter file(output);
    LineWriter lines{file};
    writeConvertedLines(lines, kind.kind, entries, [] {});
    file.commit();
  } catch (const FileError& e) {
    throw cli::InputError(output, "", e.description());
  }
  return cli::kExitDone;
}

}  // namespace

int runConvertCommand(const CliArgs& args, std::ostream& out, std::ostream& err) {
  return cli::runGuarded("convert", err, [&] { return convert(args, out); });
}

}  // namespace talvor
