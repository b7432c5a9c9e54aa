// The files of a command run: no output may be one of the run's inputs
// (whatever name or link leads to it), an earlier converted file not made
// yet is a first run, "-" is standard output, --output is -o and "--" ends
// the options, --bbs is locale text stored as CP437, -v counts what
// --keep-descriptions did, and output that cannot be written fails the run.
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <streambuf>

#include "base/text_helpers.h"
#include "cli/command_line.h"
#include "cli_fixture.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

std::string door(const std::string& name, const std::string& description, int n) {
  return padTo(name, 9) + padTo(description, 22) + " " + std::to_string(n) + "\r\n";
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

const std::string kRipdoors = " 1\r\n" + door("BLACKJCK", "Card Games", 1) + door("LORD", "Legend", 3);

class CommandFiles : public CliFixture {
 protected:
  void SetUp() override {
    makeDemo();
    dir.write("Ripdoors", kRipdoors);
  }

  // Every name of the directory with its bytes (a link: its text), hidden
  // names too: what a refused run must leave as it was.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      const std::string name = e.path().filename().string();
      files[name] = e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string() : dir.read(name);
    }
    return files;
  }
};

std::string refusal(const std::string& command, const std::string& what) {
  return "talvor: " + command + ": " + what + "; nothing was written (try talvor " + command + " --help)\n";
}

// ------------------------------------------------------- outputs over inputs

TEST_F(CommandFiles, AnOutputThatIsAnInputIsRefusedAndNothingIsWritten) {
  ASSERT_EQ(::link("Ripdoors", "Hardlink"), 0);
  ASSERT_EQ(::symlink("Ripdoors", "Symlink"), 0);
  ASSERT_EQ(::symlink("DoorsR", "DoorsG"), 0);  // the ANSI menu's name leads to the RIP menu's file
  dir.write("ripcfg.cfg", "Owl BBS\r\n");
  dir.write("DoorsR", "the menu of yesterday");
  struct Case {
    Args args;
    std::string message;
  };
  const Case cases[] = {
      // The plain text menu of RipdoorsR is Ripdoors.
      {{"make-rip", "Ripdoors", "-o", "RipdoorsR", "--text-menus"},
       refusal("make-rip", "the plain text menu 'Ripdoors' would replace the input 'Ripdoors'")},
      {{"make-rip", "Ripdoors", "-o", "Ripdoors"},
       refusal("make-rip", "the RIP menu 'Ripdoors' would replace the input 'Ripdoors'")},
      {{"make-rip", "Ripdoors", "--output", "./Hardlink"},
       refusal("make-rip", "the RIP menu './Hardlink' would replace the input 'Ripdoors' (the same file)")},
      {{"make-rip", "Symlink", "-o", dir.file("Ripdoors")},
       refusal("make-rip",
               "the RIP menu '" + dir.file("Ripdoors") + "' would replace the input 'Symlink' (the same file)")},
      {{"make-rip", "Ripdoors", "-o", "ripcfg.cfg"},
       refusal("make-rip", "the RIP menu 'ripcfg.cfg' would replace the BBS name's file 'ripcfg.cfg'")},
      {{"make-rip", "Ripdoors", "--text-menus"},
       refusal("make-rip", "the RIP menu 'DoorsR' and the ANSI menu 'DoorsG' are the same file")},
      {{"make-rip", "--kind", "conferences", "CNAMES", "-o", "CNAMES"},
       refusal("make-rip", "the RIP menu 'CNAMES' would replace the input 'CNAMES'")},
      {{"convert", "--kind", "doors", "DOORS.LST", "-o", "DOORS.LST"},
       refusal("convert", "the converted file 'DOORS.LST' would replace the PCBoard list 'DOORS.LST'")},
      // Without -o the converted file is Ripdoors.
      {{"convert", "--kind", "doors", "Hardlink", "--keep-descriptions", "Ripdoors"},
       refusal("convert", "the converted file 'Ripdoors' would replace the PCBoard list 'Hardlink' (the same file)")},
      // DoorsR holds no RIP command here: it is drawn as a text screen.
      {{"preview", "DoorsR", "-o", "DoorsR"},
       refusal("preview", "the picture 'DoorsR' would replace the display file 'DoorsR'")},
  };
  const auto before = snapshot();
  for (const Case& c : cases) {
    EXPECT_EQ(cli(c.args), 2) << c.message;
    EXPECT_EQ(err.str(), c.message);
    EXPECT_EQ(out.str(), "");
  }
  EXPECT_EQ(snapshot(), before);
}

