/*
 * Lays list entries out as pages of text cells and writes them as a plain menu, a coloured one, or
 * both. writeTextMenus() gathers a page of items and passes it to TextMenuWriter, which builds the
 * cells once and lets writePlain() and writeAnsi() dress them differently. Both build their page
 * in the same buffer, so one page is handed to its sink before the other is begun. Pages must come
 * in order, as the writer counts them itself for the title. Two further functions derive the text
 * menus' file names.
 */
#include "rip/text_menu.h"

#include <algorithm>
#include <array>

#include "rip/menu_file_names.h"

namespace talvor {
namespace {

constexpr std::size_t kScreenColumns = 80;
constexpr char kRuleCharacter = '\xC4';  // CP437 single horizontal line
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPagingOff = "@POFF@";
constexpr std::string_view kPagingOn = "@PON@";
constexpr std::string_view kMorePrompt = "@MORE@";
constexpr std::string_view kClearScreen = "\x1b[2J\x1b[H";
constexpr std::string_view kResetColours = "\x1b[0m";
constexpr std::string_view kPcbClearScreen = "\f";
constexpr std::string_view kPcbResetColours = "@X07";

struct Grid {
  std::size_t columns;
  std::size_t cellWidth;
  std::size_t width;
};

// The pitch is a cell and the blank after it; the last column has no such blank, hence the final
// minus one.
Grid gridFor(PageLayout layout) {
  const auto columns = static_cast<std::size_t>(columnsOf(layout));
  const std::size_t pitch = kScreenColumns / columns;
  return {columns, pitch - 1, columns * pitch - 1};
}

// "ESC[0;1;33;40m" for PC colours 14 on 0.
std::string sgr(unsigned foreground, unsigned background) {
  static constexpr std::array<char, 8> kAnsiDigit = {'0', '4', '2', '6', '1', '5', '3', '7'};
  // The leading 0 clears what earlier codes set; without it a dark colour after a bright one would
  // stay bright.
  std::string code = "\x1b[0;";
  if (foreground > 7) code += "1;";
  code += '3';
  code += kAnsiDigit[foreground & 7];
  code += ";4";
  code += kAnsiDigit[background & 7];
  code += 'm';
  return code;
}

// "@X0E" for PC colours 14 on 0: background digit, then foreground. @X00
// saves the colour in PCBoard; black on black is written @X80 (blinking
// black on black), which looks the same.
std::string pcbColourCode(unsigned foreground, unsigned background) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string code = "@X";
  code += (foreground & 15) == 0 && (background & 7) == 0 ? '8' : kHex[background & 7];
  code += kHex[foreground & 15];
  return code;
}

// Control characters from start on become blanks.
void blankControls(std::string& text, std::size_t start) {
  for (auto it = text.begin() + static_cast<std::ptrdiff_t>(start); it != text.end(); ++it)
    if (static_cast<unsigned char>(*it) < 32) *it = ' ';
}

// Appends at most width bytes of text, control characters as blanks.
void appendClean(std::string& out, std::string_view text, std::size_t width) {
  // Cleaning starts where the new text begins, because out may already hold colour codes whose ESC
  // bytes must survive.
  const std::size_t start = out.size();
  out.append(text.substr(0, width));
  blankControls(out, start);
}

void appendPadded(std::string& out, std::string_view text, std::size_t width) {
  out.append(text);
  // The text must not be longer than width, or the unsigned difference wraps to a huge count;
  // fillCells() cuts the cells so that this holds.
  out.append(width - text.size(), ' ');
}

void trimTrailingBlanksOf(std::string& line) {
  // A line of blanks alone has no such position and becomes empty.
  const std::size_t end = line.find_last_not_of(' ');
  line.resize(end == std::string::npos ? 0 : end + 1);
}

// Builds both menus page by page: the cells of a page once, then each
// file's page in one buffer, handed to its sink when complete.
class TextMenuWriter {
 public:
  // The writer keeps references to out and kind and a view of bbsName, so these must outlive it.
  // The colour codes are put together once here, since they are the same on every page.
  TextMenuWriter(const TextMenuSinks& out, const KindInfo& kind, MenuColours colours, std::string_view bbsName,
                 std::size_t pages)
      : out_(out),
        kind_(kind),
        bbsName_(bbsName),
        grid_(gridFor(kind.layout)),
        pages_(pages),
        cells_(static_cast<std::size_t>(positionsPerPage(kind.layout))) {
    const PageColours c = pageColours(kind.layout, colours.menuScheme, colours.itemScheme);
    const bool pcb = out.ansiCodes == ColourCodes::PcBoard;
    const auto code = pcb ? pcbColourCode : sgr;
    panel_ = code(c.panelBright, c.panelSurface);
    title_ = code(c.titleLabel, c.titleSurface);
    item_ = code(c.itemLabel, c.itemSurface);
    clear_ = pcb ? kPcbClearScreen : kClearScreen;
    reset_ = pcb ? kPcbResetColours : kResetColours;
  }

  // items[0] to items[used - 1] stand at positions 1 to used; the rest of
  // the page is empty.
  void writePage(const std::vector<ItemText>& items, std::size_t used, bool last) {
    ++page_;
    fillCells(items, used);
    const std::string title = pageTitle(bbsName_, kind_, page_, pages_);
    if (out_.plain != nullptr) writePlain(title, last);
    if (out_.ansi != nullptr) writeAnsi(title, last);
  }

