// talvor make-rip: the RIP menu of a list, the bytes Make Rip writes for
// the same list, BBS name and schemes; with --text-menus also the two text
// menus of File > Make Text Menus; with --levels one such set per security
// level, named as PCBoard looks for them.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/text_helpers.h"
#include "cli/cli_commands.h"
#include "cli/options.h"
#include "cli/run_errors.h"
#include "cli/standard_input.h"
#include "rip/menu_file_names.h"
#include "rip/menu_job.h"
#include "rip/schemes.h"

namespace talvor {
namespace {

// A template, not the finished help: the %SCHEMES% marker stands where makeRipHelp puts the two
// scheme options, so this text is not printed as it is. The marker has no line break after it, so
// the inserted text must end its own last line.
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
    "                     level the list names. A doors list's copy for level L\n"
    "                     beside it (DOORS20.LST, any case), as PCBoard gives\n"
    "                     level-L callers, makes level L's menu instead, and\n"
    "                     its level counts in all\n"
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
  // Numbers and names come from the scheme table and its highest indexes, so the help follows a
  // change there. The wording for item schemes holds only while they are the menu schemes plus one
  // more at the end, because just the last name is added to "the same names".
  const std::string schemes =
      cli::helpOption("--menu-scheme S", "panel colours: 0-" + std::to_string(kHighestMenuScheme) + " or " +
                                             schemeNameList(kHighestMenuScheme, ", ") + " (default " +
                                             std::string(schemeName(0)) + ")") +
      cli::helpOption("--item-scheme S", "item colours: 0-" + std::to_string(kHighestItemScheme) +
                                             " or the same names and " + std::string(schemeName(kHighestItemScheme)) +
                                             "\n(default " + std::string(schemeName(0)) + ")");
  std::string help = kMakeRipHelpText;
  // 9 is the length of "%SCHEMES%". The marker must stay in the text: without it find gives npos
  // and replace throws std::out_of_range.
  help.replace(help.find("%SCHEMES%"), 9, schemes);
  return help;
}

// The words of --levels and --colour-codes (in the order of ColourCodes).
constexpr std::string_view kAllLevels[] = {"all"};
// The position of a word is its value: colourCodesOf casts the index to ColourCodes, so a word
// added or moved here needs the same change in the enum. Words must be lower case, since the typed
// text is lowered before it is compared.
constexpr std::string_view kColourCodeWords[] = {"ansi", "pcboard"};

// The table parseArgs reads the command line by. An option listed as Text is checked only later,
// by the function that uses it: --language in languageOf, for example. The code below asks for the
// output under its first name, -o.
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
  // Not owned: this is the address of the object parseKind returns by reference, and planOf copies
  // the pointer into the job, so that object must outlive the run.
  const KindInfo* kind = nullptr;
  double maxLevel = 255;
};

// Without --kind, the options that only make sense for a PCBoard list are refused here instead of
// being ignored. planOf counts on this: once this has returned, --levels given means that kind is
// not null.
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
  // When true, levels stays empty: the list itself has to supply them later.
  bool all = false;
  std::vector<int> levels;
};

// Cuts the text at its commas and keeps the levels in the order given. "10,20" gives "10" (comma
// at 2, next part from 3), then "20", which has no comma after it and ends the loop. "all" counts
// in any case, but only alone: in "all,20" it is read as a number and refused.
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
    // from_chars skips no spaces and takes no plus sign, and it stops at the first character that
    // does not fit, so ptr must reach the end: "20x" stops after 20 and is refused. An empty part
    // catches "10,,20" and a comma at either end. A minus sign is read, hence the test below 0; a
    // number too big for int comes back in ec.
    if (part.empty() || ec != std::errc() || ptr != end || level < 0 || level > 255)
      throw cli::UsageError("--levels takes security levels from 0 to 255 joined by commas, or all, not '" + text +
                            "'");
    // Compared as numbers, not as text, so "20,020" is a duplicate too.
    if (std::find(choice.levels.begin(), choice.levels.end(), level) != choice.levels.end())
      throw cli::UsageError("--levels names level " + std::to_string(level) + " twice: both would write one file");
    choice.levels.push_back(level);
    // Tested after the level is stored, so the last part counts. After a closing comma the loop
    // runs once more with at equal to the text's length, where substr still gives an empty part,
    // which is refused above.
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return choice;
}

// Gives the extension with its dot, ready to append to a name (SPA gives ".SPA"), or an empty
// string without --language, so callers can append it in either case. Letter case is kept as
// typed.
std::string languageOf(const cli::ParsedArgs& parsed) {
  const std::string* text = parsed.value("--language");
  if (text == nullptr) return {};
  if (!isLanguageExtension(*text))
    throw cli::UsageError(
        "--language takes the file extension of a language, 1 to 3 letters or digits (RIP aside), "
        "not '" +
        *text + "'");
  const std::string* out = parsed.value("-o");
  // An OUT such as DoorsR.SPA already carries its extension; appending another would give a name
  // with two.
  if (out != nullptr && !splitLanguage(*out).language.empty())
    throw cli::UsageError("-o " + *out + " has a language extension already; --language adds one");
  return "." + *text;
}

