/*
 * Tests the steps that turn a list of entries into a RIP menu: escaping, splitting an entry into
 * label and number, button texts, page counts and titles, and the written pages. It also tests the
 * names given to the output files. The helpers door, conference, directory and bulletin lay out
 * entries in fixed columns, because itemText finds its fields by column. Most tests are tables of
 * input and expected result run through expectTable. The writer tests search the bytes in a
 * StringSink or compare two of them.
 */
#include "rip/rip_menu.h"

#include <gtest/gtest.h>

#include "base/entry_list.h"
#include "base/entry_order.h"
#include "base/text_helpers.h"
#include "rip/rip_text.h"
#include "support/table.h"

namespace talvor {
namespace {

// Entries as the item list holds them.
std::string door(const std::string& name, const std::string& description, const std::string& number) {
  // The description starts at column 10 and the number at column 33, after a blank in column 32.
  return padTo(name, 9) + padTo(description, 22) + " " + number;
}
// The name fills columns 1 to 22 and the number starts at column 24.
std::string conference(const std::string& name, const std::string& number) { return padTo(name, 22) + " " + number; }
std::string directory(const std::string& name, const std::string& number) { return padTo(name, 36) + " " + number; }
// Without a description the entry is the bare name, with no padding, so it ends before column 10.
// There is no number field: the place in the list serves as the number.
std::string bulletin(const std::string& name, const std::string& description) {
  return description.empty() ? name : padTo(name, 9) + description;
}

// Dereferences the result unchecked, so fileType must be a known kind, 1 to 5 in these tests.
const KindInfo& kind(int fileType) { return *kindInfo(fileType); }

// appendButtonText adds to the string it is given; starting from an empty one leaves the button
// text alone to compare.
std::string buttonOf(int fileType, const std::string& entry, std::size_t position) {
  std::string out;
  appendButtonText(out, kind(fileType), entry, position);
  return out;
}

TEST(RipText, EscapesWhatRipscripTreatsSpecially) {
  // A lone < or > stays; the pair is broken by a blank because <> separates the parts of a button
  // text, so <<>> becomes << >>. Tab and ESC each turn into one blank. ^M passes unchanged.
  const test::Case<std::string, std::string> table[] = {
      {"", ""},
      {"Card Games", "Card Games"},
      {"Trade|Wars", "Trade\\|Wars"},
      {"Wow!", "Wow\\!"},
      {"C:\\DOORS\\", "C:\\\\DOORS\\\\"},  // a backslash at the end must not continue the line
      {"a<>b", "a< >b"},
      {"<><>", "< >< >"},
      {"<<>>", "<< >>"},
      {"< and >", "< and >"},
      {"tab\there", "tab here"},
      {"\x1b[31m", " [31m"},
      {"\x7f\x82\xfe", "\x7f\x82\xfe"},  // PC characters stay
      {"^M", "^M"},
      {"|1K", "\\|1K"},
  };
  test::expectTable(table, [](const std::string& in) { return ripText(in); });
}

TEST(ItemText, LabelAndSelectionNumberByKind) {
  // In: kind, entry, place in the list. Out: label, selection number.
  using Row = test::Case<std::tuple<int, std::string, std::size_t>, std::tuple<std::string, std::string>>;
  // Kinds 1 to 3 take the number from the entry, so the door at place 3 still gives 7; kinds 4 and
  // 5 use the place. Blanks at the end of a label go, those in front stay. In the long conference
  // number, 1 stands in column 24, so 8 and 9 fall in columns 31 and 32 and join the label after
  // 24 blanks.
  const Row table[] = {
      {{1, door("CARDS", "Card Games", "7"), 3}, {"Card Games", "7"}},
      {{1, door("CARDS", "", "7"), 1}, {"", "7"}},  // no description: an empty button
      {{1, door("LONGDOOR", "Exactly twenty-two ch.", "123"), 1}, {"Exactly twenty-two ch.", "123"}},
      {{1, "CARDS", 1}, {"", ""}},  // shorter than column 10
      {{1, door("  CARDS", "  Card Games  ", "7") + "   ", 1}, {"  Card Games", "7"}},
      {{2, conference("Main Board", "0"), 1}, {"Main Board", "0"}},
      {{2, conference("", "5"), 1}, {"", "5"}},
      // A number typed without its blank: its first character is not read.
      {{2, padTo("Sysops", 22) + "9", 1}, {"Sysops", ""}},
      {{2, padTo("Sysops", 22) + "91", 1}, {"Sysops", "1"}},
      // Columns 23-30 never reach the label; a longer number field does.
      {{2, conference("Sysops", "123456789"), 1}, {"Sysops" + std::string(24, ' ') + "89", "123456789"}},
      {{3, directory("General Uploads", "12"), 1}, {"General Uploads", "12"}},
      {{3, directory("A directory text of 36 characters..", "3"), 1}, {"A directory text of 36 characters..", "3"}},
      {{4, bulletin("NEWS", "Latest News"), 5}, {"Latest News", "5"}},
      {{4, bulletin("NEWS", ""), 2}, {"", "2"}},
      {{4, bulletin("NEWS", "A description far longer than any field of the doors or directories"), 17},
       {"A description far longer than any field of the doors or directories", "17"}},
      {{5, bulletin("NEWUSER", "New User Questions  "), 1}, {"New User Questions", "1"}},
      {{5, "NEWUSER  ", 1}, {"", "1"}},
  };
  test::expectTable(table, [](int fileType, const std::string& entry, std::size_t position) {
    const ItemText item = itemText(kind(fileType), entry, position);
    return std::tuple{item.label, item.selectionNumber};
  });
}

TEST(ItemText, ButtonTexts) {
  EXPECT_EQ(buttonOf(1, door("CARDS", "Card Games", "7"), 1), "<>Card Games<>N^M7^M");
  // itemText still gives the number 7 here, but a button without a label gets no host command
  // either.
  EXPECT_EQ(buttonOf(1, door("CARDS", "", "7"), 1), "<><>");
  // The number is escaped like the label, since a bare bar in it would start a new command.
  EXPECT_EQ(buttonOf(2, padTo("Trade|Wars <> More!", 22) + " 1|2", 1), "<>Trade\\|Wars < > More\\!<>N^M1\\|2^M");
  // Unless doubled, the backslash at the end of the label would escape the < of the separator
  // after it.
  EXPECT_EQ(buttonOf(4, bulletin("NEWS", "Files\\"), 3), "<>Files\\\\<>N^M3^M");
  // The same label and number as itemText gives, made safe.
  EXPECT_EQ(buttonOf(2, conference("Sysops", "123456789"), 1),
            "<>Sysops" + std::string(24, ' ') + "89<>N^M123456789^M");
}

TEST(DescriptionCheck, NeedsOneEntryWithALabel) {
  // One label anywhere in the list is enough, and numbers do not count. A description of blanks is
  // trimmed to nothing, so it counts as none.
  const test::Case<std::tuple<int, std::vector<std::string>>, bool> table[] = {
      {{1, {}}, false},
      // Every door carries its number, but none has a description.
      {{1, {door("CARDS", "", "1"), door("CHESS", "", "2")}}, false},
      {{1, {door("CARDS", "", "1"), door("CHESS", "Chess", "2")}}, true},
      {{2, {conference("Main Board", "0")}}, true},
      {{2, {conference("", "0")}}, false},
      {{3, {directory("", "1"), directory("Uploads", "2")}}, true},
      {{4, {"NEWS", "RULES"}}, false},
      {{4, {"NEWS", bulletin("RULES", "Rules")}}, true},
      {{5, {bulletin("NEWUSER", "   ")}}, false},
  };
  test::expectTable(table, [](int fileType, const std::vector<std::string>& entries) {
    EntryList blocks;
    for (const std::string& entry : entries) blocks.add(entry);
    // The overloads for EntryList and for a vector of strings must agree; the table then checks
    // the vector's answer.
    EXPECT_EQ(hasDescriptions(kind(fileType), blocks), hasDescriptions(kind(fileType), entries));
    return hasDescriptions(kind(fileType), entries);
  });
}

TEST(Paging, PageCountsAndTitles) {
  // The kind and the number of entries; the pages.
  const test::Case<std::tuple<int, std::size_t>, std::size_t> table[] = {
      {{1, 0}, 0},  {{1, 1}, 1},  {{1, 47}, 1}, {{1, 48}, 1}, {{1, 49}, 2}, {{2, 96}, 2},       {{2, 97}, 3},
      {{3, 32}, 1}, {{3, 33}, 2}, {{4, 16}, 1}, {{4, 17}, 2}, {{5, 33}, 3}, {{2, 65535}, 1366},
  };
  test::expectTable(table, [](int fileType, std::size_t entries) { return pageCount(kind(fileType), entries); });

  EXPECT_EQ(pageTitle("Sample BBS", kind(1), 2, 3), "Sample BBS Doors Menu 2-3");
  EXPECT_EQ(pageTitle("Sample BBS", kind(2), 10, 12), "Sample BBS Conferences 10-12");
  EXPECT_EQ(pageTitle("Sample BBS", kind(3), 1, 1), "Sample BBS File Directories 1-1");
  EXPECT_EQ(pageTitle("Sample BBS", kind(4), 1, 2), "Sample BBS Bulletins Menu 1-2");
  // The text after the name brings its own leading blank, which stays when the name is empty.
  EXPECT_EQ(pageTitle("", kind(5), 1, 1), " Questionaire Menu 1-1");
}

TEST(Paging, ATitleLongerThanItsButtonCutsTheBbsName) {
  struct Row {
    const char* bbs;
    int fileType;
    std::size_t page, pages;
    const char* title;
  };
  // What gives way is the name, while the menu's text and page numbers stay whole. For "
  // Conferences 1000-1000", 22 characters, a name of 21 makes 43 and is kept in full.
  const Row table[] = {
      // 21 + " File Directories 100-100" (25) would be 46: the name keeps 20.
      {"ABCDEFGHIJKLMNOPQRSTU", 3, 100, 100, "ABCDEFGHIJKLMNOPQRST File Directories 100-100"},
      {"ABCDEFGHIJKLMNOPQRSTU", 3, 100, 101, "ABCDEFGHIJKLMNOPQRST File Directories 100-101"},
      // 45 exactly, 44 and 42: nothing is cut.
      {"ABCDEFGHIJKLMNOPQRST", 3, 100, 100, "ABCDEFGHIJKLMNOPQRST File Directories 100-100"},
      {"ABCDEFGHIJKLMNOPQRSTU", 3, 99, 99, "ABCDEFGHIJKLMNOPQRSTU File Directories 99-99"},
      {"ABCDEFGHIJKLMNOPQRSTU", 3, 1, 1, "ABCDEFGHIJKLMNOPQRSTU File Directories 1-1"},
      // The cut leaves a blank at the end of the name: it goes too.
      {"Night Owl BBS Towns X", 3, 100, 100, "Night Owl BBS Towns File Directories 100-100"},
      // " Questionaire Menu 1000-1000" is 28: 17 are left for the name.
      {"ABCDEFGHIJKLMNOPQRSTU", 5, 1000, 1000, "ABCDEFGHIJKLMNOPQ Questionaire Menu 1000-1000"},
      {"ABCDEFGHIJKLMNOPQRSTU", 2, 1000, 1000, "ABCDEFGHIJKLMNOPQRSTU Conferences 1000-1000"},
      {"", 3, 100, 100, " File Directories 100-100"},
  };
  for (const Row& r : table) {
    const std::string title = pageTitle(r.bbs, kind(r.fileType), r.page, r.pages);
    EXPECT_EQ(title, r.title) << r.bbs << " " << r.page;
    // Checked apart from the exact text, so a row whose expected title is itself too long also
    // fails.
    EXPECT_LE(title.size(), kTitleLength);
  }
}

TEST(Paging, OneCallPerEntryAndOnePagePerFortyEight) {
  std::vector<std::string> entries;
  // 97 entries fill two pages of 48 and leave one entry for a third.
  for (int i = 1; i <= 97; ++i) entries.push_back(conference("Conference", std::to_string(i)));
  int calls = 0;
  StringSink sink;
  // The callback runs once for each entry, not once a page; the empty braces take the default
  // colours.
  writeMenuPages(sink, kind(2), {}, "BBS", entries, [&calls] { ++calls; });
  EXPECT_EQ(calls, 97);
  const std::string& bytes = sink.bytes();
  std::size_t pages = 0, nextButtons = 0;
  // ++p steps past the start of the match, or find would return the same one again without end.
  for (std::size_t p = 0; (p = bytes.find("@MORE@", p)) != std::string::npos; ++p) ++pages;
  for (std::size_t p = 0; (p = bytes.find("<>Next Page<>", p)) != std::string::npos; ++p) ++nextButtons;
  EXPECT_EQ(pages, 3u);
  // The last page has no page after it, so three pages have two of these buttons.
  EXPECT_EQ(nextButtons, 2u);
  EXPECT_NE(bytes.find("<>BBS Conferences 3-3<>"), std::string::npos);
  EXPECT_EQ(bytes.find("!|1K|1K|*|#|#|#"), std::string::npos);  // the caller ends the file
}

TEST(Paging, EntriesInBlocksGiveTheBytesOfStrings) {
  // In the order of adding, and in an order set on the blocks (a sorted
  // kind's), with labels that need escapes and entries with none.
  for (const int fileType : {1, 2, 3, 4, 5}) {
    std::vector<std::string> entries;
    // Counting down makes the order of adding differ from that of the numbers. 130 entries fill
    // more than one page for each kind: 3 pages of 48, 5 of 32 or 9 of 16. The conference layout
    // serves for the other kinds too, as the two outputs are compared just with each other.
    for (int i = 130; i > 0; --i)
      entries.push_back(conference(i % 5 == 0 ? "" : "Net|Talk!" + std::to_string(i), std::to_string(i)));
    EntryList blocks;
    for (const std::string& entry : entries) blocks.add(entry);
    // Both lists must be sorted by the same rule, or their bytes would differ for a reason that
    // has nothing to do with the blocks.
    if (fileType == 1) {
      sortAsAdded(entries);
      sortAsAdded(blocks);
    }
    StringSink fromStrings, fromBlocks;
    writeRipMenu(fromStrings, kind(fileType), {1, 2}, "BBS", entries, {});
    writeRipMenu(fromBlocks, kind(fileType), {1, 2}, "BBS", blocks, {});
    EXPECT_EQ(fromBlocks.bytes(), fromStrings.bytes()) << fileType;
  }
}

TEST(OutputName, DropsOnlyTheExtensionOfTheLastComponent) {
  // Dots count just after the last / or \, and one that starts the name begins no extension, so
  // .menu stays. Blanks go from the end but not from the front. After a final R, in either case,
  // one to three letters or digits stay, except RIP itself: SPAN is too long and S-A has a hyphen.
  // MENU.TAR.GZ still loses GZ, although what is left ends in R.
  const test::Case<std::string, std::string> table[] = {
      {"DoorsR", "DoorsR"},
      {"DOORSR.RIP", "DOORSR"},
      {"DOORSR.RIP   ", "DOORSR"},
      {"DOORSR   ", "DOORSR"},
      {"  DOORSR", "  DOORSR"},
      {"menus.d/DOORSR", "menus.d/DOORSR"},
      {"menus.d/DOORSR.RIP", "menus.d/DOORSR"},
      {"./DOORSR", "./DOORSR"},
      {"../menus/DOORSR.RIP", "../menus/DOORSR"},
      {"/srv/pcb.1/MENUR", "/srv/pcb.1/MENUR"},
      {"C:\\PCB.1\\MENUR", "C:\\PCB.1\\MENUR"},
      {"MENU.TAR.GZ", "MENU.TAR"},
      {"DOORSR.", "DOORSR"},
      {".menu", ".menu"},
      {"menus/.menu", "menus/.menu"},
      {"menus/..", "menus/.."},
      {"   ", ""},
      {"", ""},
      // A language extension after the final R stays: PCBoard's DOORSR.SPA.
      {"DoorsR.SPA", "DoorsR.SPA"},
      {"doors20r.sp1  ", "doors20r.sp1"},
      {"menus/BltR.F", "menus/BltR.F"},
      {"DoorsR.rip", "DoorsR"},
      {"DoorsR.SPAN", "DoorsR"},
      {"Doors.SPA", "Doors"},
      {"DoorsR.S-A", "DoorsR"},
  };
  test::expectTable(table, [](const std::string& answer) { return ripOutputName(answer); });
}

TEST(OutputName, ThePlainMenuKeepsAnyLanguageExtension) {
  // No final R is needed here: .SPA, .txt and .1 stay after any of these names, while the four
  // letters of .text go. RIP is dropped here as well, so a plain menu does not take the extension
  // of a RIP file.
  const test::Case<std::string, std::string> table[] = {
      {"Doors", "Doors"},
      {"Doors.SPA", "Doors.SPA"},
      {"news.txt ", "news.txt"},
      {"news.text", "news"},
      {"Doors.RIP", "Doors"},
      {"menus.d/Doors", "menus.d/Doors"},
      {"menus.d/Doors.1", "menus.d/Doors.1"},
      {".SPA", ".SPA"},
  };
  test::expectTable(table, [](const std::string& answer) { return textMenuOutputName(answer); });
}

}  // namespace
}  // namespace talvor
