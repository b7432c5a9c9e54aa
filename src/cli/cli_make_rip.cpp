// talvor make-rip: the RIP menu of a list, the bytes Make Rip writes for
// the same list, BBS name and schemes; with --text-menus also the two text
// menus of File > Make Text Menus.
#include <algorithm>
#include <optional>

#include "base/file_errors.h"
#include "base/file_io.h"
#include "cli/cli_commands.h"
#include "cli/cli_files.h"
#include "cli/cli_support.h"
#include "lists/bbs_config.h"
#include "rip/rip_menu.h"
#include "rip/schemes.h"
#include "rip/text_menu.h"

namespace talvor {
namespace {

constexpr const char* kMakeRipHelpText =
    "Usage: talvor make-rip INPUT [--kind KIND [--level N]] [-o OUT] [--bbs NAME]\n"
    "                       [--menu-scheme S] [--item-scheme S] [--text-menus]\n"
    "\n"
    "Writes the RIP menu of INPUT, a converted file (its kind on its first line)\n"
    "or, with --kind, a PCBoard list (- reads standard input): the bytes Make\n"
    "Rip writes for the same list, BBS name and colour schemes. Every output is\n"
    "replaced without a question, only once all of them are complete, and left\n"
    "as it is when its bytes would not change; none may be INPUT itself.\n"
    "\n"
    "  --kind KIND        INPUT is a PCBoard list of KIND (doors, conferences,\n"
    "                     directories, bulletins or scripts)\n"
    "  --level N          with --kind doors or conferences: keep those open to\n"
    "                     level N (0-255; default 255, everything)\n"
    "  -o, --output OUT   the RIP menu (default: DoorsR, CnfnR, DirsR, BltR or\n"
    "                     ScriptR; - for standard output, without --text-menus)\n"
    "  --bbs NAME         the BBS name in the page titles (default: the first\n"
    "                     line of ripcfg.cfg), in characters of the PC character\n"
    "                     set (CP437); at most 21 characters are used\n"
    "%SCHEMES%"
    "  --text-menus       also the ANSI and plain text menus, named from OUT: its\n"
    "                     final R replaced by G, and dropped (DoorsR gives DoorsG\n"
    "                     and Doors); OUT must then end in R\n";

// The help, its scheme options named from the schemes table.
std::string makeRipHelp() {
  const std::string schemes =
      cli::helpOption("--menu-scheme S", "panel colours: 0-" + std::to_string(kHighestMenuScheme) + " or " +
                                             schemeNameList(kHighestMenuScheme, ", ") + " (default " +
                                             std::string(schemeName(0)) + ")") +
      cli::helpOption("--item-scheme S", "item colours: 0-" + std::to_string(kHighestItemScheme) +
                                             " or the same names and " + std::string(schemeName(kHighestItemScheme)) +
                                             "\n(default " + std::string(schemeName(0)) + ")");
  std::string help = kMakeRipHelpText;
  help.replace(help.find("%SCHEMES%"), 9, schemes);
  return help;
}

constexpr cli::KnownOption kMakeRipOptions[] = {
    {"--kind", true},        {"--level", true},       {"-o", true, "--output"}, {"--bbs", true},
    {"--menu-scheme", true}, {"--item-scheme", true}, {"--text-menus", false},
};

// What INPUT is: a PCBoard list of kind (read up to maxLevel), or a
// converted file (kind null).
struct ListInput {
  const KindInfo* kind = nullptr;
  double maxLevel = 255;
};

ListInput listInputOf(const cli::ParsedArgs& args) {
  const std::string* kindName = args.value("--kind");
  if (kindName == nullptr) {
    if (args.has("--level")) throw cli::UsageError("--level needs --kind: a converted file is read whole");
    return {};
  }
  const KindInfo& kind = cli::parseKind(*kindName);
  return {&kind, cli::parseLevel(args, kind)};
}

// The list of INPUT, in the order the main window holds it after a load.
cli::CommandList readInput(const std::string& path, const ListInput& input) {
  if (input.kind == nullptr) {
    cli::CommandList list = cli::readConvertedListFile(path);
    list.entries = cli::inListOrder(*list.kind, std::move(list.entries));
    return list;
  }
  return {input.kind, cli::inListOrder(*input.kind, cli::readPcbListFile(path, *input.kind, input.maxLevel))};
}

// One output: written to a temporary file, renamed into place by commit();
// a failure names its file. "-" writes standard output (stdout) as it goes.
class Output final : public RipSink {
 public:
  void open(std::string name, std::ostream& standardOutput) {
    name_ = std::move(name);
    if (cli::isStandardStream(name_))
      stdout_ = &standardOutput;
    else
      guard([this] { file_.emplace(name_); });
  }
  bool isOpen() const { return file_.has_value() || stdout_ != nullptr; }
  const std::string& name() const { return name_; }
  void write(std::string_view bytes) override {
    if (stdout_ != nullptr)
      *stdout_ << bytes;
    else
      guard([this, bytes] { file_->write(bytes); });
  }
  void commit() {
    if (file_) guard([this] { file_->commit(); });
  }