// An input named in another case than the disk's is the file found: the
// check that no output replaces it compares that file, not the name typed.
TEST_F(CommandFiles, AnInputFoundInAnotherCaseIsNeverReplaced) {
  fs::rename(dir.file("DOORS.LST"), dir.file("doors.lst"));
  fs::rename(dir.file("CNAMES"), dir.file("cnames"));
  ASSERT_EQ(::symlink("doors.lst", "ToDoors"), 0);
  dir.write("ripcfg.cfg", "Owl BBS\r\n");
  dir.write("doorsmenu", "a display file\r\n");
  struct Case {
    Args args;
    std::string message;
  };
  const std::string listBySame = "would replace the PCBoard list 'doors.lst'";
  const Case cases[] = {
      {{"convert", "--kind", "doors", "DOORS.LST", "-o", "doors.lst"},
       refusal("convert", "the converted file 'doors.lst' " + listBySame)},
      {{"convert", "--kind", "doors", "DOORS.LST", "-o", "ToDoors"},
       refusal("convert", "the converted file 'ToDoors' " + listBySame + " (the same file)")},
      {{"convert", "--kind", "doors", "DOORS.LST", "-o", "doors.lst", "--keep-descriptions", "doors.lst"},
       refusal("convert", "the converted file 'doors.lst' " + listBySame)},
      {{"make-rip", "--kind", "conferences", "CNAMES", "-o", "cnames"},
       refusal("make-rip", "the RIP menu 'cnames' would replace the input 'cnames'")},
      {{"make-rip", "--kind", "doors", "DOORS.LST", "--keep-descriptions", "RIPDOORS", "-o", "Ripdoors"},
       refusal("make-rip", "the RIP menu 'Ripdoors' would replace the converted file of the descriptions 'Ripdoors'")},
      {{"preview", "DOORSMENU", "-o", "doorsmenu"},
       refusal("preview", "the picture 'doorsmenu' would replace the display file 'doorsmenu'")},
  };
  const auto before = snapshot();
  for (const Case& c : cases) {
    EXPECT_EQ(cli(c.args), 2) << c.message;
    EXPECT_EQ(err.str(), c.message);
  }
  EXPECT_EQ(snapshot(), before);
}

TEST_F(CommandFiles, PreviewOfEveryPageRefusesAPageNamedAsItsInput) {
  dir.write("ripcfg.cfg", "Owl BBS\r\n");
  ASSERT_EQ(cli({"make-rip", "Ripdoors", "-o", "menu-1"}), 0) << err.str();
  const auto before = snapshot();
  EXPECT_EQ(cli({"preview", "menu-1", "--all", "-o", "menu"}), 2);
  EXPECT_EQ(err.str(), refusal("preview", "the picture 'menu-1' would replace the RIP file 'menu-1'"));
  EXPECT_EQ(snapshot(), before);
}

