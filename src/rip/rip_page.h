#pragma once
// One page of a RIP menu file: a RIPscrip scene framed by ANSI colour codes
// and PCBoard display codes, and the line that ends the file. Every line
// ends with CR LF.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_kind.h"

namespace talvor {

// Where the bytes of a menu go. Implementations buffer; write() may throw.
class RipSink {
 public:
  virtual ~RipSink() = default;
  virtual void write(std::string_view bytes) = 0;
};

// Collects the bytes in memory.
class StringSink final : public RipSink {
 public:
  void write(std::string_view bytes) override { bytes_.append(bytes); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

inline constexpr int kRowsPerPage = 16;
int columnsOf(PageLayout layout);
inline int positionsPerPage(PageLayout layout) { return columnsOf(layout) * kRowsPerPage; }

// The button-style command ("!|1B" and its 36 digits).
struct ButtonStyle {
  unsigned width = 0;
  unsigned height = 0;
  unsigned orientation = 0;
  unsigned flags = 0;
  unsigned bevel = 0;
  unsigned labelColour = 0;
  unsigned dropShadowColour = 0;
  unsigned brightColour = 0;
  unsigned darkColour = 0;
  unsigned surfaceColour = 0;
  unsigned group = 0;
  unsigned flags2 = 0;
  unsigned underlineColour = 0;
  unsigned cornerColour = 0;
  unsigned reserved = 0;
};
std::string buttonStyleLine(const ButtonStyle& style);

// The menu panel style of menu scheme 0-6, and the item button style of a
// layout and item scheme 0-7. A scheme out of range counts as 0 (Normal).
const std::string& menuPanelStyle(int menuScheme);
const std::string& itemButtonStyle(PageLayout layout, int itemScheme);

// The colours (0-15) those styles and the title style give a page's parts:
// the menu panel's bright and surface colours, the title button's label and
// surface, the item buttons' label and surface. Schemes out of range count
// as 0, as above. The text menus take their colours from here.
struct PageColours {
  unsigned panelBright;
  unsigned panelSurface;
  unsigned titleLabel;
  unsigned titleSurface;
  unsigned itemLabel;
  unsigned itemSurface;
};
PageColours pageColours(PageLayout layout, int menuScheme, int itemScheme);

// Top-left corner of position k (1-based) and its template: "!|1U", the x
// and y mega-numbers, "00000000". The button text follows it on its line.
struct Point {
  unsigned x;
  unsigned y;
};
Point positionCorner(PageLayout layout, int k);
std::string positionTemplate(PageLayout layout, int k);

// What one page shows.
struct PageContent {
  PageLayout layout = PageLayout::ThreeColumn;
  int menuScheme = 0;
  int itemScheme = 0;
  std::string_view title;  // plain text; made safe for RIPscrip here
  bool nextPage = false;   // every page but the last
  // Button texts of positions 1 to positionsPerPage(layout), already in
  // RIPscrip form ("<>label<>host command"). Missing ones are written as
  // empty buttons ("<><>"), extra ones are ignored.
  std::span<const std::string> positions;
};

// Appends the page's lines to out.
void writePage(RipSink& out, const PageContent& page);
void appendPage(std::string& out, const PageContent& page);

// Appends the line that ends the file, after the last page.
void writeClosingLine(RipSink& out);

// Where each page written by writePage starts in a menu file: the offsets of
// the first lines of its pages, in order. Page k runs up to the start of page
// k+1; the last page to the end, closing line included.
std::vector<std::size_t> menuPageStarts(std::string_view menu);

inline constexpr std::string_view kEmptyButton = "<><>";

}  // namespace talvor
