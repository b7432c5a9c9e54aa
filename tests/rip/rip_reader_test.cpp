/*
 * Checks the way from RIP bytes to usable values in layers. A reader's next() is called until it
 * gives false and cuts the input into text runs and commands, with a line number on each. The
 * command's name is then looked up in a table, and the entry found tells the parser how wide each
 * numeric field is. What follows the numbers stays raw until it is unescaped or split into a
 * button's parts. The later reader tests feed the same bytes from memory and from a source, and
 * expect equal results.
 */
#include "rip/rip_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "rip/trickle_pieces.h"

namespace talvor {
namespace {

// An owned copy of what the reader reports, so a list of them can outlive the reader. It leaves
// out the cut flag, so tests of cutting have to look at RipItem itself.
struct Item {
  RipItemKind kind;
  std::size_t line;
  std::string name;
  std::string bytes;
  bool operator==(const Item&) const = default;
};

// GoogleTest prints failed comparisons with this. The brackets make an empty name or a trailing
// blank visible; control bytes go out as they are.
std::ostream& operator<<(std::ostream& os, const Item& i) {
  return os << (i.kind == RipItemKind::Command ? "cmd " : "text ") << i.line << " [" << i.name << "] [" << i.bytes
            << "]";
}

// The problems are assigned, not appended: a vector passed to several calls holds only those of
// the latest one.
std::vector<Item> readAll(std::string_view bytes, std::vector<RipReadProblem>* problems = nullptr) {
  RipReader reader(bytes);
  std::vector<Item> items;
  RipItem item;
  while (reader.next(item)) items.push_back({item.kind, item.line, std::string(item.name), std::string(item.bytes)});
  if (problems) *problems = reader.problems();
  return items;
}

Item cmd(std::size_t line, std::string name, std::string args) {
  return {RipItemKind::Command, line, std::move(name), std::move(args)};
}
// The empty name is compared too, so a text item that still carried the name of the command before
// it would fail.
Item text(std::size_t line, std::string bytes) { return {RipItemKind::Text, line, "", std::move(bytes)}; }

TEST(RipReader, SplitsRipLinesIntoCommandsAndTheRestIntoText) {
  // A text run may span several lines and keeps their line ends; its number is the line it starts
  // on. The CR LF that closes a RIP line belongs to no item, which is why "hello" starts without
  // one.
  const std::vector<Item> expected = {
      text(1, "\x1b[30m\r\n@POFF@\r\n"), cmd(3, "1K", ""),     cmd(3, "*", ""),
      cmd(3, "w", "0010271610"),         text(4, "hello\r\n"), cmd(5, "1U", "0E0W00000000<>Door<>N^M7^M"),
  };
  EXPECT_EQ(readAll("\x1b[30m\r\n@POFF@\r\n!|1K|*|w0010271610\r\nhello\r\n!|1U0E0W00000000<>Door<>N^M7^M\r\n"),
            expected);
}

TEST(RipReader, RipDataStartsOnlyAtALineStartOrAfterCtrlAOrCtrlB) {
  // "!|" in the middle of a line and "!" without "|" are text.
  EXPECT_EQ(readAll("say !|c0F\r\n!c0F\r\n"), (std::vector<Item>{text(1, "say !|c0F\r\n!c0F\r\n")}));
  EXPECT_EQ(readAll("abc\x01|c0F|X0101\r\nz"),
            (std::vector<Item>{text(1, "abc"), cmd(1, "c", "0F"), cmd(1, "X", "0101"), text(2, "z")}));
  EXPECT_EQ(readAll("\x02|#"), (std::vector<Item>{cmd(1, "#", "")}));
}

TEST(RipReader, LineNumbersCountCrLfLfAndLoneCr) {
  EXPECT_EQ(readAll("a\nb\r\n!|c01\rc\r\r\n!|#"),
            (std::vector<Item>{text(1, "a\nb\r\n"), cmd(3, "c", "01"), text(4, "c\r\r\n"), cmd(6, "#", "")}));
}

TEST(RipReader, EscapedBarsAndBackslashesStayInsideTheCommand) {
  // The reader only finds the bounds and leaves the backslashes in. In "b\\|c01" the two
  // backslashes are a pair of their own, so the bar after them is a real separator.
  EXPECT_EQ(readAll("!|@0000a\\|b\\\\|c01\r\n"), (std::vector<Item>{cmd(1, "@", "0000a\\|b\\\\"), cmd(1, "c", "01")}));
  // An unescaped bar cuts the text and starts a command of its own.
  EXPECT_EQ(readAll("!|1U0E0W00000000<>A|B<>N^M\r\n"),
            (std::vector<Item>{cmd(1, "1U", "0E0W00000000<>A"), cmd(1, "B", "<>N^M")}));
}

TEST(RipReader, LineContinuationJoinsTheCommandWithTheNextLine) {
  EXPECT_EQ(readAll("!|L0000\\\r\n0A0A|c01\r\nx"),
            (std::vector<Item>{cmd(1, "L", "00000A0A"), cmd(2, "c", "01"), text(3, "x")}));
  // The protocol's own example: "\\" then "\" before the line end.
  const auto items = readAll("!|@2233this is a text line with a literal \\\\\\\r\nused in the message\r\n");
  ASSERT_EQ(items.size(), 1u);
  // The first four bytes, "2233", are the position, not text.
  EXPECT_EQ(ripUnescape(items[0].bytes.substr(4)), "this is a text line with a literal \\used in the message");
  // Over three lines, LF only.
  EXPECT_EQ(readAll("!|1U00\\\n00\\\n00000000<><>\n"), (std::vector<Item>{cmd(1, "1U", "000000000000<><>")}));
}

TEST(RipReader, ContinuationOrEscapeThatEndsTheFileIsAProblem) {
  std::vector<RipReadProblem> problems;
  readAll("!|c01\r\n!|@0000abc\\\r\n", &problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].fault, RipReadFault::ContinuationAtEnd);
  EXPECT_EQ(problems[0].line, 2u);
  readAll("!|c01\r\n!|@0000abc\\", &problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].fault, RipReadFault::EscapeAtEnd);
  EXPECT_EQ(problems[0].line, 2u);
  // An even number of backslashes ends the line here, so the last one is already used up by its
  // pair and nothing is continued.
  readAll("!|@0000abc\\\\\r\n", &problems);
  EXPECT_TRUE(problems.empty());
}

