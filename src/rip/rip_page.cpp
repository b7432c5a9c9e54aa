/*
 * Turns a page's title, colour schemes and button texts into the CR LF lines of a RIPscrip scene.
 * appendPage sets the order: fixed opening lines, panel and title, navigation buttons, then one
 * line for each grid position, made of a ready template and the caller's text, and the closing
 * lines. One layout grid supplies the corners in the templates as well as the width and label
 * colour in the item button style, so the two agree. Style lines and templates are built on first
 * use, kept in function-local statics and handed out by reference. menuPageStarts finds pages
 * again by the opening lines appendPage wrote.
 */
#include "rip/rip_page.h"

#include <array>
#include <vector>

#include "rip/rip_text.h"
#include "rip/schemes.h"

namespace talvor {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Lines before the menu panel style.
constexpr std::array<std::string_view, 5> kPageOpening = {
    "\x1b[30m",  // foreground black
    "@POFF@",    // PCBoard: page pausing off
    "\f",
    "\x1b[37m",  // foreground white
    // Delete mouse fields twice, reset windows twice, text window, font, text window.
    "!|1K|1K|*|*|w0010271610|Y00000100|w000Z271510",
};

// The panel from (4, 3) to (636, 278), and the title style.
constexpr std::string_view kPanel = "!|1U0403HO7Q0000<><>";
// The digits stand in the field order of buttonStyleLine. Change the two constants below along
// with them: pageColours reports the constants, while the page is drawn from this string.
constexpr std::string_view kTitleStyle = "!|1B0000020PI80209000F080700000F07000000";
// Its label colour ("09") and surface colour ("07"), whatever the schemes.
constexpr unsigned kTitleLabelColour = 9;
constexpr unsigned kTitleSurfaceColour = 7;
// The title button from (20, 8) to (380, 23); the title and "<>" follow.
constexpr std::string_view kTitleButton = "!|1U0K08AK0N0000<>";
// Width 2S is 2*36+28 = 100 and height 0C is 12; the last field repeats the width, as in
// makeItemButtonStyle.
constexpr std::string_view kNavigationStyle = "!|1B2S0C0201EQ02000F0F08070006040700002S";
// B4 0A is the corner (11*36+4, 10) = (400, 10). With the style's width of 100 the button stops
// short of the next one, which starts at EG = 520.
constexpr std::string_view kNextPageButton = "!|1UB40A00002600<>Next Page<>Y^M";
constexpr std::string_view kMainMenuButton = "!|1UEG0A00002500<>Main Menu<>N^M^M^M";
constexpr std::string_view kInnerPanelStyle = "!|1B0000020PI802000F0F080700000407000000";
// From (10, 28) to (629, 272). It must enclose the item rows, the lowest of which starts at
// 32+15*15 = 257 and is 12 high.
constexpr std::string_view kInnerPanel = "!|1U0A0SHH7K0000<><>";

// Lines after the item buttons.
constexpr std::array<std::string_view, 4> kPageClosing = {
    "\x1b[30m",
    "@PON@",   // page pausing on
    "@MORE@",  // the More? prompt
    "\x1b[37m",
};

// Delete mouse fields twice, reset the windows, end of RIPscrip data three times.
constexpr std::string_view kClosingLine = "!|1K|1K|*|#|#|#";

// Only the first `columns` entries of columnX are used; the rest are zero fillers.
struct LayoutGrid {
  int columns;
  std::array<unsigned, 3> columnX;
  unsigned firstRowY;
  unsigned buttonWidth;
  unsigned normalLabelColour;  // item scheme 0
};
// The item buttons are 12 high, so this leaves 3 pixels between rows.
constexpr unsigned kRowStep = 15;

// The column distance must exceed the button width: with three columns 14+200 = 214 and the next
// column starts at 219.
const LayoutGrid& gridOf(PageLayout layout) {
  static constexpr LayoutGrid kThree{3, {14, 219, 424}, 32, 200, 14};
  static constexpr LayoutGrid kTwo{2, {14, 321, 0}, 31, 303, 11};
  static constexpr LayoutGrid kOne{1, {14, 0, 0}, 31, 610, 10};
  switch (layout) {
    case PageLayout::ThreeColumn: return kThree;
    case PageLayout::TwoColumn: return kTwo;
    case PageLayout::OneColumn: return kOne;
  }
  // Reached only by a value that is none of the enumerators, which then gets the three-column
  // grid.
  return kThree;
}

// Indexes arrays of three slots with no range check, so the enumerators' values must stay within 0
// to 2.
std::size_t layoutIndex(PageLayout layout) { return static_cast<std::size_t>(layout); }

unsigned itemLabelColour(PageLayout layout, const ItemSchemeInfo& scheme) {
  return scheme.layoutLabel ? gridOf(layout).normalLabelColour : scheme.label;
}

// The templates of every position, made once from the grid.
const std::vector<std::string>& templatesOf(PageLayout layout) {
  static const std::array<std::vector<std::string>, 3> kTemplates = [] {
    std::array<std::vector<std::string>, 3> all;
    for (PageLayout l : {PageLayout::ThreeColumn, PageLayout::TwoColumn, PageLayout::OneColumn}) {
      auto& list = all[layoutIndex(l)];
      for (int k = 1; k <= positionsPerPage(l); ++k) {
        // The list is filled from position 1 upwards, so position k lands at index k - 1.
        const Point p = positionCorner(l, k);
        // Position 1 of three columns is at (14, 32), which gives "!|1U0E0W00000000".
        list.push_back("!|1U" + megaNum(p.x, 2) + megaNum(p.y, 2) + "00000000");
      }
    }
    return all;
  }();
  return kTemplates[layoutIndex(layout)];
}

void writeLine(RipSink& out, std::string_view line) {
  out.write(line);
  out.write(kLineEnd);
}

}  // namespace

