// The installed bash completion, sourced in bash and asked as bash asks it
// (COMP_WORDS split at blanks and at "=", as readline splits them), in a
// folder of files of its own. What it offers is held against the command
// line's own tables and against what the parser then accepts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/options.h"
#include "dist_support.h"
#include "lists/list_kind.h"
#include "rip/schemes.h"
#include "support/table.h"
#include "support/temp_dir.h"

namespace talvor::dist {
namespace {

using Words = std::vector<std::string>;

Words sorted(Words words) {
  std::sort(words.begin(), words.end());
  return words;
}

// COMP_WORDS of a command line with the cursor at its end: split at blanks
// (a blank at the end starts an empty word) and, where "=" is a word break
// (bash's default), an option's "=" a word of its own.
Words compWords(const std::string& line, bool splitAtEquals) {
  Words words;
  std::istringstream in(line);
  for (std::string word; std::getline(in, word, ' ');) {
    const std::size_t equals = word.find('=');
    if (!splitAtEquals || word.rfind('-', 0) != 0 || equals == std::string::npos) {
      words.push_back(word);
      continue;
    }
    words.push_back(word.substr(0, equals));
    words.emplace_back("=");
    if (equals + 1 < word.size()) words.push_back(word.substr(equals + 1));
  }
  if (!line.empty() && line.back() == ' ') words.emplace_back();
  return words;
}

class Completion : public ::testing::Test {
 protected:
  Completion() {
    for (const char* name : {"CNAMES", "DOORS.LST", "DIR.LST", "Ripdoors", "-odd"}) folder.write(name, "");
    std::filesystem::create_directory(folder.file("menus"));
  }

  // What the completion offers at the end of line, sorted; the output of
  // anything else the script says too (an error is then a word).
  Words offers(const std::string& line, bool splitAtEquals = true) {
    const Words words = compWords(line, splitAtEquals);
    std::string array;
    for (const std::string& w : words) array += " " + shellWord(w);
    const std::string script = "cd " + shellWord(folder.path()) + " || exit 90\n" +  //
                               ". " + shellWord(completion) + " || exit 91\n" +
                               // The function bash calls, as the file registers it.
                               "registered=$(complete -p talvor) || exit 92\n"
                               "fn=${registered#*-F }; fn=${fn%% *}\n" +
                               (splitAtEquals ? "" : "COMP_WORDBREAKS=${COMP_WORDBREAKS//=/}\n") +  //
                               "COMP_WORDS=(" + array + ")\n" +                                     //
                               "COMP_CWORD=" + std::to_string(words.size() - 1) + "\n" +            //
                               "COMP_LINE=" + shellWord(line) +
                               "; COMP_POINT=${#COMP_LINE}\n"
                               "COMPREPLY=()\n"
                               "\"$fn\" talvor \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
                               "for w in \"${COMPREPLY[@]}\"; do printf '%s\\n' \"$w\"; done\n";
    std::string output;
    EXPECT_EQ(runShell("bash --norc --noprofile -c " + shellWord(script), output), 0) << line << "\n" << output;
    Words offered;
    std::istringstream in(output);
    for (std::string w; std::getline(in, w);) offered.push_back(w);
    return sorted(offered);
  }

