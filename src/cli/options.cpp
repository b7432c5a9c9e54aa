/*
 * Turns a command's argument strings into a ParsedArgs checked against the table the command
 * passes in, then converts single values into kinds, levels and schemes, and lays out help lines.
 * parseArgs comes first and asks only whether an option takes a value; parseKind, parseLevel and
 * parseScheme judge the text afterwards. What the user got wrong leaves as a UsageError, so a
 * caller that gets a result back has no error state to test.
 */
#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "cli/run_errors.h"
#include "rip/schemes.h"

namespace talvor::cli {
namespace {

// Three names come out as "a, b or c": " or " goes before the last one, and a single name stands
// alone.
std::string kindNames() {
  std::string names;
  std::size_t count = 0;
  const KindInfo* kinds = allKinds(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) names += i + 1 == count ? " or " : ", ";
    names += kinds[i].cliName;
  }
  return names;
}

}  // namespace

bool isHelpOption(std::string_view arg) {
  return std::find(std::begin(kHelpOptions), std::end(kHelpOptions), arg) != std::end(kHelpOptions);
}

const std::string* ParsedArgs::value(std::string_view name) const {
  const auto it = values.find(name);
  return it == values.end() ? nullptr : &it->second;
}

ParsedArgs parseArgs(const std::vector<std::string>& args, std::span<const KnownOption> known) {
  ParsedArgs parsed;
  // Help is given whatever else stands on the line.
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (isHelpOption(arg)) parsed.help = true;
  }
  // Operands and values stay empty here, so a caller must test help before it misses any of them.
  if (parsed.help) return parsed;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument is an operand too, by the same length test as "-".
    if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
      parsed.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnd = true;
      continue;
    }
    // Without "=" this is npos, and substr then gives the whole argument as the name. Only the
    // first "=" splits: "--name=a=b" has the value "a=b".
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const KnownOption* option = nullptr;
    for (const KnownOption& k : known)
      if (k.name == name || (!k.alias.empty() && k.alias == name)) option = &k;
    if (option == nullptr) throw UsageError("unknown option '" + name + "'");
    // Keyed by the table's name, not the one typed, so that an alias and its main name meet in one
    // entry and the repeat is seen.
    const std::string key(option->name);
    if (parsed.has(key)) throw UsageError(name + " is given twice");
    if (option->value == OptionValue::None) {
      if (equals != std::string::npos) throw UsageError(name + " takes no value");
      parsed.values[key] = "";
    } else if (equals != std::string::npos) {
      parsed.values[key] = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is the value whatever it looks like, even with a leading "-"; stepping i
      // keeps it from being read again as an operand.
      parsed.values[key] = args[++i];
    } else {
      throw UsageError(name + " needs a value");
    }
  }
  return parsed;
}

const KindInfo& parseKind(std::string_view text) {
  const KindInfo* kind = kindByCliName(text);
  if (kind == nullptr) throw UsageError("unknown kind '" + std::string(text) + "': " + kindNames());
  return *kind;
}

double parseLevel(const ParsedArgs& args, const KindInfo& kind) {
  const std::string* text = args.value("--level");
  if (text == nullptr) return 255;
  if (!kind.usesLevel) throw UsageError("--level is for doors and conferences, not " + std::string(kind.cliName));
  int level = -1;
  const char* end = text->data() + text->size();
  const auto [ptr, ec] = std::from_chars(text->data(), end, level);
  // ptr != end refuses "12x", where the number stops early; ec covers empty text and numbers too
  // large for an int; "300" parses and fails the range.
  if (ec != std::errc() || ptr != end || level < 0 || level > 255)
    throw UsageError("--level takes a security level from 0 to 255, not '" + *text + "'");
  return level;
}

int parseScheme(std::string_view text, int highest, std::string_view option) {
  int scheme = 0;
  if (schemeByName(text, highest, scheme)) return scheme;
  throw UsageError("unknown " + std::string(option) + " '" + std::string(text) + "': 0 to " + std::to_string(highest) +
                   ", or " + schemeNameList(highest, " or "));
}

std::string helpOption(std::string_view option, std::string_view text) {
  constexpr std::size_t kIndent = 21;
  constexpr std::size_t kWidth = 78;
  std::string out = "  " + std::string(option);
  // "--kind KIND" makes 13 characters with its two blanks and gets 8 more to reach 21. An option
  // that fills the indent gets one blank, and its text starts further right.
  out.append(kIndent > out.size() ? kIndent - out.size() : 1, ' ');
  std::size_t column = out.size();
  bool lineStart = true;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find_first_of(" \n", at);
    const std::string_view word = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    // The 1 is the blank before the word: at column 70 a word of 7 ends at 78 and stays, one of 8
    // moves down. A word at a line's start is never moved, so an overlong one cannot loop.
    if (!lineStart && column + 1 + word.size() > kWidth) {
      out += "\n" + std::string(kIndent, ' ');
      column = kIndent;
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineStart = false;
    if (end == std::string_view::npos) break;
    if (text[end] == '\n') {
      out += "\n" + std::string(kIndent, ' ');
      column = kIndent;
      lineStart = true;
    }
    at = end + 1;
  }
  return out + "\n";
}

}  // namespace talvor::cli
