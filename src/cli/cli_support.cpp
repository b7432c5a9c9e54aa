/*
 * Turns a command's words into options and operands, checks option values, and reads list inputs
 * for the commands. Failures travel as exceptions: wrong usage is a UsageError, while the reading
 * functions catch a FileError and rethrow it as an InputError that carries the input's shown name
 * and the place in it. A command body run through runGuarded can simply let these pass, and
 * runGuarded makes the message and exit code from them. PCBoard record lists also go past a check
 * that refuses a file of nothing but NUL bytes.
 */
#include "cli/cli_support.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>

#include "base/case_variant.h"
#include "base/cp437.h"
#include "base/dos_line_reader.h"
#include "base/entry_order.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/text_helpers.h"
#include "cli/cli_files.h"
#include "lists/convfile_format.h"
#include "lists/pcb_list.h"
#include "rip/schemes.h"

namespace talvor::cli {
namespace {

// "Line 67" as the readers give it becomes "line 67".
std::string lowerFirst(std::string text) {
  // Compares with the ASCII range by hand, so the locale plays no part, and an empty text (no
  // place known) stays empty.
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

// An empty where() stays empty, and inputErrorLine then leaves that part out of the line.
InputError fromFileError(const std::string& path, const FileError& e) {
  return InputError(shownInputName(path), lowerFirst(e.where()), e.description());
}

// The same for an input already open.
InputError fromFileError(const InputFile& input, const FileError& e) { return fromFileError(input.path(), e); }

// Joins the names for the message of parseKind: three names a, b and c give "a, b or c", since "
// or " stands only before the last.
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

// The base is built before the members, so it copies description before the last line moves it
// away. what() therefore holds the description alone, without file or place.
InputError::InputError(std::string file, std::string where, std::string description)
    : std::runtime_error(description),
      file_(std::move(file)),
      where_(std::move(where)),
      description_(std::move(description)) {}

std::string inputErrorLine(const InputError& e) {
  std::string line = "talvor: " + e.file() + ": ";
  if (!e.where().empty()) line += e.where() + ": ";
  return line + e.description() + "\n";
}

bool isHelpOption(std::string_view arg) {
  return std::find(std::begin(kHelpOptions), std::end(kHelpOptions), arg) != std::end(kHelpOptions);
}

// A flag that was given yields a pointer to an empty string, which is not the nullptr of an absent
// option. The pointer leads into values and lasts only as long as that entry.
const std::string* ParsedArgs::value(std::string_view name) const {
  const auto it = values.find(name);
  return it == values.end() ? nullptr : &it->second;
}

ParsedArgs parseArgs(const std::vector<std::string>& args, std::span<const KnownOption> known) {
  ParsedArgs parsed;
  // Help is given whatever else stands on the line.
  for (const std::string& arg : args) {
    // The words after "--" are operands, so "-- --help" does not ask for help. Before it even an
    // option's value counts: "-o --help" shows the help.
    if (arg == "--") break;
    if (isHelpOption(arg)) parsed.help = true;
  }
  if (parsed.help) return parsed;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The size test lets "-" through as an operand, and also keeps arg[0] from being read on an
    // empty word.
    if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
      parsed.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnd = true;
      continue;
    }
    // Without "=" the position is npos and substr takes the whole word. "--scale=2" splits into
    // "--scale" and "2"; "--scale=" gives an empty value, not a missing one.
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const KnownOption* option = nullptr;
    for (const KnownOption& k : known)
      if (k.name == name || (!k.alias.empty() && k.alias == name)) option = &k;
    if (option == nullptr) throw UsageError("unknown option '" + name + "'");
    // The key is the main name even when the alias was typed, so "-o a --output b" is caught as
    // given twice. The messages keep the name as typed.
    const std::string key(option->name);
    if (parsed.has(key)) throw UsageError(name + " is given twice");
    if (option->value == OptionValue::None) {
      if (equals != std::string::npos) throw UsageError(name + " takes no value");
      parsed.values[key] = "";
    } else if (equals != std::string::npos) {
      parsed.values[key] = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next word is taken whatever it starts with, so "-o -" works. Moving i on keeps the
      // loop from reading the value again as an operand or option.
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
  // Comes before the test of usesLevel, so that a kind without levels passes as long as --level is
  // absent.
  if (text == nullptr) return 255;
  if (!kind.usesLevel) throw UsageError("--level is for doors and conferences, not " + std::string(kind.cliName));
  int level = -1;
  const char* end = text->data() + text->size();
  // from_chars skips no blanks and takes no "+". "10x" converts but leaves ptr at the "x", an
  // empty value or one too large for int sets ec, and "300" is stopped by the range test.
  const auto [ptr, ec] = std::from_chars(text->data(), end, level);
  if (ec != std::errc() || ptr != end || level < 0 || level > 255)
    throw UsageError("--level takes a security level from 0 to 255, not '" + *text + "'");
  return level;
}

// Numbers and names are both left to schemeByName, which fills scheme when it succeeds. option
// serves only to name the culprit in the message.
int parseScheme(std::string_view text, int highest, std::string_view option) {
  int scheme = 0;
  if (schemeByName(text, highest, scheme)) return scheme;
  throw UsageError("unknown " + std::string(option) + " '" + std::string(text) + "': 0 to " + std::to_string(highest) +
                   ", or " + schemeNameList(highest, " or "));
}

std::string parseBbsName(std::string_view utf8) {
  std::string name;
  for (std::size_t at = 0; at < utf8.size();) {
    // decodeUtf8 moves at past the character, so start is kept to cut out its bytes for the
    // messages below.
    const std::size_t start = at;
    const char32_t ch = decodeUtf8(utf8, at);
    const std::optional<unsigned char> byte = typedCharToCp437(ch);
    if (byte) {
      name.push_back(static_cast<char>(*byte));
      continue;
    }
    // U+FFFD may mean bytes that could not be decoded, or that very character typed by the user.
    // Only the typed one has the bytes EF BF BD; it goes on to the CP437 message instead. The
    // position is counted from 1.
    if (ch == 0xFFFD && utf8.substr(start, at - start) != "\xEF\xBF\xBD")
      throw UsageError("--bbs takes text of the locale (UTF-8): byte " + std::to_string(start + 1) +
                       " of the name is not UTF-8");
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
    std::string shown(code);
    // Control characters (below 0x20, 0x7F, and 0x80 to 0x9F) are shown by code alone, so that the
    // message does not send them to the terminal.
    if (ch >= 0x20 && ch != 0x7F && !(ch >= 0x80 && ch < 0xA0))
      shown += " '" + std::string(utf8.substr(start, at - start)) + "'";
    throw UsageError("--bbs: " + shown + " is not a character of the PC character set (CP437)");
  }
  return name;
}

std::string helpOption(std::string_view option, std::string_view text) {
  constexpr std::size_t kIndent = 21;
  constexpr std::size_t kWidth = 78;
  std::string out = "  " + std::string(option);
  // "  --level N" is 11 characters long and gets 10 blanks. An option that already fills the
  // indent gets one blank, and its text starts further right.
  out.append(kIndent > out.size() ? kIndent - out.size() : 1, ' ');
  std::size_t column = out.size();
  bool lineStart = true;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find_first_of(" \n", at);
    const std::string_view word = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    // The 1 is the blank before the word. At column 70 a word of 7 just fits in 78, and one of 8
    // moves to the next line. A word too long for a whole line is still written whole, because
    // this test is skipped at a line's start.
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
    // The next word starts its line without a blank. Blanks right after the "\n" are kept, though:
    // they make empty words, which end the lineStart state.
    if (text[end] == '\n') {
      out += "\n" + std::string(kIndent, ' ');
      column = kIndent;
      lineStart = true;
    }
    at = end + 1;
  }
  return out + "\n";
}

// The handler for std::exception must stay last: UsageError and InputError derive from it, and
// would lose their exit code or their file name there. The handlers that do not return fall
// through to the exit code for bad input.
int runGuarded(std::string_view command, std::ostream& err, const std::function<int()>& body) {
  try {
    return body();
  } catch (const UsageError& e) {
    err << "talvor: " << command << ": " << e.what() << " (try talvor " << command << " --help)\n";
    return kExitUsage;
  } catch (const InputError& e) {
    err << inputErrorLine(e);
  } catch (const FileError& e) {
    err << "talvor: " << command << ": " << e.description() << '\n';
  } catch (const std::exception& e) {
    err << "talvor: " << command << ": " << e.what() << '\n';
  }
  return kExitBadInput;
}

InputFile openInput(const std::string& name) {
  try {
    return InputFile::open(name);
  } catch (const FileError& e) {
    // There is no InputFile yet to ask for its path, so the message goes by the name as it was
    // given.
    throw fromFileError(name, e);
  }
}

std::optional<InputFile> openInputIfAny(const std::string& name) {
  try {
    return InputFile::openIfAny(name);
  } catch (const FileError& e) {
    throw fromFileError(name, e);
  }
}

std::string shownInput(const InputFile& input) { return shownInputName(input.path()); }

std::string readInputBytes(const InputFile& input) {
  try {
    return input.readAll();
  } catch (const FileError& e) {
    throw fromFileError(input, e);
  }
}

namespace {

// The input as it passes, watched for a byte other than NUL.
class NulWatch final : public ByteSource {
 public:
  // Keeps only a reference: the source wrapped must outlive the watch.
  explicit NulWatch(ByteSource& in) : in_(in) {}
  std::string_view next() override {
    const std::string_view piece = in_.next();
    bytes_ += piece.size();
    // One other byte in any piece clears the flag for good. An empty piece leaves it as it was.
    onlyNul_ = onlyNul_ && piece.find_first_not_of('\0') == std::string_view::npos;
    return piece;
  }
  // True when there was input, and all of it NUL bytes.
  bool onlyNul() const { return onlyNul_ && bytes_ > 0; }
  std::uint64_t bytes() const { return bytes_; }

