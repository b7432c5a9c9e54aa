/*
 * Compares what checkRip reports with the exact list of problems expected, for two kinds of input.
 * Generated menus run from entryOf through menuFile, which uses the real page writer, and must
 * come back without a problem. Hand-written files are made with ripLines, or with scene where a
 * valid opening and closing are wanted, and many are paired with their expected problems in
 * BadFile tables. The tests share no state; most failures print the problems through problemsText.
 */
#include "rip/rip_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_helpers.h"
#include "rip/rip_fixture.h"
#include "rip/rip_menu.h"
#include "rip/rip_page.h"
#include "rip/trickle_pieces.h"

namespace talvor {
namespace {

using test::ripLines;

// One problem a line for failure messages, such as "3: warning: text"; a problem that is no
// warning has just its line number in front.
std::string problemsText(const std::vector<RipProblem>& problems) {
  std::string s;
  for (const RipProblem& p : problems)
    s += std::to_string(p.line) + (p.isWarning ? ": warning: " : ": ") + p.message + "\n";
  return s;
}

// An entry of kind fileType whose label is `label` and whose number is n.
std::string entryOf(int fileType, const std::string& label, std::size_t n) {
  // The fields must stand in the columns the menu writer reads: for kind 1 the name fills 9, the
  // label 22, then come a blank and the number. Kinds 2 and 3 begin with the label. The rest carry
  // no number, as their entries are numbered by their place in the list.
  switch (fileType) {
    case 1: return padTo("DOOR" + std::to_string(n), 9) + padTo(label, 22) + " " + std::to_string(n);
    case 2: return padTo(label, 22) + " " + std::to_string(n);
    case 3: return padTo(label, 36) + " " + std::to_string(n);
    default: return padTo("FILE" + std::to_string(n), 9) + label;
  }
}

// A whole menu file as Make Rip writes it.
std::string menuFile(int fileType, std::size_t count, MenuColours colours, const std::string& bbs = "Sample BBS") {
  // The result is dereferenced unchecked, so fileType must be a kind that kindInfo knows; the
  // tests here pass 1 to 5.
  const KindInfo& kind = *kindInfo(fileType);
  std::vector<std::string> entries;
  for (std::size_t i = 1; i <= count; ++i) {
    // Every third entry has no description (an empty button); the others
    // are as wide as the kind allows, with the characters RIPscrip escapes.
    std::string label;
    if (i % 3 != 0) {
      // A descriptionWidth of 0 means the kind sets no width; 70 characters then make a long
      // label.
      const std::size_t width = kind.descriptionWidth ? kind.descriptionWidth : 70;
      // For i = 1 this start is 13 characters long, so a width of 22 makes the loop below add the
      // nine letters n to v.
      label = "Item\\|!<>" + std::to_string(i) + " \x82\xdb";
      while (label.size() < width) label += static_cast<char>('a' + label.size() % 26);
    }
    entries.push_back(entryOf(fileType, label, i));
  }
  StringSink sink;
  // writeMenuPages does not end the file, so the closing line has to be added after it and before
  // the bytes are taken.
  writeMenuPages(sink, kind, colours, bbs, entries, nullptr);
  writeClosingLine(sink);
  return sink.bytes();
}

TEST(RipCheck, EveryMenuMakeRipWritesPasses) {
  // Three-column doors and conferences, two-column directories, one-column
  // bulletins and scripts; one page, exactly full pages, and many pages.
  for (int fileType = 1; fileType <= 5; ++fileType)
    for (std::size_t count : {1u, 16u, 48u, 49u, 150u})
      for (int menuScheme = 0; menuScheme <= 6; ++menuScheme)
        for (int itemScheme = 0; itemScheme <= 7; ++itemScheme) {
          // A page holds 48 entries of kinds 1 and 2, 32 of kind 3 and 16 of kinds 4 and 5, so 48
          // fills one page exactly for the first two and 49 starts another. The loops make 5 x 5 x
          // 7 x 8 = 1400 files.
          const std::string file = menuFile(fileType, count, {menuScheme, itemScheme});
          const auto problems = checkRip(file);
          // ASSERT ends the test at the first bad combination, so one fault in the writer does not
          // print a report for hundreds of files.
          ASSERT_TRUE(problems.empty()) << "kind " << fileType << ", " << count << " entries, schemes " << menuScheme
                                        << "/" << itemScheme << ":\n"
                                        << problemsText(problems);
        }
}

TEST(RipCheck, TitleOfTheLongestBbsNameFitsOnEveryPage) {
  // The BBS name is at most 21 characters; the title button holds 45. From
  // page 1-100 on the name gives up its end so that the title still fits.
  const std::string bbs(21, 'W');
  // 99 pages: the name's 21 characters and the 24 of " Questionaire Menu 99-99" make exactly 45,
  // so nothing is cut.
  EXPECT_TRUE(checkRip(menuFile(5, 99 * 16, {}, bbs)).empty());
  // 100 pages: the text after the name now takes 26, so the name keeps 19 of its 21 characters on
  // page 100.
  EXPECT_TRUE(checkRip(menuFile(5, 100 * 16, {}, bbs)).empty());
  // Kind 3 has 32 entries a page and a text of 25 characters on page 100, so the name loses one.
  EXPECT_TRUE(checkRip(menuFile(3, 100 * 32, {}, bbs)).empty());
}

// A page opening, the given lines, and the closing line.
std::string scene(std::string_view lines) {
  return ripLines("\n!|1K|*|1B2S0C0201EQ02000F0F08070006040700002S\n") + ripLines(lines) + ripLines("!|1K|*|#|#|#\n");
}

// bytes is a whole file, line ends included. expected lists the problems in the order they are
// reported, warnings too; it is empty where checkRip must stay silent.
struct BadFile {
  const char* what;
  std::string bytes;
  std::vector<RipProblem> expected;
};

// The whole list is compared, so a fault that sets off a second, false report fails as well. Two
// files do expect two problems: a continuation or an escape ends the file, and the |# before it no
// longer counts once another command follows.
TEST(RipCheck, EachFaultGivesExactlyItsMessage) {
  // Numbers are pairs of base-36 digits: 5K is 5 x 36 + 20 = 200 and 0C is 12.
  const std::string style3 = "!|1B5K0C0201EU010E000F08020004040700005K\n";  // 200 x 12, bevel 1, mouse
  // Button extents include the bevel. HH is 17 x 36 + 17 = 629, so a 200-pixel face runs to 828
  // and the button from 628 to 829. The viewport case adds its left edge: 480 + 120 = 600 gives
  // 599-800. A label of 26 characters at 8 pixels is 208 wide, as is one of 13 at 16 pixels in the
  // larger font. Faces starting at rows 32 and 44 take rows 31-44 and 43-56, which overlap in 43
  // and 44.
  const std::vector<BadFile> files = {
      {"unknown command (an unescaped | in a label)",
       ripLines("!|*\n!|1B5K0C0201EU010E000F08020004040700005K\n!|1U0E0W00000000<>Doors|Games<>N^M7^M\n!|#\n"),
       {{3, "unknown command |G", false}}},
      {"argument not a MegaNum",
       ripLines("!|*|c0f|#\n"),
       {{1, "|c: argument 1 is not a MegaNum (digits 0-9 and A-Z)", false}}},
      {"bar after a bar",
       ripLines("!|*\n" + style3 + "!|1U0E0W00000000<>A|B<>N^M1^M\n!|#\n"),
       {{3, "|B: argument 1 is not a MegaNum (digits 0-9 and A-Z)", false}}},
      {"point not a MegaNum",
       ripLines("!|*|P020A0A0b0B|#\n"),
       {{1, "|P: argument 4 is not a MegaNum (digits 0-9 and A-Z)", false}}},
      {"RIPscrip 2.0 look-alike that 1.54 terminals do not know",
       ripLines("!|*|1x00|#\n"),
       {{1, "unknown command |1x", false}}},
      {"bar with nothing after it", ripLines("!|*|\n!|#\n"), {{1, "\"|\" without a command after it", false}}},
      {"unknown level-1 command", std::string("!|*|1Z00|#\r\n"), {{1, "unknown command |1Z", false}}},
      {"line continuation that ends the file",
       "!|*|#\r\n!|@0000text\\\r\n",
       {{2, "line continuation (\"\\\" at a line end) at the end of the file", false},
        {2, "the RIP data does not end with |# (end of scene)", false}}},
      {"escape that ends the file",
       "!|*|#|@0000text\\",
       {{1, "\"\\\" at the end of the file escapes nothing", false},
        {1, "the RIP data does not end with |# (end of scene)", false}}},
      {"three separators",
       scene(style3 + "!|1U0E0W00000000<>a<>b<>c\n"),
       {{3, "|1U: button text has 3 \"<>\" separators, at most 2 (icon<>label<>host command)", false}}},
      {"label wider than its face",
       scene(style3 + "!|1U0E0W00000000<>ABCDEFGHIJKLMNOPQRSTUVWXYZ<>N^M1^M\n"),
       {{3, "|1U: label is 208 pixels wide, wider than its 200-pixel face", false}}},
      {"label wider in a larger font",
       scene("!|Y00000200\n" + style3 + "!|1U0E0W00000000<>ABCDEFGHIJKLM<>N^M1^M\n"),
       {{4, "|1U: label is 208 pixels wide, wider than its 200-pixel face", false}}},
      {"button partly off the screen",
       scene(style3 + "!|1UHH0W00000000<>Door<>N^M1^M\n"),
       {{3, "|1U: button lies partly outside the 640 x 350 screen (x 628-829, y 31-44)", false}}},
      {"button off the screen through the viewport",
       scene("!|v3C00HR9B\n" + style3 + "!|1UDC0W00000000<>Door<>N^M1^M\n"),
       {{4, "|1U: button lies partly outside the 640 x 350 screen (x 599-800, y 31-44)", false}}},
      {"button without a face",
       scene("!|1B00000200LC030F000F080700000F07000000\n!|1U040303030000<><>\n"),
       {{3, "|1U: button has no face (its style gives no size and x1,y1 do not lie past x0,y0)", false}}},
      {"overlapping buttons (by two rows)",
       scene(style3 + "!|1U0E0W00000000<>A<>N^M1^M\n!|1U0E1800000000<>B<>N^M2^M\n"),
       {{4, "|1U: mouse field overlaps the one on line 3", false}}},
      {"a bevel round a face of less than no width",
       scene("!|1B00000000LC0200000F080700000007000000\n!|1U8V0A8U1S0000<><>\n"),
       {{3, "|1U: button has no face (its style gives no size and x1,y1 do not lie past x0,y0)", false}}},
      {"icon button off the screen",
       scene("!|1B00000000W0030F000F080700000F07000000\n!|1UHS0A00000000FACE<><>\n"),
       {{3, "|1U: button lies partly outside the 640 x 350 screen (x 640-640, y 10-10)", false}}},
      {"button over a mouse field",
       scene("!|1M000A0A3C3C0000000^M\n" + style3 + "!|1U0E0W00000000<>A<>N^M1^M\n"),
       {{4, "|1U: mouse field overlaps the one on line 2", false}}},
      {"field not cleared after the end of a scene",
       scene(style3 + "!|1U0E0W00000000<>A<>N^M1^M\n!|#|#|#\n!|1U0E4800000000<>B<>N^M2^M\n"),
       {{5, "|1U: mouse fields of the previous scene were not cleared (|1K or |* after |#)", false}}},
      {"text variable in a label",
       scene(style3 + "!|1U0E0W00000000<>News $DATE$<>N^M1^M\n"),
       {{3, "text variable $DATE$ in a label: RIP terminals show something else in its place", true}}},
      {"text variable in a text",
       scene("!|@0A0AHello $USER_NAME$!\n"),
       {{2, "text variable $USER_NAME$ in a text: RIP terminals show something else in its place", true}}},
      {"RIP data not ended",
       ripLines("!|*|B00000A0A\nsome text\n"),
       {{2, "the RIP data does not end with |# (end of scene)", false}}},
  };
  for (const BadFile& f : files) {
    const auto problems = checkRip(f.bytes);
    EXPECT_EQ(problems, f.expected) << f.what << ":\n" << problemsText(problems);
    // Read a few bytes at a time, as from a pipe: the same problems.
    test::TricklePieces source(f.bytes, 5);
    std::vector<RipProblem> streamed;
    // This overload hands each problem to the callback, which collects them so that their order is
    // compared too. Small pieces can split a command, so the checker has to carry its state from
    // one read to the next.
    checkRip(source, [&](const RipProblem& p) { streamed.push_back(p); });
    EXPECT_EQ(streamed, f.expected) << f.what << " (streamed):\n" << problemsText(streamed);
  }
}

// Constructs of RIP files from other tools and of art that terminals show
// as meant: none is an error, some a warning of what the terminal does.
TEST(RipCheck, ValidConstructsGiveNoError) {
  // In arguments cut short, absent ones read as 0: in |B0000HR, HR is 17 x 36 + 27 = 639 and the
  // fourth is 0. Fields may share an edge: faces starting at rows 32 and 45 take rows 31-44 and
  // 44-57, and the common row 44 is no overlap.
  const std::vector<BadFile> files = {
      {"RIPscrip 2.0 and 2.A commands and a comment",
       ripLines("!|*|d0000|N00|1b0000|1w0000|1p0000|1i0000|!made with another tool|#\n"),
       {{1, "|d: RIPscrip 2.0 command, ignored by 1.54 terminals", true},
        {1, "|N: RIPscrip 2.0 command, ignored by 1.54 terminals", true},
        {1, "|1b: RIPscrip 2.0 command, ignored by 1.54 terminals", true},
        {1, "|1w: RIPscrip 2.0 command, ignored by 1.54 terminals", true},
        {1, "|1p: RIPscrip 2.0 command, ignored by 1.54 terminals", true},
        {1, "|1i: RIPscrip 2.0 command, ignored by 1.54 terminals", true},
        {1, "|!: RIPscrip 2.0 command, ignored by 1.54 terminals", true}}},
      {"buttons of 0, 1 and 2 text blocks",
       scene("!|1B5K0C0201EU010E000F08020004040700005K\n!|1U0E0W00000000\n!|1U0E1W00000000<>Label\n"
             "!|1U0E2W00000000<>Label<>L^M\n"),
       {}},
      {"a bevel round a face of no width, and one of no height",
       scene("!|1B00000000LC0200000F080700000007000000\n!|1U8V0A8V1S0000<><>\n!|1U2S462S460000<><>\n"),
       {}},
      {"icon buttons sized by their icons, with a label",
       scene("!|1B00000000W0030F000F080700000F07000000\n!|1U0A0A00000000FACE<>Home<>H^M\n"
             "!|1U5K0A00000000DOOR.ICN<>Doors<>D^M\n"),
       {}},
      {"neighbours sharing one row, and one column",
       scene("!|1B5K0C0201EU010E000F08020004040700005K\n!|1U0E0W00000000<>A<>N^M1^M\n"
             "!|1U0E1900000000<>B<>N^M2^M\n!|1M008C0A9G0Z0000000^M\n!|1M009G0AAK0Z0000000^M\n"),
       {}},
      {"arguments cut short",
       ripLines("!|*|c4|W0|=0|B0000HR|@0A|P020A0A0B|#\n"),
       {{1, "|c: arguments cut short (2 digits needed, 1 given): terminals read it as 4", true},
        {1, "|W: arguments cut short (2 digits needed, 1 given): terminals read it as 0", true},
        {1, "|=: arguments cut short (8 digits needed, 1 given): terminals read them as 0 0 0", true},
        {1, "|B: arguments cut short (8 digits needed, 6 given): terminals read them as 0 0 639 0", true},
        {1, "|@: arguments cut short (4 digits needed, 2 given): terminals read them as 10 0 and no text", true},
        {1, "|P: arguments cut short (10 digits needed, 8 given): terminals draw the 1 whole point given", true}}},
      {"art with its SAUCE record after Ctrl-Z",
       ripLines("!|*|c0F|C2S2S1O|S010E|F2S2S0F|#\n") + "\x1aSAUCE00Title|junk|1Zzz\r\n",
       {}},
  };
  for (const BadFile& f : files) {
    const auto problems = checkRip(f.bytes);
    EXPECT_EQ(problems, f.expected) << f.what << ":\n" << problemsText(problems);
  }
}

TEST(RipCheck, MoreThan128MouseFieldsInOneSceneIsReportedOnce) {
  // 130 small non-overlapping mouse fields in rows of 26.
  std::string lines = "!|*\n";
  for (int i = 0; i < 130; ++i) {
    // Steps of 24 leave gaps between fields 11 pixels wide, so no overlap is reported. The largest
    // right edge is 25 x 24 + 10 = 610, inside the 640 columns of the screen.
    const int x = (i % 26) * 24, y = (i / 26) * 24;
    // Writes two base-36 digits; v must be 0 to 1295, or the index runs past the digits. 610 is 16
    // x 36 + 34 and gives GY.
    const auto mega = [](int v) {
      const char* d = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
      return std::string{d[v / 36], d[v % 36]};
    };
    // Each line is 24 characters long with its "\n"; the substr below relies on that.
    lines += "!|1M00" + mega(x) + mega(y) + mega(x + 10) + mega(y + 10) + "0000000^M\n";
  }
  const auto problems = checkRip(ripLines(lines + "!|#\n"));
  // ASSERT, since problems[0] needs an element.
  ASSERT_EQ(problems.size(), 1u) << problemsText(problems);
  EXPECT_EQ(problems[0], (RipProblem{130, "|1M: more than 128 mouse fields in one scene", false}));
  // Cleared between scenes, 100 of them twice over are fine.
  const std::string hundred = lines.substr(4, 100 * 24);
  // The second hundred lies on the same spots as the first, so without the |1K between them it
  // would overlap as well as pass 128.
  EXPECT_TRUE(checkRip(ripLines("!|*\n" + hundred + "!|1K\n" + hundred + "!|#\n")).empty());
}

// The rule that data must end with |# applies once there is RIP data, so plain text passes without
// it. The last file breaks a line in the middle of the |1B arguments, which must join up again.
TEST(RipCheck, TextWithoutRipDataAndEscapedTextsHaveNoProblems) {
  EXPECT_TRUE(checkRip("plain text\r\nno RIP here\r\n").empty());
  // The text ends in an escaped backslash, so the line end after it is no continuation and the |#
  // on the next line still ends the scene.
  EXPECT_TRUE(checkRip(ripLines("!|*|@0000price \\$5\\! A\\|B C:\\\\\n!|#\n")).empty());
  // A continued command split across lines is one command.
  EXPECT_TRUE(
      checkRip(ripLines("!|*|1B5K0C0201EU010E00\\\n0F08020004040700005K|1U0E0W00000000<>A<>N^M1^M\n!|#\n")).empty());
}

}  // namespace
}  // namespace talvor
