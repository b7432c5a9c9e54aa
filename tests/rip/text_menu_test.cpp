// The ANSI and plain text menus, whole files byte for byte: one short and
// one multi-page list of each page layout, and the items of every page
// against the RIP menu's pages.
#include "rip/text_menu.h"

#include <gtest/gtest.h>

#include <map>

#include "base/text_helpers.h"
#include "rip/rip_fixture.h"

namespace talvor {
namespace {

// Erase and cursor home are kept together as one seven-byte string, because asPcbCodes turns the
// pair into a single form feed.
const std::string kClear = "\x1b[2J\x1b[H";
const std::string kReset = "\x1b[0m";
// ANSI and PC colours count differently: 34 is PC colour 1 and the bold 1 adds 8, which gives 9,
// while 47 is 7 in both.
const std::string kTitleColour = "\x1b[0;1;34;47m";  // the title style: 9 on 7, whatever the schemes

std::string rule(std::size_t width) { return std::string(width, '\xC4'); }
std::string blanks(std::size_t n) { return std::string(n, ' '); }

struct Menus {
  std::string ansi;
  std::string plain;
};

// Writes both files in a single call, so a test compares two forms of the same run. The kind must
// be one that kindInfo knows, as its result is dereferenced unchecked.
Menus write(int kind, const std::vector<std::string>& entries, int menuScheme, int itemScheme,
            const std::string& bbsName) {
  StringSink ansi, plain;
  writeTextMenus({&ansi, &plain}, *kindInfo(kind), {menuScheme, itemScheme}, bbsName, entries, {});
  return {ansi.bytes(), plain.bytes()};
}

// Lines joined, each ended by CR LF.
std::string lines(const std::vector<std::string>& list) {
  // CR LF ends each line, the last one too, rather than standing between them; an empty list gives
  // an empty string.
  std::string out;
  for (const std::string& l : list) out += l + "\r\n";
  return out;
}

// ---------------------------------------------------------------------------
// One page of three doors and two blank positions, both files written out
// in full: this fixes the columns the other tests build on.

TEST(TextMenus, ShortThreeColumnListInNormalColours) {
  // A door entry is a name in 9 columns, a description in 22, then a blank and the number. The
  // numbers here are out of step with the places (LORD is second but has 3), so a menu numbered by
  // place would fail.
  const std::vector<std::string> entries = {
      padTo("BLACKJCK", 9) + padTo("Card Games", 22) + " 1",
      padTo("LORD", 9) + padTo("Legend of the Red Drag", 22) + " 3",
      padTo("ONELINER", 9) + padTo("", 22) + " 5",  // no description: an empty button
      padTo("SYSOPDOR", 9) + padTo("Sysop's Door", 22) + " 4",
      padTo("TRADEWAR", 9) + padTo("Trade Wars 2002", 22) + " 12",
  };
  const Menus menus = write(kDoors, entries, 0, 0, "Sample BBS");

  // The widest number has two digits: labels get 25 - 2 - 2 = 21 columns.
  std::vector<std::string> plain = {
      "@POFF@",
      "\fSample BBS Doors Menu 1-1",
      rule(77),
      " 1  Card Games" + blanks(13) + "3  Legend of the Red Dra",
      " 4  Sysop's Door" + blanks(10) + "12  Trade Wars 2002",
  };
  // The grid keeps its 16 rows however short the list is. Two are written above, and the other 14
  // hold only blanks, which the plain file trims to empty lines.
  for (int r = 3; r <= 16; ++r) plain.push_back("");
  plain.push_back("@PON@");  // the last page: no More? prompt
  EXPECT_RIP_EQ(menus.plain, lines(plain));

  const std::string panel = "\x1b[0;1;37;47m";  // Normal menu: 15 on 7
  const std::string item = "\x1b[0;1;33;40m";   // Normal items, three columns: 14 on 0
  // The column between two cells goes back to the panel's colour, so the cell after it has to set
  // the item colour again, even when it is blank.
  const std::string gap = panel + " ";
  const std::string emptyCell = item + blanks(25);
  // Unlike the plain rows, these keep their trailing blanks, since the background colour shows
  // through them. The 25 characters of the title and 52 blanks fill the grid's 77 columns.
  std::vector<std::string> ansi = {
      "@POFF@",
      panel + kClear + kTitleColour + "Sample BBS Doors Menu 1-1" + blanks(52),
      panel + rule(77),
      item + " 1  Card Games" + blanks(11) + gap + item + " 3  Legend of the Red Dra" + gap + emptyCell,
      item + " 4  Sysop's Door" + blanks(9) + gap + item + "12  Trade Wars 2002" + blanks(6) + gap + emptyCell,
  };
  // Rows 3 to 15 only; the sixteenth is added separately because the colour reset stands at its
  // end, before the CR LF.
  for (int r = 3; r <= 15; ++r) ansi.push_back(emptyCell + gap + emptyCell + gap + emptyCell);
  ansi.push_back(emptyCell + gap + emptyCell + gap + emptyCell + kReset);
  ansi.push_back("@PON@");
  EXPECT_RIP_EQ(menus.ansi, lines(ansi));
}

// ---------------------------------------------------------------------------
// The other lists: pages put together from the cells of their rows.

struct Colours {
  std::string panel;
  std::string item;
};

// The grid is the cells plus one separating column between neighbours: 3 x 25 + 2 = 77, 2 x 39 + 1
// = 79, and a single cell of 79 with no separator. Change one width and the others must follow.
struct Layout {
  std::size_t columns;
  std::size_t cellWidth;
  std::size_t gridWidth;
};
constexpr Layout kThree{3, 25, 77};
constexpr Layout kTwo{2, 39, 79};
constexpr Layout kOne{1, 79, 79};

// A page's expected lines from its title and the cells of positions 1 to
// 16 x columns in order ("" for a blank cell).
struct ExpectedPage {
  std::string title;
  // May be shorter than the page: positions past its end are taken as blank, so a last page lists
  // just its leading cells.
  std::vector<std::string> cells;
  bool last;
};

// The cell must not be wider than the width. The subtraction is unsigned, so a longer cell would
// wrap to a huge count and the string constructor would throw.
std::string padCell(const std::string& cell, std::size_t width) { return cell + blanks(width - cell.size()); }

// Builds the plain file: a form feed starts the title line, the title is not padded, and no colour
// appears. The expected cells must already be cut and have their numbers aligned, because nothing
// here does that.
std::string plainPages(const Layout& l, const std::vector<ExpectedPage>& pages) {
  std::vector<std::string> out;
  for (const ExpectedPage& p : pages) {
    out.push_back("@POFF@");
    out.push_back("\f" + p.title);
    out.push_back(rule(l.gridWidth));
    for (std::size_t r = 0; r < 16; ++r) {
      std::string row;
      for (std::size_t c = 0; c < l.columns; ++c) {
        // Cells run along the rows, not down the columns: with three columns, row 1 and column 2
        // (both from 0) give 1 x 3 + 2 = 5, the sixth cell.
        const std::size_t k = r * l.columns + c;
        row += (c > 0 ? " " : "") + padCell(k < p.cells.size() ? p.cells[k] : "", l.cellWidth);
      }
      // Trimmed only once the row is whole. A blank cell before a filled one must keep its width,
      // or the later cell would move left.
      out.push_back(trimTrailingBlanks(row));
    }
    out.push_back("@PON@");
    // The prompt stands between pages, so the last page goes without it.
    if (!p.last) out.push_back("@MORE@");
  }
  return lines(out);
}

// Same walk over the cells as plainPages, but each cell and each gap sets its own colour, and both
// the title and the rows keep their full width.
std::string ansiPages(const Layout& l, const Colours& colours, const std::vector<ExpectedPage>& pages) {
  std::vector<std::string> out;
  for (const ExpectedPage& p : pages) {
    out.push_back("@POFF@");
    // The panel colour comes before the erase and the title colour after it; the comparison is
    // byte for byte, so this order counts.
    out.push_back(colours.panel + kClear + kTitleColour + padCell(p.title, l.gridWidth));
    out.push_back(colours.panel + rule(l.gridWidth));
    for (std::size_t r = 0; r < 16; ++r) {
      std::string row;
      for (std::size_t c = 0; c < l.columns; ++c) {
        const std::size_t k = r * l.columns + c;
        if (c > 0) row += colours.panel + " ";
        row += colours.item + padCell(k < p.cells.size() ? p.cells[k] : "", l.cellWidth);
      }
      // Each page resets the colours at the end of its sixteenth row, not just the last page of
      // the file.
      out.push_back(row + (r == 15 ? kReset : ""));
    }
    out.push_back("@PON@");
    if (!p.last) out.push_back("@MORE@");
  }
  return lines(out);
}

// Meant for 0 to 99: 7 gives "07" and 49 gives "49". Labels made with it all have the same length.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

TEST(TextMenus, FortyNineDoorsOnTwoPagesInRedAndCyan) {
  // Three columns of 16 rows hold 48 doors, so the 49th is the smallest list that needs a second
  // page. Numbers from 101 differ from the places and have three digits throughout, so no cell
  // needs a blank in front.
  std::vector<std::string> entries;
  std::vector<std::string> page1;
  for (int i = 1; i <= 49; ++i) {
    entries.push_back(padTo("DOOR" + twoDigits(i), 9) + padTo("Game " + twoDigits(i), 22) + " " +
                      std::to_string(100 + i));
    if (i <= 48) page1.push_back(std::to_string(100 + i) + "  Game " + twoDigits(i));
  }
  const Menus menus = write(kDoors, entries, 4, 3, "Sample BBS");
  const std::vector<ExpectedPage> pages = {
      {"Sample BBS Doors Menu 1-2", page1, false},
      {"Sample BBS Doors Menu 2-2", {"149  Game 49"}, true},
  };
  EXPECT_RIP_EQ(menus.plain, plainPages(kThree, pages));
  // Red menu: 12 on 4; Cyan items: 15 on 3.
  EXPECT_RIP_EQ(menus.ansi, ansiPages(kThree, {"\x1b[0;1;31;41m", "\x1b[0;1;37;46m"}, pages));
}

TEST(TextMenus, ShortTwoColumnListCutsALabelToItsColumn) {
  // The third label is exactly 35 characters and stays whole; the fourth fills all 36 columns of
  // its field and loses its last exclamation mark. Together they fix the limit from both sides.
  const std::vector<std::string> entries = {
      padTo("New Uploads", 36) + " 1",
      padTo("DOS Utilities", 36) + " 2",
      padTo("Shareware Games for DOS and Windows", 36) + " 3",
      "Thirty-six characters of directory!! 10",
  };
  const Menus menus = write(kDirectories, entries, 0, 0, "Sample BBS");
  // Two-digit numbers leave 39 - 2 - 2 = 35 columns for a label.
  const std::vector<ExpectedPage> pages = {
      {"Sample BBS File Directories 1-1",
       {" 1  New Uploads", " 2  DOS Utilities", " 3  Shareware Games for DOS and Windows",
        "10  Thirty-six characters of directory!"},
       true}};
  EXPECT_RIP_EQ(menus.plain, plainPages(kTwo, pages));
  // Normal items, two columns: 11 on 0.
  EXPECT_RIP_EQ(menus.ansi, ansiPages(kTwo, {"\x1b[0;1;37;47m", "\x1b[0;1;36;40m"}, pages));
}

TEST(TextMenus, ThirtyThreeDirectoriesOnTwoPagesInBlueAndBrown) {
  // Two columns of 16 rows hold 32 directories, so entry 33 stands alone on page 2. Numbers below
  // 10 get a blank in front to line up with the two-digit ones.
  std::vector<std::string> entries;
  std::vector<std::string> page1;
  for (int i = 1; i <= 33; ++i) {
    entries.push_back(padTo("Directory " + twoDigits(i), 36) + " " + std::to_string(i));
    if (i <= 32) page1.push_back((i < 10 ? " " : "") + std::to_string(i) + "  Directory " + twoDigits(i));
  }
  const Menus menus = write(kDirectories, entries, 1, 6, "Sample BBS");
  const std::vector<ExpectedPage> pages = {
      {"Sample BBS File Directories 1-2", page1, false},
      {"Sample BBS File Directories 2-2", {"33  Directory 33"}, true},
  };
  EXPECT_RIP_EQ(menus.plain, plainPages(kTwo, pages));
  // Blue menu: 9 on 1; Brown items: 14 on 6.
  EXPECT_RIP_EQ(menus.ansi, ansiPages(kTwo, {"\x1b[0;1;34;44m", "\x1b[0;1;33;43m"}, pages));
}

TEST(TextMenus, ShortOneColumnListNumberedByPlace) {
  // These entries carry no number, so the place in the list serves as one. BLT2 shows nothing but
  // still uses up 2, which makes RULES number 3. With one-digit numbers a label has 79 - 1 - 2 =
  // 76 columns, where the 90 letters are cut.
  const std::vector<std::string> entries = {
      "BLT1     System News",
      "BLT2",                     // no description: a blank line where its empty button is
      "RULES    House\x1bRules",  // control characters become blanks
      "LONG     " + std::string(90, 'x'),
  };
  // The tab in the name checks that control characters become blanks in the title as well as in
  // the labels.
  const Menus menus = write(kBulletins, entries, 0, 0, "Owl\tBBS");
  const std::vector<ExpectedPage> pages = {
      {"Owl BBS Bulletins Menu 1-1", {"1  System News", "", "3  House Rules", "4  " + std::string(76, 'x')}, true}};
  EXPECT_RIP_EQ(menus.plain, plainPages(kOne, pages));
  // Normal items, one column: 10 on 0.
  EXPECT_RIP_EQ(menus.ansi, ansiPages(kOne, {"\x1b[0;1;37;47m", "\x1b[0;1;32;40m"}, pages));
}

TEST(TextMenus, SeventeenScriptsOnTwoPagesInMagentaAndGray) {
  // One column gives 16 items a page, so the seventeenth opens the second. The first field of an
  // entry, Q01 and so on, must not appear in the menu.
  std::vector<std::string> entries;
  std::vector<std::string> page1;
  for (int i = 1; i <= 17; ++i) {
    entries.push_back(padTo("Q" + twoDigits(i), 9) + "Questionnaire " + twoDigits(i));
    if (i <= 16) page1.push_back((i < 10 ? " " : "") + std::to_string(i) + "  Questionnaire " + twoDigits(i));
  }
  const Menus menus = write(kScripts, entries, 5, 7, "Sample BBS");
  const std::vector<ExpectedPage> pages = {
      {"Sample BBS Questionaire Menu 1-2", page1, false},
      {"Sample BBS Questionaire Menu 2-2", {"17  Questionnaire 17"}, true},
  };
  EXPECT_RIP_EQ(menus.plain, plainPages(kOne, pages));
  // Magenta menu: 13 on 5; Gray items: 15 on 7.
  EXPECT_RIP_EQ(menus.ansi, ansiPages(kOne, {"\x1b[0;1;35;45m", "\x1b[0;1;37;47m"}, pages));
}

TEST(TextMenus, NoEntriesNoPages) {
  // An empty list writes no bytes at all, not a page of blank positions.
  const Menus menus = write(kDoors, {}, 0, 0, "Sample BBS");
  EXPECT_EQ(menus.ansi, "");
  EXPECT_EQ(menus.plain, "");
}

TEST(TextMenus, OneSinkAloneAndOneCallPerEntry) {
  StringSink plain;
  int calls = 0;
  // Fifty identical entries, all with number 1, still count as fifty: duplicates are not merged,
  // and 48 + 2 of them make the two pages looked for below.
  const std::vector<std::string> entries(50, padTo("D", 9) + padTo("Game", 22) + " 1");
  writeTextMenus({nullptr, &plain}, *kindInfo(kDoors), {}, "B", entries, [&calls] { ++calls; });
  EXPECT_EQ(calls, 50);
  // Gets the coloured menu alone, as the plain sink is null here.
  StringSink both;
  writeTextMenus({&both, nullptr}, *kindInfo(kDoors), {}, "B", entries, {});
  EXPECT_NE(plain.bytes().find("\fB Doors Menu 2-2"), std::string::npos);
  EXPECT_EQ(plain.bytes().find('\x1b'), std::string::npos);
  EXPECT_NE(both.bytes().find('\x1b'), std::string::npos);
}

// ---------------------------------------------------------------------------
// PCBoard's colour codes instead of ANSI escapes.

std::string writePcbAnsi(int kind, const std::vector<std::string>& entries, int menuScheme, int itemScheme) {
  StringSink ansi;
  // The third field picks the colour codes. The calls that leave it out expect ANSI escapes, so
  // those are the default.
  TextMenuSinks sinks{&ansi, nullptr, ColourCodes::PcBoard};
  writeTextMenus(sinks, *kindInfo(kind), {menuScheme, itemScheme}, "Sample BBS", entries, {});
  return ansi.bytes();
}

TEST(TextMenus, PcBoardColourCodesOnAShortList) {
  // The widest number has one digit, so it gets no blank in front: "1  Card Games" takes 13
  // columns and 12 blanks fill the cell. In the codes the background digit comes first, so 15 on 7
  // is @X7F.
  const std::vector<std::string> entries = {padTo("BLACKJCK", 9) + padTo("Card Games", 22) + " 1"};
  // Normal menu 15 on 7, title 9 on 7, items 14 on 0.
  std::vector<std::string> expected = {
      "@POFF@",
      "@X7F\f@X79Sample BBS Doors Menu 1-1" + blanks(52),
      "@X7F" + rule(77),
      "@X0E1  Card Games" + blanks(12) + "@X7F @X0E" + blanks(25) + "@X7F @X0E" + blanks(25),
  };
  const std::string empty = "@X0E" + blanks(25);
  for (int r = 2; r <= 15; ++r) expected.push_back(empty + "@X7F " + empty + "@X7F " + empty);
  expected.push_back(empty + "@X7F " + empty + "@X7F " + empty + "@X07");
  expected.push_back("@PON@");
  EXPECT_RIP_EQ(writePcbAnsi(kDoors, entries, 0, 0), lines(expected));
}

// The ANSI menu with every escape put as PCBoard writes it, worked out
// from the escape itself: ESC[0;1;3f;4bm is @X, b, then f + 8.
std::string asPcbCodes(const std::string& ansi) {
  // The two numberings swap the bits for red and blue: ANSI 1 is PC 4 and ANSI 4 is PC 1, while
  // green, 2, stays.
  static const int kPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // ANSI digit to PC colour
  std::string out;
  // The loop has no step of its own; each branch moves past the bytes it has used.
  for (std::size_t at = 0; at < ansi.size();) {
    if (ansi.compare(at, 7, "\x1b[2J\x1b[H") == 0) {
      out += '\f';
      at += 7;
    } else if (ansi.compare(at, 4, "\x1b[0m") == 0) {
      out += "@X07";
      at += 4;
    } else if (ansi.compare(at, 4, "\x1b[0;") == 0) {
      const bool bright = ansi.compare(at + 4, 2, "1;") == 0;
      // Finds the foreground's second digit, two places further on when "1;" is there; the
      // background's digit is always three after it. The title's ESC[0;1;34;47m has 4 and 7 there,
      // which give 1 + 8 = 9 on 7, so @X79.
      const std::size_t f = at + (bright ? 7 : 5);
      const int fg = kPc[ansi[f] - '0'] + (bright ? 8 : 0);
      const int bg = kPc[ansi[f + 3] - '0'];
      const char* hex = "0123456789ABCDEF";
      // Black on black is the exception: its background digit becomes 8, so the code is @X80 and
      // not @X00.
      out += std::string("@X") + (fg == 0 && bg == 0 ? '8' : hex[bg]) + hex[fg];
      at = f + 5;
    } else {
      out += ansi[at++];
    }
  }
  return out;
}

TEST(TextMenus, PcBoardColourCodesInEverySchemeStandForTheEscapes) {
  // Forty scripts make three one-column pages, so the clear and the reset are also compared on
  // pages after the first.
  std::vector<std::string> entries;
  for (int i = 1; i <= 40; ++i) entries.push_back(padTo("Q" + twoDigits(i), 9) + "Questionnaire " + twoDigits(i));
  for (int menu = 0; menu <= 6; ++menu)
    for (int items = 0; items <= 7; ++items) {
      SCOPED_TRACE(std::to_string(menu) + " " + std::to_string(items));
      const std::string pcb = writePcbAnsi(kScripts, entries, menu, items);
      EXPECT_EQ(pcb.find('\x1b'), std::string::npos);
      // The expected text comes from the ANSI output of the same writer, so this proves only that
      // the two forms agree. That the ANSI colours themselves are right rests on the tests above
      // that spell them out.
      EXPECT_RIP_EQ(pcb, asPcbCodes(write(kScripts, entries, menu, items, "Sample BBS").ansi));
    }
}

// ---------------------------------------------------------------------------
// Every item stands on the page where its RIP button is.

// The pages of a file: the text of each, split where the next begins.
std::vector<std::string> pagesOf(const std::string& bytes, const std::string& pageStart) {
  // Bytes before the first marker belong to no page and are dropped; without a marker the result
  // is empty.
  std::vector<std::string> pages;
  for (std::size_t at = bytes.find(pageStart); at != std::string::npos;) {
    // Searching from behind the current marker keeps it from being found again, which would loop
    // for ever.
    const std::size_t next = bytes.find(pageStart, at + pageStart.size());
    pages.push_back(bytes.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return pages;
}

TEST(TextMenus, EveryItemIsOnThePageOfItsRipButton) {
  for (int kind : {kDoors, kConferences, kDirectories, kBulletins, kScripts}) {
    const KindInfo& info = *kindInfo(kind);
    std::vector<std::string> entries;
    for (int i = 1; i <= 130; ++i) {
      // Every seventh label is empty. The others run from Item 1001 to Item 1130, all of one
      // length, so none is found inside another by the searches below.
      const std::string label = i % 7 == 0 ? "" : "Item " + std::to_string(1000 + i);
      switch (kind) {
        case kDoors:
          entries.push_back(padTo("D" + std::to_string(i), 9) + padTo(label, 22) + " " + std::to_string(i * 3));
          break;
        case kConferences: entries.push_back(padTo(label, 22) + " " + std::to_string(i * 3)); break;
        case kDirectories: entries.push_back(padTo(label, 36) + " " + std::to_string(i * 3)); break;
        // Bulletins and scripts carry no number, so theirs comes from the place passed to
        // itemText; the other kinds use three times the place, which tells the two sources apart.
        default: entries.push_back(padTo("B" + std::to_string(i), 9) + label);
      }
    }
    StringSink rip, ansi, plain;
    writeRipMenu(rip, info, {}, "Owl", entries, {});
    writeTextMenus({&ansi, &plain}, info, {}, "Owl", entries, {});
    const auto ripPages = pagesOf(rip.bytes(), "@POFF@");
    const auto plainPagesFound = pagesOf(plain.bytes(), "@POFF@");
    const auto ansiPagesFound = pagesOf(ansi.bytes(), "@POFF@");
    // Must stop the test on a mismatch, because the loops below index both text files with the RIP
    // menu's page numbers.
    ASSERT_EQ(plainPagesFound.size(), ripPages.size()) << kind;
    ASSERT_EQ(ansiPagesFound.size(), ripPages.size()) << kind;
    std::size_t found = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const ItemText item = itemText(info, entries[i], i + 1);
      if (item.label.empty()) continue;
      // The delimiters on both sides pin the whole label, and the number behind it ties the button
      // to this entry.
      const std::string button = "<>" + item.label + "<>N^M" + item.selectionNumber + "^M";
      // Left without the blanks that align the number, so it matches whatever the width. In the
      // ANSI file no colour code falls inside a cell, so the same search works there.
      const std::string cell = item.selectionNumber + "  " + item.label;
      for (std::size_t p = 0; p < ripPages.size(); ++p) {
        const bool onRipPage = ripPages[p].find(button) != std::string::npos;
        EXPECT_EQ(plainPagesFound[p].find(cell) != std::string::npos, onRipPage)
            << kind << " " << cell << " page " << p;
        EXPECT_EQ(ansiPagesFound[p].find(cell) != std::string::npos, onRipPage) << kind << " " << cell << " page " << p;
        found += onRipPage;
      }
    }
    // The comparison alone would also hold for an item missing from all three files. Counting the
    // buttons closes that gap: 130 entries less 18 empty ones must give 112, each on one page.
    EXPECT_EQ(found, 130u - 130u / 7) << kind;
  }
}

// ---------------------------------------------------------------------------

TEST(TextMenuNames, FromTheRipMenuName) {
  struct Case {
    std::string rip;
    std::optional<std::pair<std::string, std::string>> names;
  };
  // The R must end the name before any extension, with something in front of it. It becomes G in
  // the same case for the ANSI file and is dropped for the plain one; the extension stays. A .rip
  // extension is refused even after an R.
  const Case cases[] = {
      {"DoorsR", {{"DoorsG", "Doors"}}},
      {"CNFNR", {{"CNFNG", "CNFN"}}},
      {"menus/ScriptR", {{"menus/ScriptG", "menus/Script"}}},
      {"doorsr", {{"doorsg", "doors"}}},
      {"Doors", std::nullopt},
      {"DoorsR.rip", std::nullopt},
      {"DoorsR.SPA", {{"DoorsG.SPA", "Doors.SPA"}}},
      {"menus/doors20r.1", {{"menus/doors20g.1", "menus/doors20.1"}}},
      {"Doors.SPA", std::nullopt},
      {"R.SPA", std::nullopt},
      {"R", std::nullopt},
      {"menus/R", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto names = textMenuNames(c.rip);
    // Stops the test unless both sides agree, so c.names surely holds a value when it is
    // dereferenced below.
    ASSERT_EQ(names.has_value(), c.names.has_value()) << c.rip;
    if (names) {
      EXPECT_EQ(names->ansi, c.names->first) << c.rip;
      EXPECT_EQ(names->plain, c.names->second) << c.rip;
    }
  }
  // The kinds' own names follow the rule.
  const std::map<int, std::string> plainNames = {
      {kDoors, "Doors"}, {kConferences, "Cnfn"}, {kDirectories, "Dirs"}, {kBulletins, "Blt"}, {kScripts, "Script"}};
  for (const auto& [kind, plain] : plainNames) {
    const auto names = textMenuNames(kindInfo(kind)->ripFileName);
    ASSERT_TRUE(names) << kind;
    EXPECT_EQ(names->plain, plain);
    // A capital G also requires the kinds' own names to end in a capital R, as a small r would
    // give a small g.
    EXPECT_EQ(names->ansi, plain + "G");
  }
}

}  // namespace
}  // namespace talvor