ColourCodes colourCodesOf(const cli::ParsedArgs& parsed) {
  const std::string* text = parsed.value("--colour-codes");
  if (text == nullptr) return ColourCodes::Ansi;
  // Refused even when the word is the default one, ansi: without the text menus there is no ANSI
  // menu to colour.
  if (!parsed.has("--text-menus")) throw cli::UsageError("--colour-codes is for the ANSI menu of --text-menus");
  const std::string lower = lowerAscii(*text);
  for (std::size_t i = 0; i < std::size(kColourCodeWords); ++i)
    if (lower == kColourCodeWords[i]) return static_cast<ColourCodes>(i);
  throw cli::UsageError("--colour-codes takes " + std::string(kColourCodeWords[0]) + " or " +
                        std::string(kColourCodeWords[1]) + ", not '" + *text + "'");
}

// Everything the options say, checked before any work.
MenuJob planOf(const cli::ParsedArgs& parsed) {
  // Exactly one operand, so that operands[0] below exists. Fields whose option is missing are left
  // as MenuJob sets them.
  if (parsed.operands.size() != 1) throw cli::UsageError("give one converted file or PCBoard list");
  MenuJob plan;
  plan.input = parsed.operands[0];
  const ListInput list = listInputOf(parsed);
  plan.kind = list.kind;
  plan.maxLevel = list.maxLevel;
  if (const std::string* s = parsed.value("--levels")) {
    if (parsed.has("--level")) throw cli::UsageError("--level and --levels do not go together");
    // The kind can be dereferenced here because listInputOf has already thrown when --levels came
    // without --kind.
    const LevelChoice levels = parseLevels(*s, *plan.kind);
    plan.perLevel = true;
    plan.allLevels = levels.all;
    plan.levels = levels.levels;
  }
  if (const std::string* s = parsed.value("--keep-descriptions")) plan.keepDescriptions = *s;
  if (const std::string* s = parsed.value("--menu-scheme"))
    plan.colours.menuScheme = cli::parseScheme(*s, kHighestMenuScheme, "menu scheme");
  if (const std::string* s = parsed.value("--item-scheme"))
    plan.colours.itemScheme = cli::parseScheme(*s, kHighestItemScheme, "item scheme");
  if (const std::string* s = parsed.value("--bbs")) plan.bbsText = *s;
  if (const std::string* s = parsed.value("-o")) plan.out = *s;
  plan.textMenus = parsed.has("--text-menus");
  plan.colourCodes = colourCodesOf(parsed);
  plan.language = languageOf(parsed);
  // Standard output is one stream without a name, so whatever asks for several files or changes
  // their names is refused. This comes after textMenus, perLevel and language are set, and before
  // the check for a final R, which would otherwise answer "-" with a message about its last
  // letter.
  if (plan.out && cli::isStandardStream(*plan.out)) {
    if (plan.textMenus) throw cli::UsageError("-o - writes one file to standard output; --text-menus writes three");
    if (plan.perLevel) throw cli::UsageError("-o - writes one file to standard output; --levels writes one per level");
    if (!plan.language.empty()) throw cli::UsageError("--language names the files written; -o - writes none");
  }
  // The kind's own names end in R; a given OUT is checked now.
  if (plan.out && plan.perLevel && !endsInRipLetter(*plan.out))
    throw cli::UsageError("--levels puts each level before the final R of OUT: '" + *plan.out + "' does not end in R");
  // Called for its check of OUT alone; the names it works out are dropped. The language is
  // appended first so that the name checked is the one to be written: DoorsR with SPA is tested as
  // DoorsR.SPA.
  if (plan.out && plan.textMenus) textMenuNamesFor(*plan.out + plan.language);
  return plan;
}

// Trouble leaves this function as an exception, so kExitDone is the only code it returns itself.
// Help is answered before planOf, which would otherwise demand an input file.
int makeRip(const CliArgs& args, std::ostream& out, std::ostream& err) {
  const cli::ParsedArgs parsed = cli::parseArgs(args, makeRipOptions());
  if (parsed.help) {
    out << makeRipHelp();
    return cli::kExitDone;
  }
  // The whole plan is made before makeMenus starts, so a usage error found here ends the run with
  // no menu begun.
  const MenuJob plan = planOf(parsed);
  makeMenus(plan, out, err);
  return cli::kExitDone;
}

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
// makeRip parses with this same table.
std::span<const cli::KnownOption> makeRipOptions() { return kMakeRipOptions; }

int runMakeRipCommand(const CliArgs& args, std::ostream& out, std::ostream& err) {
  // The lambda holds references to the arguments and streams of this call, so it must run before
  // the call returns. Running inside runGuarded puts the usage errors thrown by the functions
  // above within its reach, under the command's name.
  return cli::runGuarded("make-rip", err, [&] { return makeRip(args, out, err); });
}

}  // namespace talvor
