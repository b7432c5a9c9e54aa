// Build step: the bash completion of talvor, its words taken from the
// program's own tables: the commands and the options each command's parser
// reads (cli/command_line.h), the list kinds (lists/list_kind.h) and the
// colour schemes (rip/schemes.h). The frame (dist/completion/talvor.bash.in)
// holds the shell code; its line "@TALVOR_TABLES@" becomes the tables.
//   make_completion FRAME OUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "lists/list_kind.h"
#include "rip/schemes.h"

namespace {

using talvor::cli::KnownOption;
using talvor::cli::OptionValue;

// Reads the frame, replaces its marker line with shell functions built by tablesText, and writes
// the result. One Tables object goes through all the steps: its add() checks words as they join a
// list and remembers a bad one, while the building carries on. main looks at that memory before it
// opens OUT, so a bad word leaves the earlier output as it was. The generated functions answer
// through the shell variables _talvor_words, _talvor_option and _talvor_value.
constexpr std::string_view kMarker = "@TALVOR_TABLES@";

// The tables are single-quoted shell words joined by blanks: a word that
// would need more is a fault of the tables, not something to quote.
bool plainWord(std::string_view word) {
  if (word.empty()) return false;
  // Explicit ASCII ranges keep the answer independent of the locale. "--text-menus" passes; "a b"
  // and "it's" do not, as a blank would split the word and a quote would end the shell string.
  for (const char c : word)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
      return false;
  return true;
}

class Tables {
 public:
  // A blank-separated list of words; false (and a message) for one that is not plain.
  bool add(std::string& list, std::string_view word) {
    if (!plainWord(word)) {
      std::cerr << "make_completion: '" << word << "' is not a plain word\n";
      // Never reset, so one bad word fails the run even though the callers here ignore the result
      // of add(). Going on lets one run report further bad words too.
      failed_ = true;
      return false;
    }
    if (!list.empty()) list += ' ';
    list += word;
    return true;
  }
  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

std::string kindWords(Tables& tables) {
  std::string words;
  std::size_t count = 0;
  // allKinds sets count, so the loop must come after this call.
  const talvor::KindInfo* kinds = talvor::allKinds(count);
  for (std::size_t i = 0; i < count; ++i) tables.add(words, kinds[i].cliName);
  return words;
}

std::string schemeWords(Tables& tables, int highest) {
  std::string words;
  // highest is included: a highest of 3 gives four names, 0 to 3.
  for (int n = 0; n <= highest; ++n) tables.add(words, talvor::schemeName(n));
  return words;
}

// What the completion does with the option's value, and the words it offers.
struct ValueCompletion {
  // Points at string literals in valueOf, so the view stays good after the return.
  std::string_view what;  // none, file, text or words
  std::string words;
};

ValueCompletion valueOf(Tables& tables, const KnownOption& option) {
  switch (option.value) {
    case OptionValue::None: return {"none", {}};
    case OptionValue::File: return {"file", {}};
    case OptionValue::Text: return {"text", {}};
    case OptionValue::Kind: return {"words", kindWords(tables)};
    case OptionValue::MenuScheme: return {"words", schemeWords(tables, talvor::kHighestMenuScheme)};
    case OptionValue::ItemScheme: return {"words", schemeWords(tables, talvor::kHighestItemScheme)};
    case OptionValue::Words: {
      std::string words;
      for (const std::string_view w : option.words) tables.add(words, w);
      return {"words", words};
    }
  }
  // Reached only by a value outside the cases above. Without a default label, compilers can warn
  // when an enumerator has no case.
  return {"text", {}};
}

std::string tablesText(Tables& tables) {
  const std::vector<talvor::CommandOptions> commands = talvor::commandOptions();
  std::string commandWords, programWords;
  for (const talvor::CommandOptions& c : commands) tables.add(commandWords, c.name);
  for (const std::string_view o : talvor::programOptions()) tables.add(programWords, o);

  std::ostringstream out;
  out << "# Made by tools/make_completion from the program's tables.\n"
      << "_talvor_table_commands() { _talvor_words='" << commandWords << "'; }\n"
      << "_talvor_table_program_options() { _talvor_words='" << programWords << "'; }\n\n"
      << "# _talvor_table_options COMMAND: every name of the options COMMAND takes.\n"
      << "_talvor_table_options() {\n"
      << "  case $1 in\n";
  for (const talvor::CommandOptions& c : commands) {
    std::string names;
    for (const KnownOption& o : c.options) {
      tables.add(names, o.name);
      // An empty alias means the option has none; passed to add() it would fail the run as a word
      // that is not plain.
      if (!o.alias.empty()) tables.add(names, o.alias);
    }
    for (const std::string_view help : talvor::cli::kHelpOptions) tables.add(names, help);
    out << "    " << c.name << ") _talvor_words='" << names << "' ;;\n";
  }
  out << "    *) _talvor_words='' ;;\n"
      << "  esac\n"
      << "}\n\n"
      << "# _talvor_table_value COMMAND NAME: what the value of the option NAME is\n"
      << "# (_talvor_value: none, file, text, or words: _talvor_words), and the\n"
      << "# option's first name (_talvor_option); none for a name it does not take.\n"
      << "_talvor_table_value() {\n"
      << "  _talvor_words=''\n"
      << "  case \"$1 $2\" in\n";
  for (const talvor::CommandOptions& c : commands) {
    for (const KnownOption& o : c.options) {
      const ValueCompletion value = valueOf(tables, o);
      // Command and option form one quoted pattern, so a single case tells apart options of the
      // same name under different commands. The alias joins the same arm, and _talvor_option then
      // holds the first name whichever spelling was typed.
      out << "    '" << c.name << ' ' << o.name << '\'';
      if (!o.alias.empty()) out << " | '" << c.name << ' ' << o.alias << '\'';
      out << ") _talvor_option=" << o.name << " _talvor_value=" << value.what;
      // Left out when empty, because the generated function clears _talvor_words before its case.
      if (!value.words.empty()) out << " _talvor_words='" << value.words << '\'';
      out << " ;;\n";
    }
    out << "   ";
    // The first help option opens the pattern list and the others follow after a bar, all in one
    // arm.
    for (const std::string_view help : talvor::cli::kHelpOptions)
      out << (help == talvor::cli::kHelpOptions[0] ? " '" : " | '") << c.name << ' ' << help << '\'';
    out << ") _talvor_option=" << talvor::cli::kHelpOptions[0] << " _talvor_value=none ;;\n";
  }
  out << "    *) _talvor_option=$2 _talvor_value=none ;;\n"
      << "  esac\n"
      << "}\n";
  return out.str();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_completion FRAME OUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream frame;
  frame << in.rdbuf();
  // Catches a frame that cannot be opened. An empty one passes here, since the failed insertion
  // marks frame and not in, and is refused below for lacking the marker.
  if (!in) {
    std::fprintf(stderr, "make_completion: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string text = frame.str();
  // The marker must be directly followed by a line feed. A second marker after it is refused,
  // whether or not it ends its line.
  const std::size_t at = text.find(std::string(kMarker) + "\n");
  if (at == std::string::npos || text.find(kMarker, at + 1) != std::string::npos) {
    std::fprintf(stderr, "make_completion: %s needs one line %s\n", argv[1], std::string(kMarker).c_str());
    return 1;
  }
  Tables tables;
  // The extra 1 takes the marker's line feed as well; the tables end with their own, so the next
  // frame line still starts a new line.
  text.replace(at, kMarker.size() + 1, tablesText(tables));
  if (tables.failed()) return 1;
  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  // Closing first flushes the buffer, so a write that fails this late, as on a full disk, still
  // shows in the test below. The destructor would drop the error.
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_completion: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