 private:
  void fillCells(const std::vector<ItemText>& items, std::size_t used) {
    // Items without a label are not shown, so their numbers do not widen the column. With "9" and
    // "120" on a page the width is 3, and the 9 gets two blanks before it.
    std::size_t numberWidth = 1;
    for (std::size_t k = 0; k < used; ++k)
      if (!items[k].label.empty()) numberWidth = std::max(numberWidth, items[k].selectionNumber.size());
    for (std::size_t k = 0; k < cells_.size(); ++k) {
      std::string& cell = cells_[k];
      cell.clear();
      // Items from used on may be left over from the page before, so they must not be read as
      // entries.
      if (k >= used || items[k].label.empty()) continue;
      cell.append(numberWidth - std::min(numberWidth, items[k].selectionNumber.size()), ' ');
      cell += items[k].selectionNumber;
      cell += "  ";
      cell += items[k].label;
      // Cut after number and label are joined, so a long label loses its end and the number stays;
      // the padding relies on this limit.
      if (cell.size() > grid_.cellWidth) cell.resize(grid_.cellWidth);
      blankControls(cell, 0);
    }
  }

  void appendTitle(std::string& out, std::string_view title) const { appendClean(out, title, grid_.width); }

  void appendClosing(std::string& out, bool last) const {
    out += kPagingOn;
    out += kLineEnd;
    if (!last) {
      out += kMorePrompt;
      out += kLineEnd;
    }
  }

  void writePlain(std::string_view title, bool last) {
    std::string& text = buffer_;
    text.clear();
    text += kPagingOff;
    text += kLineEnd;
    text += '\f';
    appendTitle(text, title);
    text += kLineEnd;
    text.append(grid_.width, kRuleCharacter);
    text += kLineEnd;
    std::string row;
    for (std::size_t r = 0; r < static_cast<std::size_t>(kRowsPerPage); ++r) {
      row.clear();
      for (std::size_t c = 0; c < grid_.columns; ++c) {
        if (c > 0) row += ' ';
        // Cells run row by row: with 3 columns, row 1 and column 2 (from 0) take index 5, the
        // sixth item. Padding keeps the next column in line; what trails after the last cell is
        // trimmed below.
        appendPadded(row, cells_[r * grid_.columns + c], grid_.cellWidth);
      }
      trimTrailingBlanksOf(row);
      text += row;
      text += kLineEnd;
    }
    appendClosing(text, last);
    out_.plain->write(text);
  }

  void writeAnsi(std::string_view title, bool last) {
    std::string& text = buffer_;
    text.clear();
    text += kPagingOff;
    text += kLineEnd;
    text += panel_;
    text += clear_;
    text += title_;
    // The codes before this point take bytes but no columns, so the title's padding is measured
    // from here. appendTitle() cuts to the grid's width, which keeps the difference from going
    // below zero.
    const std::size_t titleStart = text.size();
    appendTitle(text, title);
    text.append(grid_.width - (text.size() - titleStart), ' ');
    text += kLineEnd;
    text += panel_;
    text.append(grid_.width, kRuleCharacter);
    text += kLineEnd;
    for (std::size_t r = 0; r < static_cast<std::size_t>(kRowsPerPage); ++r) {
      for (std::size_t c = 0; c < grid_.columns; ++c) {
        if (c > 0) {
          text += panel_;
          text += ' ';
        }
        text += item_;
        appendPadded(text, cells_[r * grid_.columns + c], grid_.cellWidth);
      }
      if (r + 1 == static_cast<std::size_t>(kRowsPerPage)) text += reset_;
      text += kLineEnd;
    }
    appendClosing(text, last);
    out_.ansi->write(text);
  }

  const TextMenuSinks& out_;
  const KindInfo& kind_;
  std::string_view bbsName_;
  Grid grid_;
  std::size_t pages_;
  std::size_t page_ = 0;
  std::vector<std::string> cells_;
  std::string panel_, title_, item_;
  std::string_view clear_, reset_;
  std::string buffer_;
};

}  // namespace

void writeTextMenus(const TextMenuSinks& out, const KindInfo& kind, MenuColours colours, std::string_view bbsName,
                    const std::vector<std::string>& entries, const std::function<void()>& onEntry) {
  const auto perPage = static_cast<std::size_t>(positionsPerPage(kind.layout));
  TextMenuWriter writer(out, kind, colours, bbsName, pageCount(kind, entries.size()));
  std::vector<ItemText> items(perPage);
  std::size_t used = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (onEntry) onEntry();
    // A full page waits until another entry turns up, so its last flag is known. With 48 places
    // and 96 entries, page 1 is written when entry 49 arrives and page 2 after the loop, marked
    // last. An empty list writes nothing.
    if (used == perPage) {
      writer.writePage(items, used, false);
      used = 0;
    }
    items[used++] = itemText(kind, entries[i], i + 1);
  }
  if (used > 0) writer.writePage(items, used, true);
}

std::optional<TextMenuNames> textMenuNames(std::string_view ripName) {
  const LanguageSplit split = splitLanguage(ripName);
  const std::string_view stem = split.stem;
  if (stem.size() < 2) return std::nullopt;
  const char last = stem.back();
  const char beforeLast = stem[stem.size() - 2];
  // A name such as "menus/R" would leave no file name once the R is dropped; the length test above
  // catches a bare "R".
  if ((last != 'R' && last != 'r') || beforeLast == '/') return std::nullopt;
  std::string plain(stem.substr(0, stem.size() - 1));
  // Built before plain gets its language extension, so that the G lands in front of it; its case
  // follows the R.
  std::string ansi = plain + (last == 'R' ? 'G' : 'g');
  plain += split.language;
  ansi += split.language;
  return TextMenuNames{std::move(ansi), std::move(plain)};
}

// Accepts any name as it is, with no check of its last letter: "Door" gives "DoorG" and "Door".
TextMenuNames textMenuNamesForPlain(std::string_view plainName) {
  const LanguageSplit split = splitLanguage(plainName);
  return {std::string(split.stem) + "G" + std::string(split.language), std::string(plainName)};
}

}  // namespace talvor