TEST(RipReader, NamesCarryTheLevelDigits) {
  // The literals are split after "\x1b" because a hex escape takes in every hex digit that
  // follows. The last bar has nothing behind it and still gives a command, one with an empty name.
  EXPECT_EQ(readAll("!|1B00|15L|1\x1b"
                    "0000$DATE$|9\x1b"
                    "00010000<>|\r\n"),
            (std::vector<Item>{cmd(1, "1B", "00"), cmd(1, "15L", ""), cmd(1, "1\x1b", "0000$DATE$"),
                               cmd(1, "9\x1b", "00010000<>"), cmd(1, "", "")}));
}

TEST(RipCommands, TableKnowsEveryCommandOfTheMenusAndNoOthers) {
  for (const char* name : {"w", "v", "*", "c", "S", "B", "R", "L", "=", "@", "Y", "#", "1K", "1B", "1U", "1M"})
    EXPECT_NE(findRipCommand(name), nullptr) << name;
  // The level is part of the key: "L" is known but "1L" is not, "1U" but not "2U". Digits without
  // a letter find nothing either.
  for (const char* name : {"G", "1L", "15L", "0", "", "1", "2U", "j"}) EXPECT_EQ(findRipCommand(name), nullptr) << name;
  EXPECT_EQ(findRipCommand("1B")->symbol, "RIP_BUTTON_STYLE");
}

TEST(RipCommands, ArgumentsAreMegaNumsOfTheirWidths) {
  const RipArgs style = parseRipArgs(*findRipCommand("1B"), "5K0C0201EU010E000F08020004040700005K");
  ASSERT_EQ(style.status, RipArgs::Status::Ok);
  // Digits are base 36: "5K" is 5 * 36 + 20 = 200. The fourth field is four digits wide, "01EU" =
  // 1296 + 14 * 36 + 30 = 1830, and the last is six.
  EXPECT_EQ(style.numbers, (std::vector<int>{200, 12, 2, 1830, 1, 14, 0, 15, 8, 2, 0, 4, 4, 7, 200}));

  const RipArgs button = parseRipArgs(*findRipCommand("1U"), "B40A00002600<>Next Page<>Y^M");
  ASSERT_EQ(button.status, RipArgs::Status::Ok);
  // Five fields of two digits, then two of a single digit: "26" is 2 * 36 + 6 = 78, and the
  // closing "00" is two zeros.
  EXPECT_EQ(button.numbers, (std::vector<int>{400, 10, 0, 0, 78, 0, 0}));
  EXPECT_EQ(button.text, "<>Next Page<>Y^M");

  const RipArgs shortBar = parseRipArgs(*findRipCommand("B"), "0000HR");
  EXPECT_EQ(shortBar.status, RipArgs::Status::CutShort);
  EXPECT_EQ(shortBar.needed, 8u);
  EXPECT_EQ(shortBar.given, 6u);

  const RipArgs badBar = parseRipArgs(*findRipCommand("B"), "<>N^M1^M");
  EXPECT_EQ(badBar.status, RipArgs::Status::NotMegaNum);
  EXPECT_EQ(badBar.badArg, 1u);
  // Lower-case letters are not digits.
  EXPECT_EQ(parseRipArgs(*findRipCommand("c"), "0f").status, RipArgs::Status::NotMegaNum);

  const RipArgs line = parseRipArgs(*findRipCommand("l"), "030101050909050Z");
  ASSERT_EQ(line.status, RipArgs::Status::Ok);
  // The first number counts the points: 3 points take 2 + 3 * 4 = 14 digits. The "0Z" beyond them
  // is ignored.
  EXPECT_EQ(line.numbers, (std::vector<int>{3, 1, 1, 5, 9, 9, 5}));
  const RipArgs cutPolygon = parseRipArgs(*findRipCommand("P"), "03010105");
  EXPECT_EQ(cutPolygon.status, RipArgs::Status::CutShort);
  EXPECT_EQ(cutPolygon.needed, 14u);
}

