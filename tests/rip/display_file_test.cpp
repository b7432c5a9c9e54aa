// ANSI and plain display files on the caller's text screen: the codes one
// at a time, then the text menus Talvor writes, every item in the cells
// the menu put it in.
#include "rip/display_file.h"

#include <gtest/gtest.h>

#include "base/text_helpers.h"
#include "rip/cell_checks.h"
#include "rip/rip_fixture.h"
#include "rip/rip_menu.h"
#include "rip/rip_page.h"
#include "rip/text_menu.h"
#include "rip/trickle_pieces.h"

namespace talvor {
namespace {

using test::expectColours;
using test::textAt;

struct Drawn {
  std::vector<TextScreenPage> pages;
  std::vector<RipUndrawn> undrawn;
};

Drawn draw(std::string_view bytes) {
  Drawn d;
  d.undrawn = drawDisplayFile(bytes, [&d](TextScreenPage&& p) {
    d.pages.push_back(std::move(p));
    return true;
  });
  return d;
}

CellPicture onlyPage(const Drawn& d) {
  EXPECT_EQ(d.pages.size(), 1u);
  return d.pages.empty() ? CellPicture() : d.pages[0].cells;
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(DisplayFile, PlainTextWrapsAtColumn80AndScrollsAtTheBottom) {
  const Drawn empty = draw("");
  EXPECT_EQ(textAt(onlyPage(empty), 0, 0, 79), blanks(80));
  expectColours(onlyPage(empty), 24, 0, 79, 7, 0);

  const Drawn wrapped = draw(std::string(81, 'x') + "\r\ny\tz\bw\x03\a\0" + std::string(1, '\x7f'));
  const CellPicture w = onlyPage(wrapped);
  EXPECT_EQ(textAt(w, 0, 0, 79), std::string(80, 'x'));
  EXPECT_EQ(textAt(w, 1, 0, 1), "x ");
  EXPECT_EQ(textAt(w, 2, 0, 11), "y       w\x03\x7f ");  // tab to 8, backspace, control glyphs drawn, BEL and NUL not

  // Paging off: 30 lines scroll the first five off the top.
  std::string lines = "@POFF@";
  for (int i = 1; i <= 30; ++i) lines += "line " + std::to_string(i) + "\r\n";
  const CellPicture s = onlyPage(draw(lines));
  EXPECT_EQ(textAt(s, 0, 0, 6), "line 7 ");
  EXPECT_EQ(textAt(s, 23, 0, 7), "line 30 ");
  EXPECT_EQ(textAt(s, 24, 0, 5), blanks(6));
  // A Ctrl-Z ends the text.
  EXPECT_EQ(textAt(onlyPage(draw("ab\x1A"
                                 "cd")),
                   0, 0, 3),
            "ab  ");
}

TEST(DisplayFile, ANSIColoursMovesAndErases) {
  const CellPicture c = onlyPage(
      draw(test::ripLines("<ESC>[1;33;44mA<ESC>[0mB<ESC>[31mC<ESC>[7mD<ESC>[27;39;49m"
                          "<ESC>[5;10HE<ESC>[sF<ESC>[2;3HG<ESC>[uH<ESC>[3CI<ESC>[1AJ<ESC>[2DK<ESC>[44m<ESC>[K")));
  EXPECT_EQ(textAt(c, 0, 0, 3), "ABCD");
  EXPECT_EQ(c.at(0, 0), (Cell{'A', 14, 1}));
  EXPECT_EQ(c.at(0, 1), (Cell{'B', 7, 0}));
  EXPECT_EQ(c.at(0, 2), (Cell{'C', 4, 0}));
  EXPECT_EQ(c.at(0, 3), (Cell{'D', 0, 4}));  // reversed
  EXPECT_EQ(textAt(c, 4, 9, 14), "EH   I");
  EXPECT_EQ(c.at(4, 11), (Cell{' ', 7, 0}));
  EXPECT_EQ(textAt(c, 1, 2, 2), "G");
  // J went up a row; K two to the left of where J left the cursor, over
  // nothing; then the rest of the line, J too, was erased in blue.
  EXPECT_EQ(textAt(c, 3, 14, 16), "K  ");
  EXPECT_EQ(c.at(3, 14), (Cell{'K', 7, 0}));
  expectColours(c, 3, 15, 79, 7, 1);
  // ESC[2J clears in the current background; ESC[J from the cursor on.
  const CellPicture cleared = onlyPage(draw(test::ripLines("ab<ESC>[42m<ESC>[2Jc\r\nxyz<ESC>[1;2H<ESC>[J")));
  EXPECT_EQ(textAt(cleared, 0, 0, 1), "c ");
  expectColours(cleared, 5, 0, 79, 7, 2);
  EXPECT_EQ(textAt(cleared, 1, 0, 2), "   ");
}

TEST(DisplayFile, PcBoardColourCodes) {
  const CellPicture c = onlyPage(draw("@X1Fa@X00@X4eb@xffc@X8Ad@X07e"));
  EXPECT_EQ(c.at(0, 0), (Cell{'a', 15, 1}));
  EXPECT_EQ(c.at(0, 1), (Cell{'b', 14, 4}));
  EXPECT_EQ(c.at(0, 2), (Cell{'c', 15, 1}));  // @XFF: the colour @X00 kept
  EXPECT_EQ(c.at(0, 3), (Cell{'d', 10, 0}));  // a blinking background drawn still
  EXPECT_EQ(c.at(0, 4), (Cell{'e', 7, 0}));
  // Not a colour code: drawn as text.
  EXPECT_EQ(textAt(onlyPage(draw("@XG1 @X1")), 0, 0, 7), "@XG1 @X1");
}

TEST(DisplayFile, DisplayCodesAreShownAsTheCallerSeesThem) {
  // @CLS@ and a form feed clear the screen, in the current background.
  const CellPicture c = onlyPage(draw("one@CLS@two@X20\fthree"));
  EXPECT_EQ(textAt(c, 0, 0, 5), "three ");
  expectColours(c, 10, 0, 79, 0, 2);
  // @MORE@ shows the prompt and takes the page; the prompt goes again.
  const Drawn more = draw("first@MORE@\r\nsecond@more@");
  ASSERT_EQ(more.pages.size(), 2u);
  EXPECT_EQ(textAt(more.pages[0].cells, 0, 0, 11), "first" + std::string(kMorePromptText) + " ");
  EXPECT_EQ(textAt(more.pages[1].cells, 0, 0, 10), "first      ");
  EXPECT_EQ(textAt(more.pages[1].cells, 1, 0, 12), "second" + std::string(kMorePromptText) + " ");
  EXPECT_EQ(more.pages[1].endLine, 2u);
  // Nothing drawn after the last prompt: no page more.
  EXPECT_EQ(draw("a@MORE@").pages.size(), 1u);
  EXPECT_EQ(draw("a@MORE@b").pages.size(), 2u);
  // No code is text, in either case.
  for (const Drawn& d : {draw("@POFF@@PON@@MORE@@CLS@"), draw("@poff@@Pon@@more@@cls@")})
    for (const TextScreenPage& p : d.pages)
      for (int row = 0; row < kCellRows; ++row) EXPECT_EQ(textAt(p.cells, row, 0, 79).find('@'), std::string::npos);
}

// A screen cleared twice is cleared as once: in the colours of the last
// clear, with nothing written since left on it.
TEST(DisplayFile, FormFeedsInARowClearAsOne) {
  const CellPicture colours = onlyPage(draw("\f\f@X20\f\fthree"));
  EXPECT_EQ(textAt(colours, 0, 0, 5), "three ");
  expectColours(colours, 10, 0, 79, 0, 2);
  EXPECT_EQ(textAt(onlyPage(draw("\fab\f\fcd")), 0, 0, 3), "cd  ");
  const Drawn prompt = draw("\f@MORE@\f\fz");
  ASSERT_EQ(prompt.pages.size(), 2u);
  EXPECT_EQ(textAt(prompt.pages[1].cells, 0, 0, 7), "z       ");
}

TEST(DisplayFile, AFullScreenPausesWhilePagingIsOn) {
  std::string text;
  for (int i = 1; i <= 50; ++i) text += "line " + std::to_string(i) + "\r\n";
  const Drawn paged = draw(text);
  ASSERT_EQ(paged.pages.size(), 3u);  // at lines 23 and 46, and the end
  EXPECT_EQ(textAt(paged.pages[0].cells, 22, 0, 7), "line 23 ");
  EXPECT_EQ(textAt(paged.pages[0].cells, 23, 0, 5), std::string(kMorePromptText));
  // The second screen has scrolled: the prompt in the bottom row.
  EXPECT_EQ(textAt(paged.pages[1].cells, 24, 0, 5), std::string(kMorePromptText));
  EXPECT_EQ(textAt(paged.pages[1].cells, 23, 0, 7), "line 46 ");
  EXPECT_EQ(textAt(paged.pages[1].cells, 0, 0, 7), "line 23 ");
  EXPECT_EQ(draw("@POFF@" + text).pages.size(), 1u);
  EXPECT_EQ(draw("@POFF@" + text + "@PON@" + text).pages.size(), 3u);
  // A clear starts the count again.
  std::string cleared;
  for (int i = 1; i <= 40; ++i) cleared += (i % 20 == 0 ? "\f" : "") + std::string("x\r\n");
  EXPECT_EQ(draw(cleared).pages.size(), 1u);
}

TEST(DisplayFile, WhatIsNotDrawnIsNamed) {
  const Drawn d = draw(test::ripLines("@USER@ on @DATE@\n<ESC>[?25l<ESC>[6n @USER@ me@home.org@ and a@b"));
  const CellPicture c = onlyPage(d);
  EXPECT_EQ(textAt(c, 0, 0, 15), "@USER@ on @DATE@");
  EXPECT_EQ(textAt(c, 1, 0, 25), " @USER@ me@home.org@ and a");
  ASSERT_EQ(d.undrawn.size(), 4u);
  EXPECT_EQ(d.undrawn[0].command, "@USER@");
  EXPECT_EQ(d.undrawn[0].count, 2u);
  EXPECT_EQ(d.undrawn[1].command, "@DATE@");
  EXPECT_EQ(d.undrawn[2].command, "ESC[?l");
  EXPECT_EQ(d.undrawn[2].firstLine, 2u);
  EXPECT_EQ(d.undrawn[3].command, "ESC[n");
}

TEST(DisplayFile, ReadAPieceAtATimeItDrawsTheSame) {
  StringSink ansi;
  std::vector<std::string> entries;
  for (int i = 1; i <= 60; ++i) entries.push_back(padTo("D" + std::to_string(i), 9) + padTo("Game", 22) + " 1");
  writeTextMenus({&ansi, nullptr, ColourCodes::PcBoard}, *kindInfo(kDoors), {3, 4}, "Owl", entries, {});
  const std::string samples[] = {
      ansi.bytes(),
      test::ripLines("@USER@ x<ESC>[1;44mA<ESC>[12;40HB@X1Fc@MORE@\r\n\rd@CLS@e<ESC>[?25l\x1A after the end"),
      "\x1b[" + std::string(1000, '1') + "mtext",  // an escape too long to be one
  };
  for (const std::string& bytes : samples)
    for (std::size_t step : {1u, 2u, 5u, 27u}) {
      SCOPED_TRACE(step);
      const Drawn whole = draw(bytes);
      Drawn pieces;
      test::TricklePieces source(bytes, step);
      pieces.undrawn = drawDisplayFile(source, [&pieces](TextScreenPage&& p) {
        pieces.pages.push_back(std::move(p));
        return true;
      });
      ASSERT_EQ(pieces.pages.size(), whole.pages.size());
      for (std::size_t p = 0; p < whole.pages.size(); ++p) {
        EXPECT_EQ(pieces.pages[p].endLine, whole.pages[p].endLine);
        for (int row = 0; row < kCellRows; ++row)
          EXPECT_EQ(textAt(pieces.pages[p].cells, row, 0, 79), textAt(whole.pages[p].cells, row, 0, 79)) << row;
      }
      ASSERT_EQ(pieces.undrawn.size(), whole.undrawn.size());
      for (std::size_t u = 0; u < whole.undrawn.size(); ++u)
        EXPECT_EQ(pieces.undrawn[u].command, whole.undrawn[u].command);
    }
  test::TricklePieces rip(test::ripLines("text\n!|c0F\n"), 1);
  EXPECT_TRUE(holdsRipCommands(rip));
  test::TricklePieces text(ansi.bytes(), 3);
  EXPECT_FALSE(holdsRipCommands(text));
}

TEST(DisplayFile, StopsWhenTheCallerHasThePageItWants) {
  int calls = 0;
  drawDisplayFile("a@MORE@b@MORE@c@MORE@d", [&calls](TextScreenPage&&) { return ++calls < 2; });
  EXPECT_EQ(calls, 2);
}

TEST(DisplayFile, RipFilesAreToldFromTextFiles) {
  StringSink rip, ansi, plain;
  const std::vector<std::string> entries = {padTo("LORD", 9) + padTo("Legend", 22) + " 3"};
  writeRipMenu(rip, *kindInfo(kDoors), {}, "Owl", entries, {});
  writeTextMenus({&ansi, &plain}, *kindInfo(kDoors), {}, "Owl", entries, {});
  EXPECT_TRUE(holdsRipCommands(rip.bytes()));
  EXPECT_FALSE(holdsRipCommands(ansi.bytes()));
  EXPECT_FALSE(holdsRipCommands(plain.bytes()));
  EXPECT_FALSE(holdsRipCommands("a line with !| inside\r\n"));
  EXPECT_TRUE(holdsRipCommands("text\r\n!|c0F\r\n"));
}

// ---------------------------------------------------------------------------
// The text menus: every item's number and label in the cells the menu put
// them in, the page title above them, the prompt below, no code as text.

struct MenuLayout {
  int columns;
  int pitch;  // screen columns from one grid column to the next
};

MenuLayout layoutOf(const KindInfo& kind) {
  const int columns = kind.layout == PageLayout::ThreeColumn ? 3 : kind.layout == PageLayout::TwoColumn ? 2 : 1;
  return {columns, 80 / columns};
}

std::vector<std::string> entriesOf(int kind, int count) {
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i) {
    const std::string label = i % 5 == 0 ? "" : "Item " + std::to_string(i);
    const std::string number = std::to_string(i * 7);
    switch (kind) {
      case kDoors: entries.push_back(padTo("D" + std::to_string(i), 9) + padTo(label, 22) + " " + number); break;
      case kConferences: entries.push_back(padTo(label, 22) + " " + number); break;
      case kDirectories: entries.push_back(padTo(label, 36) + " " + number); break;
      default: entries.push_back(padTo("B" + std::to_string(i), 9) + label);
    }
  }
  return entries;
}

void expectItemsInTheirCells(int kindNumber, const std::string& menu, const std::vector<std::string>& entries,
                             const std::string& what) {
  SCOPED_TRACE(what);
  const KindInfo& kind = *kindInfo(kindNumber);
  const MenuLayout layout = layoutOf(kind);
  const auto perPage = static_cast<std::size_t>(positionsPerPage(kind.layout));
  const Drawn d = draw(menu);
  const std::size_t pages = pageCount(kind, entries.size());
  ASSERT_EQ(d.pages.size(), pages);
  for (std::size_t p = 0; p < pages; ++p) {
    const CellPicture& cells = d.pages[p].cells;
    const std::string title = pageTitle("Owl BBS", kind, p + 1, pages);
    EXPECT_EQ(textAt(cells, 0, 0, static_cast<int>(title.size()) - 1), title);
    EXPECT_EQ(textAt(cells, 19, 0, 5), p + 1 < pages ? std::string(kMorePromptText) : blanks(6));
    for (int row = 0; row < kCellRows; ++row) EXPECT_EQ(textAt(cells, row, 0, 79).find('@'), std::string::npos) << row;
    // The widest number of the page's items with labels sets the number column.
    std::size_t width = 1;
    for (std::size_t i = p * perPage; i < std::min(entries.size(), (p + 1) * perPage); ++i) {
      const ItemText item = itemText(kind, entries[i], i + 1);
      if (!item.label.empty()) width = std::max(width, item.selectionNumber.size());
    }
    for (std::size_t i = p * perPage; i < std::min(entries.size(), (p + 1) * perPage); ++i) {
      const ItemText item = itemText(kind, entries[i], i + 1);
      const int k = static_cast<int>(i - p * perPage);
      const int row = 2 + k / layout.columns;
      const int col = (k % layout.columns) * layout.pitch;
      std::string expected = item.label.empty() ? ""
                                                : padTo("", width - item.selectionNumber.size()) +
                                                      item.selectionNumber + "  " + item.label;
      expected = padTo(expected.substr(0, static_cast<std::size_t>(layout.pitch - 1)),
                       static_cast<std::size_t>(layout.pitch - 1));
      EXPECT_EQ(textAt(cells, row, col, col + layout.pitch - 2), expected) << "page " << p + 1 << " item " << i + 1;
    }
  }
}

TEST(DisplayFile, EveryItemOfTheTextMenusStandsInItsCell) {
  for (int kind : {kDoors, kDirectories, kBulletins}) {
    const std::vector<std::string> entries = entriesOf(kind, kind == kBulletins ? 35 : 100);
    StringSink ansi, plain, pcb;
    writeTextMenus({&ansi, &plain}, *kindInfo(kind), {2, 5}, "Owl BBS", entries, {});
    writeTextMenus({&pcb, nullptr, ColourCodes::PcBoard}, *kindInfo(kind), {2, 5}, "Owl BBS", entries, {});
    const std::string name(kindInfo(kind)->cliName);
    expectItemsInTheirCells(kind, ansi.bytes(), entries, name + " ANSI");
    expectItemsInTheirCells(kind, plain.bytes(), entries, name + " plain");
    expectItemsInTheirCells(kind, pcb.bytes(), entries, name + " @X codes");
  }
}

TEST(DisplayFile, TheAnsiMenuInItsColoursWhicheverCodesWriteThem) {
  const std::vector<std::string> entries = entriesOf(kDoors, 49);
  StringSink ansi, pcb;
  writeTextMenus({&ansi, nullptr}, *kindInfo(kDoors), {4, 3}, "Owl BBS", entries, {});
  writeTextMenus({&pcb, nullptr, ColourCodes::PcBoard}, *kindInfo(kDoors), {4, 3}, "Owl BBS", entries, {});
  const Drawn a = draw(ansi.bytes()), b = draw(pcb.bytes());
  ASSERT_EQ(a.pages.size(), 2u);
  ASSERT_EQ(b.pages.size(), 2u);
  for (std::size_t p = 0; p < 2; ++p)
    for (int row = 0; row < kCellRows; ++row)
      for (int col = 0; col < kCellColumns; ++col)
        EXPECT_EQ(a.pages[p].cells.at(row, col), b.pages[p].cells.at(row, col));
  // Red menu (12 on 4), title 9 on 7, Cyan items (15 on 3); the screen
  // cleared in the panel's colour, the prompt in the BBS's.
  const CellPicture& c = a.pages[0].cells;
  expectColours(c, 0, 0, 76, 9, 7);
  expectColours(c, 1, 0, 76, 12, 4);
  expectColours(c, 2, 0, 24, 15, 3);
  expectColours(c, 2, 25, 25, 12, 4);
  expectColours(c, 17, 52, 76, 15, 3);
  expectColours(c, 10, 77, 79, 12, 4);
  expectColours(c, 19, 0, 5, 7, 0);
  expectColours(c, 22, 0, 79, 12, 4);
}

}  // namespace
}  // namespace talvor
