// talvor make-rip: the RIP menu of a list, the bytes Make Rip writes for
// the same list, BBS name and schemes; with --text-menus also the two text
// menus of File > Make Text Menus; with --levels one such set per security
// level, named as PCBoard looks for them.
#include <algorithm>
#include <charconv>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <variant>

#include "base/entry_list.h"
#include "base/entry_order.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/output_set.h"
#include "base/run_outputs.h"
#include "base/text_helpers.h"
#include "cli/cli_commands.h"
#include "cli/inputs.h"
#include "cli/options.h"
#include "cli/run_errors.h"
#include "cli/standard_input.h"
#include "lists/bbs_config.h"
#include "lists/list_refresh.h"
#include "rip/menu_file_names.h"
#include "rip/rip_menu.h"
#include "rip/schemes.h"
#include "rip/text_menu.h"

namespace talvor {
namespace {

constexpr const char* kMakeRipHelpText =
    "Usage: talvor make-rip INPUT [--kind KIND [--level N | --levels L,...|all]\n"
    "                       [--keep-descriptions OLD]] [-o OUT] [--bbs NAME]\n"
    "                       [--menu-scheme S] [--item-scheme S] [--language EXT]\n"
    "                       [--text-menus [--colour-codes ansi|pcboard]]\n"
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
    "  --levels L,...|all with --kind doors or conferences: one menu (set) per\n"
    "                     security level L, each holding what --level L keeps and\n"
    "                     named with L before the final R of OUT (Doors20R, and\n"
    "                     Doors20G and Doors20 with --text-menus); all: every\n"
    "                     level the list names\n"
    "  --keep-descriptions OLD\n"
    "                     with --kind: the descriptions from the converted file\n"
    "                     OLD of the same kind, found as Refresh from PCBoard List\n"
    "                     finds them (doors by name, conferences and directories\n"
    "                     by number, bulletins and scripts by place and name)\n"
    "  -o, --output OUT   the RIP menu (default: DoorsR, CnfnR, DirsR, BltR or\n"
    "                     ScriptR; - for standard output, for one file alone); a\n"
    "                     language extension after its R stays (DoorsR.SPA)\n"
    "  --bbs NAME         the BBS name in the page titles (default: the first\n"
    "                     line of ripcfg.cfg), in characters of the PC character\n"
    "                     set (CP437); at most 21 characters are used\n"
    "%SCHEMES%"
    "  --language EXT     .EXT after every name written (DoorsR.SPA, DoorsG.SPA,\n"
    "                     Doors.SPA): the extension PCBoard gives the display\n"
    "                     files of a language, 1 to 3 letters or digits\n"
    "  --text-menus       also the ANSI and plain text menus, named from OUT: its\n"
    "                     final R replaced by G, and dropped (DoorsR gives DoorsG\n"
    "                     and Doors); OUT must then end in R\n"
    "  --colour-codes C   the ANSI menu's colours: ansi escapes (default), or\n"
    "                     pcboard @X codes, which PCBoard turns into ANSI for\n"
    "                     callers with ANSI and drops for the others\n"
    "\n"
    "A name of INPUT or OLD that does not exist is read as the one file of its\n"
    "folder whose name differs from it only in case (DOORS.LST finds doors.lst).\n"
    "The run is refused before anything is written when two of its outputs are\n"
    "one file, or an output is a file it reads.\n";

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

// The words of --levels and --colour-codes (in the order of ColourCodes).
constexpr std::string_view kAllLevels[] = {"all"};
constexpr std::string_view kColourCodeWords[] = {"ansi", "pcboard"};

constexpr cli::KnownOption kMakeRipOptions[] = {
    {"--kind", cli::OptionValue::Kind},
    {"--level", cli::OptionValue::Text},
    {"-o", cli::OptionValue::File, "--output"},
    {"--bbs", cli::OptionValue::Text},
    {"--menu-scheme", cli::OptionValue::MenuScheme},
    {"--item-scheme", cli::OptionValue::ItemScheme},
    {"--text-menus", cli::OptionValue::None},
    {"--levels", cli::OptionValue::Words, {}, kAllLevels},
    {"--keep-descriptions", cli::OptionValue::File},
    {"--language", cli::OptionValue::Text},
    {"--colour-codes", cli::OptionValue::Words, {}, kColourCodeWords},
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
    if (args.has("--levels")) throw cli::UsageError("--levels needs --kind: the levels are read from a PCBoard list");
    if (args.has("--keep-descriptions"))
      throw cli::UsageError("--keep-descriptions needs --kind: it describes the items of a PCBoard list");
    return {};
  }
  const KindInfo& kind = cli::parseKind(*kindName);
  return {&kind, cli::parseLevel(args, kind)};
}

// --levels: the levels given, or every level of the list (all).
struct LevelChoice {
  bool all = false;
  std::vector<int> levels;
};

LevelChoice parseLevels(const std::string& text, const KindInfo& kind) {
  if (!kind.usesLevel) throw cli::UsageError("--levels is for doors and conferences, not " + std::string(kind.cliName));
  LevelChoice choice;
  if (lowerAscii(text) == kAllLevels[0]) {
    choice.all = true;
    return choice;
  }
  std::size_t at = 0;
  for (;;) {
    const std::size_t comma = text.find(',', at);
    const std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    int level = -1;
    const char* end = part.data() + part.size();
    const auto [ptr, ec] = std::from_chars(part.data(), end, level);
    if (part.empty() || ec != std::errc() || ptr != end || level < 0 || level > 255)
      throw cli::UsageError("--levels takes security levels from 0 to 255 joined by commas, or all, not '" + text +
                            "'");
    if (std::find(choice.levels.begin(), choice.levels.end(), level) != choice.levels.end())
      throw cli::UsageError("--levels names level " + std::to_string(level) + " twice: both would write one file");
    choice.levels.push_back(level);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return choice;
}

// The list of a converted file, in the order the main window holds it after a load.
cli::CommandList readConverted(const InputFile& file) {
  cli::CommandList list = cli::readConvertedListFile(file);
  list.entries = cli::inListOrder(*list.kind, std::move(list.entries));
  return list;
}

// One output: a file of the run's set, or "-" for standard output, written
// as it goes. A failure names its file.
class Output final : public RipSink {
 public:
  Output(std::string name, std::ostream& standardOutput, OutputSet& set) : name_(std::move(name)) {
    if (cli::isStandardStream(name_))
      stdout_ = &standardOutput;
    else
      guard([this, &set] { file_ = &set.add(name_); });
  }
  const std::string& name() const { return name_; }
  void write(std::string_view bytes) override {
    if (stdout_ != nullptr)
      *stdout_ << bytes;
    else
      guard([this, bytes] { file_->write(bytes); });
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
  AtomicFileWriter* file_ = nullptr;
  std::ostream* stdout_ = nullptr;
};

// A failure of the set, named by its file.
template <typename Work>
void guardSet(Work&& work) {
  try {
    work();
  } catch (const OutputSetError& e) {
    throw cli::InputError(e.path(), "", e.description());
  }
}

// Everything the options say, checked before any work.
struct MakeRipPlan {
  std::string input;
  ListInput list;
  MenuColours colours;
  std::string bbsName;
  const std::string* out = nullptr;  // -o, or null for the kind's name
  bool textMenus = false;
  ColourCodes colourCodes = ColourCodes::Ansi;
  std::optional<LevelChoice> levels;
  const std::string* keepDescriptions = nullptr;
  std::string language;  // ".SPA", or empty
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

std::string languageOf(const cli::ParsedArgs& parsed) {
  const std::string* text = parsed.value("--language");
  if (text == nullptr) return {};
  if (!isLanguageExtension(*text))
    throw cli::UsageError(
        "--language takes the file extension of a language, 1 to 3 letters or digits (RIP aside), "
        "not '" +
        *text + "'");
  const std::string* out = parsed.value("-o");
  if (out != nullptr && !splitLanguage(*out).language.empty())
    throw cli::UsageError("-o " + *out + " has a language extension already; --language adds one");
  return "." + *text;
}

ColourCodes colourCodesOf(const cli::ParsedArgs& parsed) {
  const std::string* text = parsed.value("--colour-codes");
  if (text == nullptr) return ColourCodes::Ansi;
  if (!parsed.has("--text-menus")) throw cli::UsageError("--colour-codes is for the ANSI menu of --text-menus");
  const std::string lower = lowerAscii(*text);
  for (std::size_t i = 0; i < std::size(kColourCodeWords); ++i)
    if (lower == kColourCodeWords[i]) return static_cast<ColourCodes>(i);
  throw cli::UsageError("--colour-codes takes " + std::string(kColourCodeWords[0]) + " or " +
                        std::string(kColourCodeWords[1]) + ", not '" + *text + "'");
}

MakeRipPlan planOf(const cli::ParsedArgs& parsed, const std::string& storedName) {
  if (parsed.operands.size() != 1) throw cli::UsageError("give one converted file or PCBoard list");
  MakeRipPlan plan;
  plan.input = parsed.operands[0];
  plan.list = listInputOf(parsed);
  if (const std::string* s = parsed.value("--levels")) {
    if (parsed.has("--level")) throw cli::UsageError("--level and --levels do not go together");
    plan.levels = parseLevels(*s, *plan.list.kind);
  }
  plan.keepDescriptions = parsed.value("--keep-descriptions");
  if (const std::string* s = parsed.value("--menu-scheme"))
    plan.colours.menuScheme = cli::parseScheme(*s, kHighestMenuScheme, "menu scheme");
  if (const std::string* s = parsed.value("--item-scheme"))
    plan.colours.itemScheme = cli::parseScheme(*s, kHighestItemScheme, "item scheme");
  plan.bbsName = parsed.has("--bbs") ? cli::parseBbsName(*parsed.value("--bbs")) : storedName;
  if (plan.bbsName.empty()) throw cli::UsageError("no BBS name: give --bbs NAME, or set it with Config (ripcfg.cfg)");
  plan.bbsName = menuBbsName(plan.bbsName);  // as Make Rip cuts it
  plan.out = parsed.value("-o");
  plan.textMenus = parsed.has("--text-menus");
  plan.colourCodes = colourCodesOf(parsed);
  plan.language = languageOf(parsed);
  if (plan.out != nullptr && cli::isStandardStream(*plan.out)) {
    if (plan.textMenus) throw cli::UsageError("-o - writes one file to standard output; --text-menus writes three");
    if (plan.levels) throw cli::UsageError("-o - writes one file to standard output; --levels writes one per level");
    if (!plan.language.empty()) throw cli::UsageError("--language names the files written; -o - writes none");
  }
  // The kind's own names end in R; a given OUT is checked now.
  if (plan.out != nullptr && plan.levels && !endsInRipLetter(*plan.out))
    throw cli::UsageError("--levels puts each level before the final R of OUT: '" + *plan.out + "' does not end in R");
  if (plan.out != nullptr && plan.textMenus) textMenuNamesOf(*plan.out + plan.language);
  return plan;
}

// The files of one menu set: the RIP menu, and the text menus when asked.
struct MenuSetNames {
  std::string rip;
  std::optional<TextMenuNames> text;
};

MenuSetNames setNames(const MakeRipPlan& plan, const KindInfo& kind, std::optional<int> level) {
  std::string rip = (plan.out != nullptr ? *plan.out : std::string(kind.ripFileName)) + plan.language;
  if (level) {
    // planOf checked a given OUT, and the kinds' own names end in R.
    std::optional<std::string> levelName = levelMenuName(rip, *level);
    if (!levelName) throw cli::UsageError("--levels puts each level before the final R of '" + rip + "'");
    rip = std::move(*levelName);
  }
  MenuSetNames names{rip, std::nullopt};
  if (plan.textMenus) names.text = textMenuNamesOf(rip);
  return names;
}

// The outputs of one menu set (each a temporary file of the run's set).
struct MenuSetFiles {
  std::unique_ptr<Output> rip, ansi, plain;
  MenuSetFiles(const MenuSetNames& names, std::ostream& standardOutput, OutputSet& set)
      : rip(std::make_unique<Output>(names.rip, standardOutput, set)) {
    if (names.text) {
      ansi = std::make_unique<Output>(names.text->ansi, standardOutput, set);
      plain = std::make_unique<Output>(names.text->plain, standardOutput, set);
    }
  }
};

// The entries of one menu set as the writers take them: the list as the
// reader keeps it (no string each), or a string each.
using SetEntries = std::variant<std::reference_wrapper<const EntryList>, std::vector<std::string>>;

std::vector<std::string> stringsOf(const EntryList& entries) { return entries.strings(); }
const std::vector<std::string>& stringsOf(const std::vector<std::string>& entries) { return entries; }

// One menu set of the run: its files, and how its entries are got when it
// is written (a level's are read then, one level at a time).
struct MenuSet {
  std::optional<int> level;
  MenuSetNames names;
  std::function<SetEntries()> entries;
};

// What the menu sets are read from, kept while they are written.
struct MenuInputs {
  const KindInfo* kind = nullptr;
  cli::CommandList converted;
  std::string listBytes;  // a list read again for each level
  EntryList listEntries;  // a list read once
  std::vector<std::string> oldEntries;
};

// A converted file: one menu set, of its entries in the list's order.
std::vector<MenuSet> convertedSets(const MakeRipPlan& plan, const InputFile& input, MenuInputs& in) {
  in.converted = readConverted(input);
  in.kind = in.converted.kind;
  return {{std::nullopt, setNames(plan, *in.kind, std::nullopt),
           [&in] { return SetEntries(std::move(in.converted.entries)); }}};
}

// OLD's entries, as convert takes them: an OLD not made yet keeps nothing.
std::vector<std::string> oldEntriesOf(const InputFile& oldFile, const KindInfo& kind) {
  cli::CommandList old = cli::readConvertedListFile(oldFile);
  if (old.kind != &kind)
    throw cli::InputError(
        cli::shownInput(oldFile), "line 1",
        "a converted file of " + std::string(old.kind->cliName) + ", not of " + std::string(kind.cliName));
  return cli::inListOrder(kind, std::move(old.entries));
}

// Entries of a list refreshed as Refresh from PCBoard List does, then in
// the list's order.
std::vector<std::string> refreshed(const KindInfo& kind, const std::vector<std::string>& oldEntries,
                                   std::vector<std::string> entries) {
  if (!oldEntries.empty()) entries = refreshEntries(kind, oldEntries, entries).entries;
  return cli::inListOrder(kind, std::move(entries));
}

// The levels of --levels: those given, or every level the list names.
std::vector<int> chosenLevels(const MakeRipPlan& plan, const InputFile& input, const MenuInputs& in) {
  std::vector<int> chosen =
      plan.levels->all ? cli::readMenuLevels(input.path(), in.listBytes, *in.kind) : plan.levels->levels;
  if (chosen.empty())
    throw cli::InputError(cli::shownInput(input), "",
                          "names no " + std::string(in.kind->cliName) + ": there is no level to make a menu for");
  return chosen;
}

// A PCBoard list: one menu set of the list as read (read a piece at a
// time, once), or one per level (its bytes kept and read again for each).
std::vector<MenuSet> listSets(const MakeRipPlan& plan, const InputFile& input, const std::optional<InputFile>& oldFile,
                              MenuInputs& in, std::vector<RunInput>& inputs) {
  const KindInfo& kind = *plan.list.kind;
  in.kind = &kind;
  if (plan.levels)
    in.listBytes = cli::readInputBytes(input);
  else
    cli::readPcbListInto(input, kind, plan.list.maxLevel, in.listEntries);
  if (oldFile) {
    in.oldEntries = oldEntriesOf(*oldFile, kind);
    inputs.push_back({&*oldFile, "the converted file of the descriptions"});
  }
  std::vector<MenuSet> sets;
  if (plan.levels) {
    for (const int level : chosenLevels(plan, input, in))
      sets.push_back({level, setNames(plan, kind, level), [&in, &kind, &input, level] {
                        return SetEntries(refreshed(kind, in.oldEntries,
                                                    cli::readPcbListBytes(input.path(), in.listBytes, kind, level)));
                      }});
  } else if (!in.oldEntries.empty()) {
    sets.push_back({std::nullopt, setNames(plan, kind, std::nullopt),
                    [&in, &kind] { return SetEntries(refreshed(kind, in.oldEntries, in.listEntries.strings())); }});
  } else {
    // The one menu of a list as read goes from the entries as the reader
    // keeps them, in the list's order, without a string each.
    if (kind.sorted) sortAsAdded(in.listEntries);  // as cli::inListOrder
    sets.push_back(
        {std::nullopt, setNames(plan, kind, std::nullopt), [&in] { return SetEntries(std::cref(in.listEntries)); }});
  }
  return sets;
}

// The outputs of the run, with what each is for the messages (kept in roles).
std::vector<RunFile> outputsOf(const std::vector<MenuSet>& sets, std::deque<std::string>& roles) {
  std::vector<RunFile> outputs;
  const auto output = [&](const std::string& name, const std::string& role) {
    outputs.push_back({name, roles.emplace_back(role)});
  };
  for (const MenuSet& set : sets) {
    const std::string of = set.level ? " of level " + std::to_string(*set.level) : "";
    output(set.names.rip, "the RIP menu" + of);
    if (set.names.text) {
      output(set.names.text->ansi, "the ANSI menu" + of);
      output(set.names.text->plain, "the plain text menu" + of);
    }
  }
  return outputs;
}

// Writes one menu set into temporary files of the run's set, then closes
// them: no descriptor is held to the end.
void writeMenuSet(const MenuSet& set, const KindInfo& kind, const MakeRipPlan& plan, std::ostream& standardOutput,
                  OutputSet& run) {
  std::visit(
      [&](const auto& entries) {
        if (!hasDescriptions(kind, entries))
          throw cli::InputError(cli::shownInputName(plan.input), set.level ? "level " + std::to_string(*set.level) : "",
                                "no descriptions entered: the menu would have no items");
        MenuSetFiles files(set.names, standardOutput, run);
        writeRipMenu(*files.rip, kind, plan.colours, plan.bbsName, entries, {});
        if (files.ansi)
          writeTextMenus({files.ansi.get(), files.plain.get(), plan.colourCodes}, kind, plan.colours, plan.bbsName,
                         stringsOf(entries), {});
      },
      set.entries());
  guardSet([&run] { run.finishAll(); });
}

int makeRip(const CliArgs& args, std::ostream& out) {
  const cli::ParsedArgs parsed = cli::parseArgs(args, makeRipOptions());
  if (parsed.help) {
    out << makeRipHelp();
    return cli::kExitDone;
  }
  const std::optional<InputFile> config = parsed.has("--bbs") ? std::nullopt : cli::openInputIfAny(kConfigFileName);
  const MakeRipPlan plan = planOf(parsed, config ? storedBbsName(*config) : std::string());
  cli::readStandardInputOnce({plan.input, plan.keepDescriptions != nullptr ? *plan.keepDescriptions : std::string()});
  // Every input is opened now; everything later asks the open files.
  const InputFile inputFile = cli::openInput(plan.input);
  const std::optional<InputFile> oldFile =
      plan.keepDescriptions != nullptr ? cli::openInputIfAny(*plan.keepDescriptions) : std::nullopt;
  std::vector<RunInput> inputs = {{&inputFile, "the input"}};
  if (config) inputs.push_back({&*config, "the BBS name's file"});

  MenuInputs in;
  const std::vector<MenuSet> sets =
      plan.list.kind == nullptr ? convertedSets(plan, inputFile, in) : listSets(plan, inputFile, oldFile, in, inputs);
  // Every name is known and checked before the first file is made.
  std::deque<std::string> roles;
  refuseOutputsOverInputs(inputs, outputsOf(sets, roles));

  // Every file of the run is written, synced and closed before the first
  // replaces its old version (OutputSet).
  OutputSet run;
  for (const MenuSet& set : sets) writeMenuSet(set, *in.kind, plan, out, run);
  guardSet([&run] { run.commit(); });
  return cli::kExitDone;
}

}  // namespace

std::span<const cli::KnownOption> makeRipOptions() { return kMakeRipOptions; }

int runMakeRipCommand(const CliArgs& args, std::ostream& out, std::ostream& err) {
  return cli::runGuarded("make-rip", err, [&] { return makeRip(args, out); });
}

}  // namespace talvor