// Six- and eight-digit fields reach past an int: they are kept at its
// highest instead of overflowing.
TEST(RipCommands, WideFieldsStopAtTheHighestInt) {
  // The 30 zeros fill the fields before the last one. "ZZZZZZ" is 36^6 - 1 = 2176782335, above the
  // 2147483647 of a 32-bit int.
  const RipArgs style = parseRipArgs(*findRipCommand("1B"), std::string(30, '0') + "ZZZZZZ");
  ASSERT_EQ(style.status, RipArgs::Status::Ok);
  EXPECT_EQ(style.numbers.back(), std::numeric_limits<int>::max());
  int n[2] = {};
  std::size_t given = 0;
  ASSERT_EQ(parseFixedArgs(*findRipCommand("1R"), "ZZZZZZZZscene.rip", n, given), RipArgs::Status::Ok);
  EXPECT_EQ(n[0], std::numeric_limits<int>::max());
  // Counts the digits alone, not the file name after them.
  EXPECT_EQ(given, 8u);
  // The widest value an int holds stays exact: 0ZZZZZ is 36^5 - 1.
  const RipArgs exact = parseRipArgs(*findRipCommand("1B"), std::string(30, '0') + "0ZZZZZ");
  EXPECT_EQ(exact.numbers.back(), 60466175);
}

TEST(RipText, UnescapeTakesTheBackslashesOut) {
  EXPECT_EQ(ripUnescape("Fish & Chips\\! A\\|B"), "Fish & Chips! A|B");
  EXPECT_EQ(ripUnescape("C:\\\\PCB"), "C:\\PCB");
  EXPECT_EQ(ripUnescape("plain"), "plain");
}

TEST(RipText, ButtonTextSplitsAtEachSeparator) {
  const ButtonText nav = splitButtonText("<>Next Page<>Y^M");
  EXPECT_EQ(nav.separators, 2u);
  EXPECT_EQ(nav.icon, "");
  EXPECT_EQ(nav.label, "Next Page");
  EXPECT_EQ(nav.hostCommand, "Y^M");
  const ButtonText quoted = splitButtonText("<>C:\\\\PCB < > x<>N^M3^M");
  // The label comes back unescaped, and "< >" with a blank inside is no separator.
  EXPECT_EQ(quoted.label, "C:\\PCB < > x");
  EXPECT_EQ(quoted.separators, 2u);
  EXPECT_EQ(splitButtonText("<><>").separators, 2u);
  EXPECT_EQ(splitButtonText("<>Doors").separators, 1u);
  const ButtonText extra = splitButtonText("icon<>a<>b<>c");
  EXPECT_EQ(extra.separators, 3u);
  EXPECT_EQ(extra.icon, "icon");
  // Only the first two separators split; a third is counted but stays in the host command.
  EXPECT_EQ(extra.hostCommand, "b<>c");
}

// ---------------------------------------------------------------- streamed

// What a reader gives, with the runs of text between two commands joined:
// a streamed reader may hand one run on in pieces.
struct Reading {
  std::vector<Item> items;
  std::vector<std::pair<std::size_t, RipReadFault>> problems;
  std::size_t lines = 0;
  bool operator==(const Reading&) const = default;
};

