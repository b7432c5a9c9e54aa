// talvor make-rip: the RIP menu of a list, the bytes Make Rip writes for
// the same list, BBS name and schemes; with --text-menus also the two text
// menus of File > Make Text Menus.
#include <optional>

#include "ripgen/menu_files.h"
#include "ripgen/rip_menu.h"
#include "ripgen/text_menu.h"
#include "shell/cli_commands.h"
#include "shell/cli_support.h"
#include "shell/state/file_errors.h"
#include "shell/state/file_io.h"

namespace talvor {
namespace {

constexpr const char* kMakeRipHelp =
    "Usage: talvor make-rip INPUT [--kind KIND [--level N]] [-o OUT] [--bbs NAME]\n"
    "                       [--menu-scheme S] [--item-scheme S] [--text-menus]\n"
    "\n"
    "Writes the RIP menu of INPUT, a converted file (its kind on its first line)\n"
    "or, with --kind, a PCBoard list: the bytes Make Rip writes for the same\n"
    "list, BBS name and colour schemes. Every output is replaced without a\n"
    "question, and only once all of them are complete.\n"
    "\n"
    "  --kind KIND        INPUT is a PCBoard list of KIND (doors, conferences,\n"
    "                     directories, bulletins or scripts)\n"
    "  --level N          with --kind doors or conferences: keep those open to\n"
    "                     level N (0-255; default 255, everything)\n"
    "  -o OUT             the RIP menu (default: DoorsR, CnfnR, DirsR, BltR or\n"
    "                     ScriptR)\n"
    "  --bbs NAME         the BBS name in the page titles (default: the first\n"
    "                     line of ripcfg.cfg); at most 21 characters are used\n"
    "  --menu-scheme S    panel colours: 0-6 or Normal, Blue, Green, Cyan, Red,\n"
    "                     Magenta, Brown (default Normal)\n"
    "  --item-scheme S    item colours: 0-7 or the same names and Gray\n"
    "                     (default Normal)\n"
    "  --text-menus       also the ANSI and plain text menus, named from OUT: its\n"
    "                     final R replaced by G, and dropped (DoorsR gives DoorsG\n"
    "                     and Doors); OUT must then end in R\n";

constexpr cli::OptionSpec kMakeRipOptions[] = {
    {"--kind", true},        {"--level", true},       {"-o", true},          {"--bbs", true},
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
// a failure names its file.
class Output final : public RipSink {
 public:
  void open(std::string name) {
    name_ = std::move(name);
    guard([this] { file_.emplace(name_); });
  }
  bool isOpen() const { return file_.has_value(); }
  const std::string& name() const { return name_; }
  void write(std::string_view bytes) override {
    guard([this, bytes] { file_->write(bytes); });
  }
  void commit() {
    guard([this] { file_->commit(); });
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
};

int makeRip(const CliArgs& args, std::ostream& out) {
  const cli::ParsedArgs parsed = cli::parseArgs(args, kMakeRipOptions);
  if (parsed.help) {
    out << kMakeRipHelp;
    return cli::kExitDone;
  }
  if (parsed.operands.size() != 1) throw cli::UsageError("give one converted file or PCBoard list");
  // Every usage error comes before any work.
  const ListInput input = listInputOf(parsed);
  MenuColours colours;
  if (const std::string* s = parsed.value("--menu-scheme")) colours.menuScheme = cli::parseScheme(*s, 6, "menu scheme");
  if (const std::string* s = parsed.value("--item-scheme")) colours.itemScheme = cli::parseScheme(*s, 7, "item scheme");
  std::string bbsName = parsed.has("--bbs") ? *parsed.value("--bbs") : storedBbsName();
  if (bbsName.empty()) throw cli::UsageError("no BBS name: give --bbs NAME, or set it with Config (ripcfg.cfg)");
  bbsName.resize(std::min(bbsName.size(), kBbsNameLength));
  // A given OUT is checked now; the kind's default name (which ends in R)
  // is known once the input is read.
  const std::string* given = parsed.value("-o");
  const bool textMenus = parsed.has("--text-menus");
  const auto namesFor = [](const std::string& ripName) {
    std::optional<TextMenuNames> names = textMenuNames(ripName);
    if (!names)
      throw cli::UsageError("--text-menus names the text menus after OUT, its final R replaced by G (ANSI) and "
                            "dropped (plain): '" + ripName + "' does not end in R");
    return *names;
  };
  if (given != nullptr && textMenus) namesFor(*given);

  const cli::CommandList list = readInput(parsed.operands[0], input);
  const KindInfo& kind = *list.kind;
  if (!hasDescriptions(kind, list.entries))
    throw cli::InputError(parsed.operands[0], "", "no descriptions entered: the menu would have no items");

  Output rip, ansi, plain;
  rip.open(given != nullptr ? *given : std::string(kind.ripFileName));
  if (textMenus) {
    const TextMenuNames names = namesFor(rip.name());
    ansi.open(names.ansi);
    plain.open(names.plain);
  }
  writeRipMenu(rip, kind, colours, bbsName, list.entries, {});
  if (textMenus) writeTextMenus({&ansi, &plain}, kind, colours, bbsName, list.entries, {});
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
