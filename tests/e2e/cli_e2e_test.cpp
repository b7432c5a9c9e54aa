// The command line as cron runs it: the real program with no terminal, no
// environment to speak of and standard input from /dev/null, on the demo
// system. Exit codes, messages, and the files left behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "e2e_support.h"
#include "support/list_entries.h"

namespace talvor::e2e {
namespace {

class CliE2E : public TalvorTest {
 protected:
  // Runs talvor with args in the demo directory, as a cron job would: an
  // almost empty environment, no terminal, standard input from input (""
  // when args say it).
  // Returns the exit code; output holds standard output and error together.
  int talvor(const std::string& args, const std::string& input = "/dev/null") {
    // In a subshell: a redirection among args stays the program's own.
    const std::string from = input.empty() ? "" : " <" + input;
    return runCommand(
        "cd '" + dir.path() + "' && (env -i PATH=/usr/bin:/bin " + talvorBinary() + " " + args + from + ")", &output);
  }
  std::string output;
};

using test::door;
using test::dosLines;

TEST_F(CliE2E, ConvertThenMakeRipKeepsMenusCurrent) {
  // The first conversion, then a description typed in the window (here: in the file).
  ASSERT_EQ(talvor("convert --kind doors DOORS.LST"), 0) << output;
  EXPECT_EQ(output, "");
  EXPECT_EQ(dir.read("Ripdoors"), dosLines({" 1", door("BLACKJCK", "", 1), door("LORD", "", 3), door("ONELINER", "", 5),
                                            door("SYSOPDOR", "", 4), door("TRADEWAR", "", 2)}));
  dir.write("Ripdoors", dosLines({" 1", door("BLACKJCK", "Card Games", 1), door("LORD", "Legend", 3)}));
  // DOORS.LST changed: a door added at line 6.
  dir.write("DOORS.LST", dir.read("DOORS.LST") + "NEWGAME,,0,0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n");

  // What the crontab line runs.
  ASSERT_EQ(talvor("convert --kind doors --level 30 DOORS.LST -o Ripdoors --keep-descriptions Ripdoors"), 0) << output;
  EXPECT_EQ(dir.read("Ripdoors"), dosLines({" 1", door("BLACKJCK", "Card Games", 1), door("LORD", "Legend", 3),
                                            door("NEWGAME", "", 6), door("ONELINER", "", 5), door("TRADEWAR", "", 2)}));
  dir.write("ripcfg.cfg", "Owl BBS\r\n");
  ASSERT_EQ(talvor("make-rip Ripdoors --text-menus --menu-scheme Blue --item-scheme gray"), 0) << output;
  EXPECT_EQ(output, "");
  EXPECT_NE(dir.read("DoorsR").find("<>Owl BBS Doors Menu 1-1<>"), std::string::npos);
  EXPECT_NE(dir.read("DoorsR").find("!|1B00000200LC030F0009080100000F07000000"), std::string::npos);  // Blue
  EXPECT_NE(dir.read("DoorsG").find("\x1b[0;1;37;47m1  Card Games"), std::string::npos);              // Gray
  EXPECT_NE(dir.read("Doors").find("\r\n1  Card Games" + std::string(13, ' ') + "3  Legend\r\n"), std::string::npos);

  // Run again: the files are replaced without a question.
  struct stat before = {};
  ASSERT_EQ(::stat(dir.file("DoorsR").c_str(), &before), 0);
  ASSERT_EQ(talvor("make-rip Ripdoors --bbs 'Night Owl'"), 0) << output;
  EXPECT_NE(dir.read("DoorsR").find("<>Night Owl Doors Menu 1-1<>"), std::string::npos);
}

TEST_F(CliE2E, EveryCommandOnThePcbLists) {
  ASSERT_EQ(talvor("make-rip --kind conferences CNAMES --bbs Owl --text-menus"), 0) << output;
  EXPECT_NE(dir.read("CnfnR").find("<>Retro Computing<>N^M4^M"), std::string::npos);
  EXPECT_NE(dir.read("Cnfn").find("1  Programmers Corner"), std::string::npos);
  EXPECT_TRUE(dir.exists("CnfnG"));
  ASSERT_EQ(talvor("make-rip --kind directories DIR.LST --bbs Owl -o menus.rip"), 0) << output;
  EXPECT_NE(dir.read("menus.rip").find("<>New Uploads<>N^M1^M"), std::string::npos);
  for (const char* kind : {"conferences CNAMES", "directories DIR.LST", "bulletins BLT.LST", "scripts SCRIPT.LST"})
    EXPECT_EQ(talvor(std::string("convert --kind ") + kind), 0) << kind << ": " << output;
  EXPECT_EQ(dir.read("RipBlt"), " 4\r\nBLT1\r\nBLT2\r\nRULES\r\n");
  EXPECT_EQ(dir.read("RipScrpt"), " 5\r\nSCRIPT1\r\nNEWUSER.PPE\r\n");
  // A converted file of a kind without descriptions yet: nothing to put on a menu.
  EXPECT_EQ(talvor("make-rip RipBlt --bbs Owl"), 1);
  EXPECT_EQ(output, "talvor: RipBlt: no descriptions entered: the menu would have no items\n");
  EXPECT_FALSE(dir.exists("BltR"));
}

TEST_F(CliE2E, ErrorsExitCodesAndNothingReplaced) {
  dir.write("CnfnR", "the menu of yesterday");
  // The demo CNAMES (5 x 33 lines) cut after line 150, inside its last conference.
  const std::string cnames = dir.read("CNAMES");
  std::size_t end = 0;
  for (int line = 0; line < 150; ++line) end = cnames.find("\r\n", end) + 2;
  dir.write("CUT", cnames.substr(0, end));
  // A DIR.LST made but never written: ten records of NUL bytes.
  dir.write("ZERO.LST", std::string(960, '\0'));
  dir.write("RipDirs", "the list of yesterday");
  struct Case {
    std::string args;
    int exitCode;
    std::string message;
  };
  const Case cases[] = {
      {"make-rip NOFILE --bbs Owl", 1, "talvor: NOFILE: File not found\n"},
      {"make-rip --kind conferences CUT --bbs Owl -o CnfnR", 1, "talvor: CUT: line 151: Input past end of file\n"},
      {"convert --kind directories ZERO.LST", 1,
       "talvor: ZERO.LST: 960 bytes, all NUL: not a DIR.LST (nothing was written)\n"},
      {"convert --kind doors CNAMES --keep-descriptions CnfnR", 1,
       "talvor: CnfnR: line 1: not a converted file (its first line names no kind; a PCBoard list needs --kind)\n"},
      {"make-rip --kind conferences CNAMES --bbs Owl -o gone/CnfnR", 1, "talvor: gone/CnfnR: Path not found\n"},
      {"make-rip --kind conferences CNAMES --bbs Owl --item-scheme Pink", 2,
       "talvor: make-rip: unknown item scheme 'Pink': 0 to 7, or Normal, Blue, Green, Cyan, Red, Magenta, Brown or "
       "Gray (try talvor make-rip --help)\n"},
      {"make-rip --kind cnames CNAMES", 2,
       "talvor: make-rip: unknown kind 'cnames': doors, conferences, directories, bulletins or scripts (try talvor "
       "make-rip --help)\n"},
      {"convert", 2, "talvor: convert: give one PCBoard list (try talvor convert --help)\n"},
      {"verify CNAMES", 2, "talvor: unknown command or option 'verify' (try talvor --help)\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(talvor(c.args), c.exitCode) << c.args;
    EXPECT_EQ(output, c.message) << c.args;
  }
  EXPECT_EQ(dir.read("CnfnR"), "the menu of yesterday");
  EXPECT_EQ(dir.read("RipDirs"), "the list of yesterday");
  EXPECT_FALSE(dir.exists("gone"));
}

TEST_F(CliE2E, HelpForEveryCommand) {
  ASSERT_EQ(talvor("--help"), 0);
  EXPECT_NE(output.find("convert"), std::string::npos);
  EXPECT_NE(output.find("make-rip"), std::string::npos);
  ASSERT_EQ(talvor("convert --help"), 0);
  EXPECT_EQ(output.rfind("Usage: talvor convert --kind KIND", 0), 0u) << output;
  ASSERT_EQ(talvor("make-rip --help"), 0);
  EXPECT_EQ(output.rfind("Usage: talvor make-rip INPUT", 0), 0u) << output;
  EXPECT_NE(output.find("--text-menus"), std::string::npos);
}

TEST_F(CliE2E, NoRunReplacesItsOwnInput) {
  const std::string described = dosLines({" 1", door("BLACKJCK", "Card Games", 1), door("LORD", "Legend", 3)});
  dir.write("Ripdoors", described);
  dir.write("ripcfg.cfg", "Owl BBS\r\n");
  const std::string doorsLst = dir.read("DOORS.LST");
  struct Case {
    std::string args;
    std::string message;
  };
  const Case cases[] = {
      {"make-rip Ripdoors -o RipdoorsR --text-menus",
       "talvor: make-rip: the plain text menu 'Ripdoors' would replace the input 'Ripdoors'; nothing was written (try "
       "talvor make-rip --help)\n"},
      {"make-rip Ripdoors -o Ripdoors",
       "talvor: make-rip: the RIP menu 'Ripdoors' would replace the input 'Ripdoors'; nothing was written (try talvor "
       "make-rip --help)\n"},
      {"convert --kind doors DOORS.LST -o DOORS.LST",
       "talvor: convert: the converted file 'DOORS.LST' would replace the PCBoard list 'DOORS.LST'; nothing was "
       "written (try talvor convert --help)\n"},
      // Standard output appended to the input itself.
      {"make-rip Ripdoors -o - >>Ripdoors",
       "talvor: make-rip: the RIP menu on standard output would replace the input 'Ripdoors' (the same file); nothing "
       "was written (try talvor make-rip --help)\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(talvor(c.args), 2) << c.args;
    EXPECT_EQ(output, c.message);
  }
  EXPECT_EQ(dir.read("Ripdoors"), described);
  EXPECT_EQ(dir.read("DOORS.LST"), doorsLst);
  EXPECT_FALSE(dir.exists("RipdoorsR"));
  EXPECT_FALSE(dir.exists("RipdoorsG"));
}

TEST_F(CliE2E, StandardInputAndOutput) {
  ASSERT_EQ(talvor("convert --kind doors DOORS.LST -o Ripdoors"), 0) << output;
  ASSERT_EQ(talvor("convert --kind doors - -o -", "DOORS.LST"), 0);
  EXPECT_EQ(output, dir.read("Ripdoors"));
  // A pipe: the converted list into make-rip, its menu into check.
  dir.write("Ripdoors", dosLines({" 1", door("LORD", "Legend", 3)}));
  EXPECT_EQ(talvor("make-rip - --bbs Owl --output - <Ripdoors | " + talvorBinary() + " check -", ""), 0) << output;
  EXPECT_EQ(output, "");
  EXPECT_EQ(talvor("make-rip - --bbs Owl -o DoorsR", "Ripdoors"), 0) << output;
  EXPECT_NE(dir.read("DoorsR").find("<>Legend<>N^M3^M"), std::string::npos);
  EXPECT_EQ(talvor("convert --kind conferences -", "DOORS.LST"), 1);
  EXPECT_EQ(output.rfind("talvor: standard input: line ", 0), 0u) << output;
}

TEST_F(CliE2E, HelpThatCannotBeWrittenFails) {
  for (const char* args : {"--help", "--version", "convert --help", "make-rip -h", "check --help", "preview --help"}) {
    EXPECT_EQ(talvor(std::string(args) + " >/dev/full"), 1) << args;
    EXPECT_EQ(output, "talvor: standard output: Disk full\n") << args;
  }
  EXPECT_EQ(talvor("make-rip --kind conferences CNAMES --bbs Owl -o - >/dev/full"), 1);
  EXPECT_EQ(output, "talvor: standard output: Disk full\n");
}

}  // namespace
}  // namespace talvor::e2e