 private:
  template <typename Work>
  void guard(Work&& work) {
    try {
      work();
    } catch (const FileError& e) {
      throw cli::InputError(name_, "", e.description());
    }
  }
  std::string name_;
  std::optional<AtomicFileWriter> file_;
  std::ostream* stdout_ = nullptr;
};

// Everything the options say, checked before any work.
struct MakeRipPlan {
  std::string input;
  ListInput list;
  MenuColours colours;
  std::string bbsName;
  const std::string* out = nullptr;  // -o, or null for the kind's name
  bool textMenus = false;
};

TextMenuNames textMenuNamesOf(const std::string& ripName) {
  std::optional<TextMenuNames> names = textMenuNames(ripName);
  if (!names)
    throw cli::UsageError(
        "--text-menus names the text menus after OUT, its final R replaced by G (ANSI) and "
        "dropped (plain): '" +
        ripName + "' does not end in R");
  return *names;
}

MakeRipPlan planOf(const cli::ParsedArgs& parsed) {
  if (parsed.operands.size() != 1) throw cli::UsageError("give one converted file or PCBoard list");
  MakeRipPlan plan;
  plan.input = parsed.operands[0];
  plan.list = listInputOf(parsed);
  if (const std::string* s = parsed.value("--menu-scheme"))
    plan.colours.menuScheme = cli::parseScheme(*s, 6, "menu scheme");
  if (const std::string* s = parsed.value("--item-scheme"))
    plan.colours.itemScheme = cli::parseScheme(*s, 7, "item scheme");
  plan.bbsName = parsed.has("--bbs") ? cli::parseBbsName(*parsed.value("--bbs")) : storedBbsName();
  if (plan.bbsName.empty()) throw cli::UsageError("no BBS name: give --bbs NAME, or set it with Config (ripcfg.cfg)");
  plan.bbsName = menuBbsName(plan.bbsName);  // as Make Rip cuts it
  plan.out = parsed.value("-o");
  plan.textMenus = parsed.has("--text-menus");
  if (plan.out != nullptr && cli::isStandardStream(*plan.out) && plan.textMenus)
    throw cli::UsageError("-o - writes one file to standard output; --text-menus writes three");
  // The kind's own names end in R; a given OUT is checked now.
  if (plan.out != nullptr && plan.textMenus) textMenuNamesOf(*plan.out);
  return plan;
}

// The files of the run, checked before any is written.
void refuseOutputsOverInputs(const MakeRipPlan& plan, const cli::ParsedArgs& parsed,
                             const std::vector<cli::RunFile>& outputs) {
  std::vector<cli::RunFile> inputs{{plan.input, "the input"}};
  if (!parsed.has("--bbs")) inputs.push_back({kConfigFileName, "the BBS name's file"});
  cli::refuseOutputsOverInputs(inputs, outputs);
}

int makeRip(const CliArgs& args, std::ostream& out) {
  const cli::ParsedArgs parsed = cli::parseArgs(args, kMakeRipOptions);
  if (parsed.help) {
    out << makeRipHelp();
    return cli::kExitDone;
  }
  const MakeRipPlan plan = planOf(parsed);
  const cli::CommandList list = readInput(plan.input, plan.list);
  const KindInfo& kind = *list.kind;
  const std::string ripName = plan.out != nullptr ? *plan.out : std::string(kind.ripFileName);
  std::optional<TextMenuNames> names;
  if (plan.textMenus) names = textMenuNamesOf(ripName);
  std::vector<cli::RunFile> outputs{{ripName, "the RIP menu"}};
  if (names) outputs.insert(outputs.end(), {{names->ansi, "the ANSI menu"}, {names->plain, "the plain text menu"}});
  refuseOutputsOverInputs(plan, parsed, outputs);
  if (!hasDescriptions(kind, list.entries))
    throw cli::InputError(cli::shownInputName(plan.input), "", "no descriptions entered: the menu would have no items");

  Output rip, ansi, plain;
  rip.open(ripName, out);
  if (names) {
    ansi.open(names->ansi, out);
    plain.open(names->plain, out);
  }
  writeRipMenu(rip, kind, plan.colours, plan.bbsName, list.entries, {});
  if (plan.textMenus) writeTextMenus({&ansi, &plain}, kind, plan.colours, plan.bbsName, list.entries, {});
  // Everything is written: only now do the files replace their old versions.
  for (Output* o : {&rip, &ansi, &plain})
    if (o->isOpen()) o->commit();
  return cli::kExitDone;
}

}  // namespace

int runMakeRipCommand(const CliArgs& args, std::ostream& out, std::ostream& err) {
  return cli::runGuarded("make-rip", err, [&] { return makeRip(args, out); });
}

}  // namespace talvor