// Among many pictures of an earlier run, the one that is the input, by a
// hard link, a symbolic link or its own name; or two that are one file.
TEST_F(CommandFiles, PreviewOfEveryPageFindsTheOnePictureAmongManyThatIsAnInput) {
  dir.write("ripcfg.cfg", "Owl BBS\r\n");
  ASSERT_EQ(cli({"make-rip", "Ripdoors", "-o", "DoorsR"}), 0) << err.str();
  const std::string drawn = dir.file("DoorsR");
  struct Case {
    std::string page;  // the picture made a second name of the input
    bool symbolic;
    std::string message;
  };
  const Case cases[] = {
      {"menu-57.png", false, "the picture 'menu-57.png' would replace the RIP file '" + drawn + "' (the same file)"},
      {"menu-199.png", true, "the picture 'menu-199.png' would replace the RIP file '" + drawn + "' (the same file)"},
  };
  for (const Case& c : cases) {
    test::TempDir pictures;
    test::ChangeDirectory cd(pictures.path());
    for (int n = 1; n <= 200; ++n) pictures.write("menu-" + std::to_string(n) + ".png", "an earlier picture");
    ASSERT_EQ(::unlink(c.page.c_str()), 0);
    ASSERT_EQ(c.symbolic ? ::symlink(drawn.c_str(), c.page.c_str()) : ::link(drawn.c_str(), c.page.c_str()), 0);
    EXPECT_EQ(cli({"preview", drawn, "--all", "-o", "menu.png"}), 2) << c.page;
    EXPECT_EQ(err.str(), refusal("preview", c.message));
    EXPECT_EQ(pictures.read("menu-1.png"), "an earlier picture");
  }
  test::TempDir pictures;
  test::ChangeDirectory cd(pictures.path());
  for (int n = 1; n <= 200; ++n) pictures.write("menu-" + std::to_string(n) + ".png", "an earlier picture");
  ASSERT_EQ(::unlink("menu-120.png"), 0);
  ASSERT_EQ(::link("menu-3.png", "menu-120.png"), 0);
  EXPECT_EQ(cli({"preview", drawn, "--all", "-o", "menu.png"}), 2);
  EXPECT_NE(err.str().find(" are the same file; nothing was written"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("'menu-3.png'"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("'menu-120.png'"), std::string::npos) << err.str();
  EXPECT_EQ(pictures.read("menu-1.png"), "an earlier picture");
}

TEST_F(CommandFiles, TwoOutputsThatWillBeOneFileAreRefused) {
  // A link not leading to a file yet: both menus would be made as DoorsR.
  ASSERT_EQ(::symlink("DoorsR", "DoorsG"), 0);
  EXPECT_EQ(cli({"make-rip", "Ripdoors", "--bbs", "Owl", "--text-menus"}), 2);
  EXPECT_EQ(err.str(), refusal("make-rip", "the RIP menu 'DoorsR' and the ANSI menu 'DoorsG' are the same file"));
  EXPECT_FALSE(dir.exists("DoorsR"));
  EXPECT_FALSE(dir.exists("Doors"));
}

TEST_F(CommandFiles, TheEarlierConvertedFileMayBeTheOutputItIsReadWholeFirst) {
  // The cron use, also through a second name of the file.
  ASSERT_EQ(::link("Ripdoors", "Hardlink"), 0);
  const std::string kept = " 1\r\n" + door("BLACKJCK", "Card Games", 1) + door("LORD", "Legend", 3) +
                           door("ONELINER", "", 5) + door("SYSOPDOR", "", 4) + door("TRADEWAR", "", 2);
  EXPECT_EQ(cli({"convert", "--kind", "doors", "DOORS.LST", "-o", "Ripdoors", "--keep-descriptions", "Ripdoors"}), 0)
      << err.str();
  EXPECT_EQ(dir.read("Ripdoors"), kept);
  dir.write("Ripdoors", kRipdoors);
  EXPECT_EQ(cli({"convert", "--kind", "doors", "DOORS.LST", "-o", "Hardlink", "--keep-descriptions", "Ripdoors"}), 0)
      << err.str();
  EXPECT_EQ(dir.read("Ripdoors"), kept);
  EXPECT_EQ(err.str(), "");
}

// ------------------------------------------------------------- a first run

TEST_F(CommandFiles, AnEarlierConvertedFileNotMadeYetIsAFirstRun) {
  fs::remove("Ripdoors");
  EXPECT_EQ(cli({"convert", "--kind", "doors", "--level", "30", "DOORS.LST", "-o", "Ripdoors", "--keep-descriptions",
                 "Ripdoors"}),
            0)
      << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(dir.read("Ripdoors"), " 1\r\n" + door("BLACKJCK", "", 1) + door("LORD", "", 3) + door("ONELINER", "", 5) +
                                      door("TRADEWAR", "", 2));
  // A folder that is not there is a mistake, not a first run.
  EXPECT_EQ(cli({"convert", "--kind", "doors", "DOORS.LST", "-o", "new", "--keep-descriptions", "gone/Ripdoors"}), 1);
  EXPECT_EQ(err.str(), "talvor: gone/Ripdoors: Path not found\n");
  EXPECT_FALSE(dir.exists("new"));
}

TEST_F(CommandFiles, VerboseConvertCountsWhatWasKeptAddedAndDropped) {
  // Described: BLACKJCK, LORD and two doors PCBoard no longer has.
  dir.write("Ripdoors", kRipdoors + door("OLDDOOR", "Gone", 6) + door("ZORK", "Gone too", 7));
  const Args run = {"convert", "--kind", "doors", "DOORS.LST", "--keep-descriptions", "Ripdoors", "-o", "new"};
  EXPECT_EQ(cli(run), 0);
  EXPECT_EQ(err.str(), "");  // silent unless asked
  Args verbose = run;
  verbose.push_back("-v");
  EXPECT_EQ(cli(verbose), 0);
  EXPECT_EQ(err.str(), "2 kept, 3 added (TRADEWAR, SYSOPDOR, ONELINER), 2 dropped (OLDDOOR, ZORK)\n");
  EXPECT_EQ(out.str(), "");
  verbose.back() = "--verbose";
  EXPECT_EQ(cli(verbose), 0);
  EXPECT_EQ(err.str(), "2 kept, 3 added (TRADEWAR, SYSOPDOR, ONELINER), 2 dropped (OLDDOOR, ZORK)\n");
  // Nothing to keep from: every entry is new.
  EXPECT_EQ(cli({"convert", "--kind", "doors", "DOORS.LST", "-o", "new", "-v"}), 0);
  EXPECT_EQ(err.str(), "0 kept, 5 added, 0 dropped\n");
  EXPECT_EQ(cli({"convert", "--kind", "doors", "DOORS.LST", "-o", "new", "-v", "--keep-descriptions", "missing"}), 0);
  EXPECT_EQ(err.str(), "0 kept, 5 added, 0 dropped\n");
}

// ------------------------------------------------------------------ options

TEST_F(CommandFiles, DashOWritesStandardOutputTheBytesOfTheFile) {
  const std::vector<std::pair<Args, std::string>> runs = {
      {{"convert", "--kind", "conferences", "CNAMES"}, "Ripconfs"},
      {{"make-rip", "Ripdoors", "--bbs", "Owl"}, "DoorsR"},
  };
  for (const auto& [args, file] : runs) {
    SCOPED_TRACE(file);
    ASSERT_EQ(cli(args), 0) << err.str();
    Args toStdout = args;
    toStdout.insert(toStdout.end(), {"-o", "-"});
    fs::remove(file);
    EXPECT_EQ(cli(toStdout), 0) << err.str();
    EXPECT_FALSE(dir.exists(file));
  }
  // The bytes written to standard output are those of the file.
  ASSERT_EQ(cli({"make-rip", "Ripdoors", "--bbs", "Owl", "-o", "DoorsR"}), 0);
  ASSERT_EQ(cli({"make-rip", "Ripdoors", "--bbs", "Owl", "--output=-"}), 0);
  EXPECT_EQ(out.str(), dir.read("DoorsR"));
  ASSERT_EQ(cli({"preview", "DoorsR", "-o", "page.png"}), 0);
  ASSERT_EQ(cli({"preview", "DoorsR", "--output", "-"}), 0);
  EXPECT_EQ(out.str(), dir.read("page.png"));
  ASSERT_EQ(cli({"convert", "--kind", "doors", "DOORS.LST", "-o", "-", "--keep-descriptions", "Ripdoors"}), 0);
  EXPECT_EQ(out.str(), " 1\r\n" + door("BLACKJCK", "Card Games", 1) + door("LORD", "Legend", 3) +
                           door("ONELINER", "", 5) + door("SYSOPDOR", "", 4) + door("TRADEWAR", "", 2));
  // Where more than one file is written, "-" cannot stand for them.
  const auto before = snapshot();
  EXPECT_EQ(cli({"make-rip", "Ripdoors", "--bbs", "Owl", "-o", "-", "--text-menus"}), 2);
  EXPECT_EQ(err.str(),
            "talvor: make-rip: -o - writes one file to standard output; --text-menus writes three (try talvor "
            "make-rip --help)\n");
  EXPECT_EQ(cli({"preview", "DoorsR", "--all", "-o", "-"}), 2);
  EXPECT_EQ(err.str(),
            "talvor: preview: -o - writes one picture to standard output; --all writes one per page (try talvor "
            "preview --help)\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(snapshot(), before);
}

TEST_F(CommandFiles, OutputIsDashOAndDoubleDashEndsTheOptions) {
  // A list whose name starts with a dash.
  fs::copy_file("DOORS.LST", "-doors");
  EXPECT_EQ(cli({"convert", "--kind", "doors", "--output", "a", "--", "-doors"}), 0) << err.str();
  EXPECT_EQ(cli({"convert", "--kind", "doors", "--output=b", "DOORS.LST"}), 0) << err.str();
  EXPECT_EQ(dir.read("a"), dir.read("b"));
  EXPECT_EQ(cli({"convert", "--kind", "doors", "-doors"}), 2);
  EXPECT_EQ(err.str(), "talvor: convert: unknown option '-doors' (try talvor convert --help)\n");
  EXPECT_EQ(cli({"convert", "--kind", "doors", "DOORS.LST", "-o", "a", "--output", "b"}), 2);
  EXPECT_EQ(err.str(), "talvor: convert: --output is given twice (try talvor convert --help)\n");
  // After "--", --help is a file name like any other.
  EXPECT_EQ(cli({"check", "--", "--help"}), 1);
  EXPECT_EQ(err.str(), "talvor: --help: File not found\n");
  for (const char* command : {"convert", "make-rip", "preview"}) {
    EXPECT_EQ(cli({command, "--help"}), 0);
    EXPECT_NE(out.str().find("-o, --output"), std::string::npos) << command;
  }
}

TEST_F(CommandFiles, StandardInputIsReadOnlyOnce) {
  EXPECT_EQ(cli({"convert", "--kind", "doors", "-", "--keep-descriptions", "-"}), 2);
  EXPECT_EQ(err.str(), "talvor: convert: standard input (-) can be read only once (try talvor convert --help)\n");
  EXPECT_EQ(cli({"check", "-", "DoorsR", "-"}), 2);
  EXPECT_EQ(err.str(), "talvor: check: standard input (-) can be read only once (try talvor check --help)\n");
}

// --------------------------------------------------------------------- --bbs

TEST_F(CommandFiles, TheBbsNameIsLocaleTextStoredAsCp437) {
  struct Case {
    std::string typed;  // UTF-8, as the shell passes it
    std::string title;  // CP437, as the page title holds it
  };
  const Case cases[] = {
      {"Caf\u00e9 \u00c9t\u00e9", "Caf\x82 \x90t\x82"},
      {"\u2591\u2592\u2593 \u03a9mega \u00bd", "\xb0\xb1\xb2 \xeamega \xab"},
      // 21 characters, not bytes: 25 two-byte characters give 21 bytes.
      {repeated("\u00e9", 25), std::string(21, '\x82')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_EQ(cli({"make-rip", "Ripdoors", "--bbs", c.typed, "-o", "-"}), 0) << err.str();
    EXPECT_NE(out.str().find("<>" + c.title + " Doors Menu 1-1<>"), std::string::npos);
    EXPECT_EQ(out.str().find('\xc3'), std::string::npos);  // no UTF-8 byte is left
  }
  const std::pair<std::string, std::string> refused[] = {
      {"Euro \u20ac BBS", "--bbs: U+20AC '\u20ac' is not a character of the PC character set (CP437)"},
      {"Tab\there", "--bbs: U+0009 is not a character of the PC character set (CP437)"},
      {"Smile \u263a", "--bbs: U+263A '\u263a' is not a character of the PC character set (CP437)"},
      {"Bad \xff byte", "--bbs takes text of the locale (UTF-8): byte 5 of the name is not UTF-8"},
      {"Cut \xc3", "--bbs takes text of the locale (UTF-8): byte 5 of the name is not UTF-8"},
  };
  for (const auto& [typed, message] : refused) {
    EXPECT_EQ(cli({"make-rip", "Ripdoors", "--bbs", typed}), 2) << message;
    EXPECT_EQ(err.str(), "talvor: make-rip: " + message + " (try talvor make-rip --help)\n");
  }
  EXPECT_FALSE(dir.exists("DoorsR"));
}

// ----------------------------------------------------- output that is lost

// A stream whose every write fails, as on a full disk.
class FullDisk final : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(CommandFiles, OutputThatCannotBeWrittenFailsTheRun) {
  const Args runs[] = {
      {"--help"},
      {"--version"},
      {"convert", "--help"},
      {"make-rip", "-h"},
      {"check", "--help"},
      {"preview", "--help"},
      {"make-rip", "Ripdoors", "--bbs", "Owl", "-o", "-"},
  };
  for (const Args& args : runs) {
    FullDisk full;
    std::ostream lost(&full);
    std::ostringstream errors;
    EXPECT_EQ(runCommandLine(args, lost, errors), 1) << args[0];
    EXPECT_EQ(errors.str(), "talvor: standard output: Device I/O error\n") << args[0];
  }
}

}  // namespace
}  // namespace talvor