// Joined text keeps the line of its first piece, so where the pieces were cut does not show in the
// result. The line is asked for after the last item and is thus the one where reading stopped.
Reading readJoined(RipReader& reader) {
  Reading r;
  RipItem item;
  while (reader.next(item)) {
    if (item.kind == RipItemKind::Text && !r.items.empty() && r.items.back().kind == RipItemKind::Text)
      r.items.back().bytes += item.bytes;
    else
      r.items.push_back({item.kind, item.line, std::string(item.name), std::string(item.bytes)});
  }
  for (const RipReadProblem& p : reader.problems()) r.problems.emplace_back(p.line, p.fault);
  r.lines = reader.line();
  return r;
}

TEST(RipReader, StreamedReadsTheSameItemsAsInMemory) {
  // Full of bytes that mean something only together with the next one, which may come in a later
  // piece: CR before LF, "!" before "|", a backslash before what it escapes.
  const std::string cases[] = {
      "!|*|w0000271610|c0F\r\n!|1U0A0A1010<>Label\\|x<>N^M|#\r\n",
      "text\r\n!|c01\r\nmore\rtext\n!|L00001010\n\x01|c02 after SOH\x02|c03\r\n",
      "!|1U0A0A1010<>a long \\\r\nlabel on \\\n three lines<>N|#\r\n",
      "!|@0A0Aescape at the end\\",
      "!|@0A0Acontinued at the end\\\r\n",
      "plain\r\n\r\n\r!\r\n!x|not rip\r\n!",
      "\x1b[31mred\x1b[0m\r\n!|e|H\r\n",
      "!|*|c0F|C2S2S1O|#\r\n\x1aSAUCE00 art|B0000HR9B\r\nmore\r\n",
      "",
  };
  for (const std::string& bytes : cases) {
    RipReader inMemory(bytes);
    test::TricklePieces source(std::string(bytes), 7);
    RipReader streamed(source);
    EXPECT_EQ(readJoined(streamed), readJoined(inMemory)) << bytes;
  }
}

TEST(RipReader, NothingAfterCtrlZIsRead) {
  // The DOS end of file; RIP art keeps its SAUCE record after it.
  const std::string bytes = "!|c0F|#\r\ntext\x1a|B0000HR9B\r\n!|c01\r\n";
  test::TricklePieces source(std::string(bytes), 7);
  RipReader streamed(source);
  RipReader inMemory(bytes);
  for (RipReader* reader : {&streamed, &inMemory}) {
    const Reading r = readJoined(*reader);
    ASSERT_EQ(r.items.size(), 3u);
    EXPECT_EQ(r.items[2].bytes, "text");
    // The line ends behind Ctrl-Z are not counted either.
    EXPECT_EQ(r.lines, 2u);
  }
}

// A command longer than any a reader holds is cut in its middle, and what
// follows it is read as ever; in memory nothing is cut.
TEST(RipReader, StreamedCommandsPastTheLongestAreCut) {
  const std::string bytes =
      "!|@0000" + std::string(5 * kRipLongestCommand, 'x') + "end|c0F\r\n" + std::string(3 * kRipReadChunk, 't');
  // All of it as one piece: the reader still takes a chunk at a time.
  MemorySource source(bytes);
  RipReader reader(source);
  RipItem item;
  ASSERT_TRUE(reader.next(item));
  EXPECT_EQ(item.name, "@");
  EXPECT_TRUE(item.cut);
  // The limit is not exact: up to two chunks more may be held.
  EXPECT_LE(item.bytes.size(), kRipLongestCommand + 2 * kRipReadChunk);
  // The start, with the numbers, and the end both survive the cut.
  EXPECT_EQ(item.bytes.substr(0, 6), "0000xx");
  EXPECT_EQ(item.bytes.substr(item.bytes.size() - 3), "end");
  ASSERT_TRUE(reader.next(item));
  EXPECT_EQ(item.name, "c");
  EXPECT_EQ(item.bytes, "0F");
  // The same item is filled again, so the flag must be cleared for a command that fits.
  EXPECT_FALSE(item.cut);
  std::size_t text = 0;
  while (reader.next(item)) {
    EXPECT_LE(item.bytes.size(), kRipReadChunk);
    text += item.bytes.size();
  }
  // Long text is handed on in pieces instead of being cut, so their sizes add up to the whole run.
  EXPECT_EQ(text, 3 * kRipReadChunk);

  RipReader inMemory(bytes);
  ASSERT_TRUE(inMemory.next(item));
  EXPECT_FALSE(item.cut);
  // Four digits, the run of "x" and "end".
  EXPECT_EQ(item.bytes.size(), 4 + 5 * kRipLongestCommand + 3);
}

}  // namespace
}  // namespace talvor