  const std::string completion = installedPath("TALVOR_STAGE_COMPLETION");
  test::TempDir folder;
};

Words kindNames() {
  Words names;
  std::size_t count = 0;
  const KindInfo* kinds = allKinds(count);
  for (std::size_t i = 0; i < count; ++i) names.emplace_back(kinds[i].cliName);
  return sorted(names);
}

Words schemeNames(int highest) {
  Words names;
  for (int n = 0; n <= highest; ++n) names.emplace_back(schemeName(n));
  return sorted(names);
}

// Every name of every option of command, --help and -h among them.
Words optionNames(const CommandOptions& command) {
  Words names(std::begin(cli::kHelpOptions), std::end(cli::kHelpOptions));
  for (const cli::KnownOption& o : command.options) {
    names.emplace_back(o.name);
    if (!o.alias.empty()) names.emplace_back(o.alias);
  }
  return sorted(names);
}

const Words kFiles = {"-odd", "CNAMES", "DIR.LST", "DOORS.LST", "Ripdoors", "menus"};

TEST_F(Completion, OffersWhatFitsWhereTheCursorIs) {
  const test::Case<std::string, Words> cases[] = {
      {"talvor ", {"board", "check", "convert", "make-rip", "preview"}},
      {"talvor ma", {"make-rip"}},
      {"talvor -", {"--help", "--version", "-h"}},
      {"talvor make-rip --te", {"--text-menus"}},
      {"talvor board --d", {"--dry-run"}},
      {"talvor make-rip --k", {"--keep-descriptions", "--kind"}},
      {"talvor convert --kind ", kindNames()},
      {"talvor make-rip --kind co", {"conferences"}},
      {"talvor make-rip --kind=co", {"conferences"}},
      {"talvor make-rip --kind=", kindNames()},
      // Scheme names as the program shows them, found in any case.
      {"talvor make-rip --menu-scheme ma", {"Magenta"}},
      {"talvor make-rip --menu-scheme g", {"Green"}},
      {"talvor make-rip --item-scheme G", {"Gray", "Green"}},
      {"talvor make-rip --item-scheme=BR", {"Brown"}},
      {"talvor make-rip --colour-codes p", {"pcboard"}},
      {"talvor make-rip --levels ", {"all"}},
      // Text values: nothing to offer.
      {"talvor make-rip --bbs ", {}},
      {"talvor convert --level ", {}},
      // Files: operands and the values of file options.
      {"talvor make-rip Rip", {"Ripdoors"}},
      {"talvor make-rip --kind doors D", {"DIR.LST", "DOORS.LST"}},
      {"talvor make-rip - --kind ", kindNames()},  // "-" is standard input, not an option
      {"talvor make-rip Ripdoors -o m", {"menus"}},
      {"talvor convert --keep-descriptions=R", {"Ripdoors"}},
      {"talvor preview DoorsR --font ", kFiles},
      {"talvor check ", kFiles},
      {"talvor check CNAMES C", {"CNAMES"}},
      // An option given, by either of its names, is not offered again.
      {"talvor make-rip -o DoorsR --o", {}},
      {"talvor make-rip --output=DoorsR -o", {}},
      {"talvor convert -v --verb", {}},
      {"talvor preview x --all --a", {}},
      // After --, every word is a file, "-odd" too.
      {"talvor make-rip -- -", {"-odd"}},
      // Nothing follows --help or --version, nor an unknown command.
      {"talvor --help ", {}},
      {"talvor --version -", {}},
      {"talvor frobnicate ", {}},
  };
  test::forEachCase(cases, [&](const std::string& line, const Words& expected) { EXPECT_EQ(offers(line), expected); });
}

TEST_F(Completion, AnEqualsSignThatIsNoWordBreakStaysInTheWord) {
  EXPECT_EQ(offers("talvor make-rip --kind=co", false), Words({"--kind=conferences"}));
  EXPECT_EQ(offers("talvor make-rip --menu-scheme=c", false), Words({"--menu-scheme=Cyan"}));
}

TEST_F(Completion, OffersEveryCommandAndOptionTheParserTakesAndNoOther) {
  Words commands;
  for (const CommandOptions& c : commandOptions()) commands.emplace_back(c.name);
  EXPECT_EQ(offers("talvor "), sorted(commands));
  EXPECT_EQ(offers("talvor -"), sorted(Words(programOptions().begin(), programOptions().end())));
  test::TempDir scratch;  // where the commands run, should one get as far as writing
  test::ChangeDirectory cd(scratch.path());
  for (const CommandOptions& c : commandOptions()) {
    SCOPED_TRACE(std::string(c.name));
    const Words offered = offers("talvor " + std::string(c.name) + " -");
    EXPECT_EQ(offered, optionNames(c));
    // The parser takes each one (it says so of the one it does not).
    std::ostringstream out, err;
    for (const std::string& option : offered) {
      err.str("");
      runCommandLine({std::string(c.name), option}, out, err);
      EXPECT_EQ(err.str().find("unknown option"), std::string::npos) << option << ": " << err.str();
    }
    runCommandLine({std::string(c.name), "--frobnicate"}, out, err);
    EXPECT_NE(err.str().find("unknown option '--frobnicate'"), std::string::npos) << err.str();
  }
}

TEST_F(Completion, OffersTheValuesOfEachOptionFromItsTable) {
  for (const CommandOptions& c : commandOptions()) {
    for (const cli::KnownOption& o : c.options) {
      SCOPED_TRACE(std::string(c.name) + " " + std::string(o.name));
      const Words offered = offers("talvor " + std::string(c.name) + " " + std::string(o.name) + " ");
      switch (o.value) {
        case cli::OptionValue::Kind:
          EXPECT_EQ(offered, kindNames());
          for (const std::string& kind : offered) EXPECT_EQ(cli::parseKind(kind).cliName, kind);
          break;
        case cli::OptionValue::MenuScheme:
        case cli::OptionValue::ItemScheme: {
          const int highest = o.value == cli::OptionValue::MenuScheme ? kHighestMenuScheme : kHighestItemScheme;
          EXPECT_EQ(offered, schemeNames(highest));
          for (const std::string& scheme : offered) EXPECT_NO_THROW(cli::parseScheme(scheme, highest, "scheme"));
          break;
        }
        case cli::OptionValue::Words: EXPECT_EQ(offered, sorted(Words(o.words.begin(), o.words.end()))); break;
        case cli::OptionValue::File: EXPECT_EQ(offered, kFiles); break;
        case cli::OptionValue::Text: EXPECT_EQ(offered, Words()); break;
        case cli::OptionValue::None:  // a flag: the next word is a file, or another option
          EXPECT_EQ(offered, kFiles);
          break;
      }
    }
  }
}

}  // namespace
}  // namespace talvor::dist