 private:
  ByteSource& in_;
  bool onlyNul_ = true;
  std::uint64_t bytes_ = 0;
};

// A record list of nothing but NUL bytes is what a file allocated but never
// written holds: its records would all be blank entries, and the file
// written from them would replace a real one unseen.
void refuseNulRecords(const std::string& file, const KindInfo& kind, std::uint64_t bytes, bool onlyNul) {
  // Other kinds pass even when all their bytes are NUL. An empty input passes too, since bytes is
  // 0.
  const bool records = kind.kind == kDirectories || kind.kind == kBulletins || kind.kind == kScripts;
  if (records && onlyNul && bytes > 0)
    throw InputError(
        shownInputName(file), "",
        std::to_string(bytes) + " bytes, all NUL: not a " + std::string(kind.pcbFileName) + " (nothing was written)");
}

}  // namespace

std::vector<std::string> readPcbListBytes(const std::string& file, std::string_view bytes, const KindInfo& kind,
                                          double maxLevel) {
  // With all the bytes at hand the refusal comes before the parsing. For an empty list
  // find_first_not_of also gives npos, which is why the count is passed along.
  refuseNulRecords(file, kind, bytes.size(), bytes.find_first_not_of('\0') == std::string_view::npos);
  try {
    return readPcbList(kind, bytes, maxLevel, {});
  } catch (const FileError& e) {
    throw fromFileError(file, e);
  }
}

std::vector<int> readMenuLevels(const std::string& file, std::string_view bytes, const KindInfo& kind) {
  try {
    return menuLevelsOf(kind, bytes);
  } catch (const FileError& e) {
    throw fromFileError(file, e);
  }
}

void readPcbListInto(const InputFile& input, const KindInfo& kind, double maxLevel, EntrySink& out) {
  try {
    const std::unique_ptr<ByteSource> source = input.bytes();
    NulWatch in(*source);
    readPcbList(kind, in, maxLevel, {}, out);
    // Known only after the whole input has passed, so blank entries may already be in out when
    // this throws: the caller must then drop what out holds. An InputError is no FileError, so the
    // handler below lets it by.
    refuseNulRecords(input.path(), kind, in.bytes(), in.onlyNul());
  } catch (const FileError& e) {
    throw fromFileError(input, e);
  }
}

void refuseNulRecordList(const InputFile& input, const KindInfo& kind) {
  const bool records = kind.kind == kDirectories || kind.kind == kBulletins || kind.kind == kScripts;
  if (!records || input.isStandardInput()) return;
  try {
    const std::unique_ptr<ByteSource> source = input.bytes();
    NulWatch in(*source);
    // The first byte other than NUL ends the look.
    for (std::string_view piece = in.next(); !piece.empty(); piece = in.next())
      if (!in.onlyNul()) return;
    // Reached when the input is empty, which passes, or when it held nothing but NUL bytes, which
    // throws.
    refuseNulRecords(input.path(), kind, in.bytes(), in.onlyNul());
  } catch (const FileError& e) {
    throw fromFileError(input, e);
  }
}

std::vector<std::string> readPcbListFile(const InputFile& input, const KindInfo& kind, double maxLevel) {
  EntryList entries;  // then copied once, into room of the right size
  readPcbListInto(input, kind, maxLevel, entries);
  return entries.strings();
}

CommandList readConvertedListFile(const InputFile& input) {
  const std::string bytes = readInputBytes(input);
  ConvertedList list;
  try {
    list = parseConvertedFile(bytes, {});
  } catch (const FileError& e) {
    throw fromFileError(input, e);
  }
  if (list.kind == kNone)
    throw InputError(shownInput(input), "line 1",
                     "not a converted file (its first line names no kind; a PCBoard list needs --kind)");
  return {kindInfo(list.kind), std::move(list.entries)};
}

const KindInfo& readConvertedListInto(const InputFile& input, EntrySink& out) {
  try {
    const std::unique_ptr<ByteSource> source = input.bytes();
    DosLineReader lines(*source, CtrlZ::EndsText);
    std::string_view line;
    // An empty input has no first line. The FileError thrown here is caught below and gets the
    // input's name like a failed read.
    if (!lines.next(line)) throw FileError(errtext::kInputPastEnd);
    // The kind is settled before the first add, so an input that is not a converted file leaves
    // out untouched; a read that fails later can leave some entries in it.
    const ListKind kind = convertedKind(line);
    if (kind == kNone)
      throw InputError(shownInput(input), "line 1",
                       "not a converted file (its first line names no kind; a PCBoard list needs --kind)");
    while (lines.next(line)) out.add(line);
    return *kindInfo(kind);
  } catch (const FileError& e) {
    throw fromFileError(input, e);
  }
}

// Takes the entries by value and sorts that copy in place. Kinds that are not sorted keep the
// order of the file.
std::vector<std::string> inListOrder(const KindInfo& kind, std::vector<std::string> entries) {
  if (kind.sorted) sortAsAdded(entries);  // as ListBox::assign
  return entries;
}

}  // namespace talvor::cli