int columnsOf(PageLayout layout) { return gridOf(layout).columns; }

// The order and digit counts are the command's format: 4 characters of prefix and 36 digits fill
// the 40 reserved. A two-digit field holds at most 35*36+35 = 1295.
std::string buttonStyleLine(const ButtonStyle& s) {
  std::string line = "!|1B";
  line.reserve(40);
  line += megaNum(s.width, 2);
  line += megaNum(s.height, 2);
  line += megaNum(s.orientation, 2);
  line += megaNum(s.flags, 4);
  line += megaNum(s.bevel, 2);
  line += megaNum(s.labelColour, 2);
  line += megaNum(s.dropShadowColour, 2);
  line += megaNum(s.brightColour, 2);
  line += megaNum(s.darkColour, 2);
  line += megaNum(s.surfaceColour, 2);
  line += megaNum(s.group, 2);
  line += megaNum(s.flags2, 2);
  line += megaNum(s.underlineColour, 2);
  line += megaNum(s.cornerColour, 2);
  line += megaNum(s.reserved, 6);
  return line;
}

namespace {

// The menu panel styles differ only in their bright and surface colours.
std::string makeMenuPanelStyle(const MenuSchemeInfo& scheme) {
  // Fields not set here, such as width, height and group, stay 0 and are still written as digits.
  ButtonStyle s;
  s.orientation = 2;
  s.flags = 768;  // "00LC"
  s.bevel = 3;
  s.labelColour = 15;
  s.dropShadowColour = 0;
  s.brightColour = scheme.bright;
  s.darkColour = 8;
  s.surfaceColour = scheme.surface;
  s.underlineColour = 15;
  s.cornerColour = 7;
  return buttonStyleLine(s);
}

std::string makeItemButtonStyle(PageLayout layout, const ItemSchemeInfo& scheme) {
  const LayoutGrid& grid = gridOf(layout);
  ButtonStyle s;
  s.width = grid.buttonWidth;
  s.height = 12;
  s.orientation = 2;
  s.flags = 1830;  // "01EU"
  s.bevel = 1;
  s.labelColour = itemLabelColour(layout, scheme);
  s.dropShadowColour = 0;
  s.brightColour = 15;
  s.darkColour = 8;
  s.surfaceColour = scheme.surface;
  s.flags2 = 4;
  s.underlineColour = 4;
  s.cornerColour = 7;
  // Must follow the width: both come from the same grid entry.
  s.reserved = grid.buttonWidth;
  return buttonStyleLine(s);
}

const std::array<std::string, kHighestMenuScheme + 1>& menuPanelStyles() {
  static const std::array<std::string, kHighestMenuScheme + 1> kLines = [] {
    std::array<std::string, kHighestMenuScheme + 1> lines;
    for (std::size_t n = 0; n < lines.size(); ++n) lines[n] = makeMenuPanelStyle(menuScheme(static_cast<int>(n)));
    return lines;
  }();
  return kLines;
}

using ItemStyles = std::array<std::array<std::string, kHighestItemScheme + 1>, 3>;
const ItemStyles& itemButtonStyles() {
  static const ItemStyles kLines = [] {
    ItemStyles lines;
    // Every layout and scheme needs its line made here, as itemButtonStyle returns the slot
    // without checking that it was filled.
    for (PageLayout l : {PageLayout::ThreeColumn, PageLayout::TwoColumn, PageLayout::OneColumn})
      for (int n = 0; n <= kHighestItemScheme; ++n)
        lines[layoutIndex(l)][static_cast<std::size_t>(n)] = makeItemButtonStyle(l, itemScheme(n));
    return lines;
  }();
  return kLines;
}

// A scheme out of range counts as 0, as menuScheme and itemScheme count it.
std::size_t schemeIndex(int n, int highest) { return (n >= 0 && n <= highest) ? static_cast<std::size_t>(n) : 0; }

}  // namespace

