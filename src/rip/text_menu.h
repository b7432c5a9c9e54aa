#pragma once
// The text menus of a list, for callers without RIP: PCBoard shows a
// display file's G version to callers with ANSI colour and the plain file
// to the rest. Both hold the pages, items, selection numbers and labels of
// the RIP menu (rip_menu.h): page p shows exactly the items of RIP page p.
//
// One page is one 80 x 24 screen, and no line is wider than 79 columns (a
// character in column 80 would make many terminals wrap):
//
//   line 1       @POFF@     page pausing off while the page is drawn
//   line 2       the screen cleared, then the page title (pageTitle(), as on
//                the RIP page), cut to the grid's width
//   line 3       a rule of line characters (CP437 196) as wide as the grid
//   lines 4-19   the 16 rows of the grid
//   line 20      @PON@      page pausing on again
//   line 21      @MORE@     on every page but the last: the caller goes on
//                           with the same More? prompt as on the RIP menu
//
// The grid has the RIP page's columns (3, 2 or 1) and 16 rows; position k
// stands in row (k - 1) / columns + 1 and column (k - 1) % columns + 1, where
// its RIP button stands. Column c starts at screen column 1 + (c - 1) * P,
// P = 80 / columns (26, 40, 80), and is P - 1 wide (25, 39, 79), so the grid
// is 77, 79 or 79 columns wide with one blank between columns. The cell of
// an item holds its selection number right-aligned to the width of the
// widest number on the page, two blanks and its label; the cell is cut to
// its column's width (never wrapped). A position whose RIP button is empty
// (no label, or past the last item) is a blank cell. Control characters
// (codes below 32) in the title, labels and numbers become blanks.
//
// Plain menu: no escape code at all. Line 2 begins with a form feed, which
// PCBoard turns into a clear screen; cells are joined by one blank; every
// line loses its trailing blanks.
//
// ANSI menu: the same text in colours. A colour is written as the full SGR
// code "ESC[0;" + ("1;" for colours 8-15) + "3f;4bm", f and b the ANSI
// numbers of the foreground and background (PC colour 0-7 black, blue,
// green, cyan, red, magenta, brown, grey are ANSI 0, 4, 2, 6, 1, 5, 3, 7).
// The colours are those of the RIP page's styles (pageColours()): the panel
// (its bright colour on its surface), the title (label on surface) and the
// item buttons (label on surface).
//   line 2     panel colour, ESC[2J ESC[H (clear, cursor home: the screen
//              takes the panel colour), title colour, the title padded with
//              blanks to the grid's width
//   line 3     panel colour, the rule
//   rows       per column: item colour and the cell padded to the column's
//              width; between two columns panel colour and one blank; row 16
//              ends with ESC[0m, so the More? prompt has the BBS's colours
// An empty position is a blank cell in item colours: an empty button.
//
// With PCBoard's colour codes the ANSI menu holds no escape at all: each
// colour is "@X" and two hex digits, background (0-7) then foreground
// (0-F), which PCBoard turns into ANSI for callers with ANSI and drops for
// the rest; the screen is cleared with a form feed as in the plain menu,
// and row 16 ends with @X07 (light grey on black) instead of ESC[0m.
//
// Both files are CP437 with CR LF after every line; nothing follows the last
// page.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_kind.h"
#include "rip/rip_menu.h"
#include "rip/rip_page.h"

namespace talvor {

// How the ANSI menu writes its colours: ANSI escapes, or PCBoard's @X codes.
enum class ColourCodes { Ansi, PcBoard };

// Where the two menus go (a null sink is a menu not written), and the
// ANSI menu's colour codes.
struct TextMenuSinks {
  RipSink* ansi = nullptr;
  RipSink* plain = nullptr;
  ColourCodes ansiCodes = ColourCodes::Ansi;
};

// Writes the pages of both menus in one pass over the entries; onEntry runs
// once for each entry, before it is placed.
void writeTextMenus(const TextMenuSinks& out, const KindInfo& kind, MenuColours colours, std::string_view bbsName,
                    const std::vector<std::string>& entries, const std::function<void()>& onEntry);

// The names of the text menus that go with a RIP menu name ending in R (or
// r), before any language extension (menu_file_names.h): the ANSI menu's
// name has that letter replaced by G (g), the plain menu's name drops it
// ("DoorsR" gives "DoorsG" and "Doors", "DoorsR.SPA" gives "DoorsG.SPA" and
// "Doors.SPA"). nullopt when the name does not end in R or nothing of its
// file name would be left.
struct TextMenuNames {
  std::string ansi;
  std::string plain;
};
std::optional<TextMenuNames> textMenuNames(std::string_view ripName);

// The names for a plain menu name: that name, and the name with G put
// before its language extension or at its end ("Doors.SPA" gives
// "DoorsG.SPA").
TextMenuNames textMenuNamesForPlain(std::string_view plainName);

}  // namespace talvor