const std::string& menuPanelStyle(int n) { return menuPanelStyles()[schemeIndex(n, kHighestMenuScheme)]; }

const std::string& itemButtonStyle(PageLayout layout, int n) {
  return itemButtonStyles()[layoutIndex(layout)][schemeIndex(n, kHighestItemScheme)];
}

// The raw scheme numbers go straight to the lookups, which treat bad ones as 0. The item label
// goes through the same itemLabelColour as the style line, so text menus and RIP pages show one
// colour.
PageColours pageColours(PageLayout layout, int menuSchemeNumber, int itemSchemeNumber) {
  const MenuSchemeInfo& panel = menuScheme(menuSchemeNumber);
  const ItemSchemeInfo& item = itemScheme(itemSchemeNumber);
  return {panel.bright, panel.surface, kTitleLabelColour, kTitleSurfaceColour, itemLabelColour(layout, item),
          item.surface};
}

// Positions run along a row before going down. With three columns, k = 5 has index 4, so row 1 and
// column 1: (219, 32+15) = (219, 47). A k below 1 counts as 1; there is no upper limit.
Point positionCorner(PageLayout layout, int k) {
  const LayoutGrid& grid = gridOf(layout);
  const int index = (k < 1 ? 1 : k) - 1;
  const auto row = static_cast<unsigned>(index / grid.columns);
  const auto column = static_cast<std::size_t>(index % grid.columns);
  return {grid.columnX[column], grid.firstRowY + kRowStep * row};
}

std::string positionTemplate(PageLayout layout, int k) {
  const auto& list = templatesOf(layout);
  // Unlike positionCorner, a k out of range throws std::out_of_range; k = 0 does too, since -1
  // converts to a huge index.
  return list.at(static_cast<std::size_t>(k - 1));
}

// Each style line must precede the buttons it governs, because a RIPscrip button takes the style
// last set. Existing contents of out are kept.
void appendPage(std::string& out, const PageContent& page) {
  const auto line = [&out](std::string_view text) {
    out += text;
    out += kLineEnd;
  };
  for (std::string_view text : kPageOpening) line(text);
  line(menuPanelStyle(page.menuScheme));
  // The two-column page has the panel and the title style on separate lines; the others join them.
  if (page.layout == PageLayout::TwoColumn) {
    line(kPanel);
    line(kTitleStyle);
  } else {
    out += kPanel;
    line(kTitleStyle.substr(1));  // both commands on one "!" line
  }
  out += kTitleButton;
  // The title is escaped here, whereas the position texts below are copied as they are and must
  // arrive in RIPscrip form.
  appendRipText(out, page.title);
  line("<>");
  line(kNavigationStyle);
  if (page.nextPage) line(kNextPageButton);
  line(kMainMenuButton);
  line(kInnerPanelStyle);
  line(kInnerPanel);
  line(itemButtonStyle(page.layout, page.itemScheme));
  const auto& templates = templatesOf(page.layout);
  // The templates set the number of lines, so a page has all its buttons however many texts were
  // given.
  for (std::size_t k = 0; k < templates.size(); ++k) {
    out += templates[k];
    line(k < page.positions.size() ? std::string_view(page.positions[k]) : kEmptyButton);
  }
  for (std::string_view text : kPageClosing) line(text);
}

// Builds the page in memory first, so the sink gets it in a single write.
void writePage(RipSink& out, const PageContent& page) {
  std::string bytes;
  appendPage(bytes, page);
  out.write(bytes);
}

void writeClosingLine(RipSink& out) { writeLine(out, kClosingLine); }

std::vector<std::size_t> menuPageStarts(std::string_view menu) {
  // A page's first two lines; no text of a page can hold them, since
  // labels and titles carry no control characters (ripText makes them blanks).
  std::string opening(kPageOpening[0]);
  opening += kLineEnd;
  // The first line alone would not do: kPageClosing starts with the same colour code, but there
  // "@PON@" follows it.
  opening += kPageOpening[1];
  opening += kLineEnd;
  std::vector<std::size_t> starts;
  // Only a match at the very start or just after a line feed counts as a page start.
  for (std::size_t at = menu.find(opening); at != std::string_view::npos; at = menu.find(opening, at + 1))
    if (at == 0 || menu[at - 1] == '\n') starts.push_back(at);
  return starts;
}

}  // namespace talvor
