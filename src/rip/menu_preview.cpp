#include "rip/menu_preview.h"

#include <algorithm>

#include "rip/rip_menu.h"
#include "rip/rip_page.h"
#include "rip/rip_reader.h"
#include "rip/rip_text.h"

namespace talvor {
namespace {

constexpr std::uint8_t kStatusFg = 0;  // black on light gray, as the main window
constexpr std::uint8_t kStatusBg = 7;

// The lines naming the problems, in the rows just above the status line;
// when there are more than fit, the last row says how many are left out.
void writeProblemLines(CellPicture& cells, const std::vector<FitProblem>& problems) {
  const std::size_t rows = static_cast<std::size_t>(kProblemRows);
  const std::size_t shown = problems.size() <= rows ? problems.size() : rows - 1;
  int row = kCellRows - 1 - static_cast<int>(problems.size() <= rows ? problems.size() : rows);
  for (std::size_t i = 0; i < shown; ++i) cells.writeLine(row++, problems[i].message, kWarningFg, kWarningBg);
  if (shown < problems.size())
    cells.writeLine(row, "... and " + std::to_string(problems.size() - shown) + " more labels that do not fit",
                    kWarningFg, kWarningBg);
}

}  // namespace

MenuPreview::MenuPreview(const KindInfo& kind, MenuColours colours, std::string bbsName,
                         const std::vector<std::string>& entries)
    : kind_(&kind), bbsName_(std::move(bbsName)) {
  StringSink sink;
  writeRipMenu(sink, kind, colours, bbsName_, entries, nullptr);
  bytes_ = sink.bytes();
  starts_ = menuPageStarts(bytes_);
}

PreviewPage MenuPreview::page(std::size_t n) const {
  PreviewPage out;
  out.count = pageCount();
  out.number = std::min(std::max<std::size_t>(n, 1), std::max<std::size_t>(out.count, 1));
  if (out.count == 0) return out;
  // Each page is a scene of its own: drawing it alone shows what a caller
  // sees at its More prompt, and costs the same on page 1 and page 1,000.
  const std::size_t from = starts_[out.number - 1];
  const std::size_t to = out.number < out.count ? starts_[out.number] : bytes_.size();
  const std::optional<RipPicture> screen = renderRipPage(std::string_view(bytes_).substr(from, to - from), 1);
  if (screen) {
    out.cells = cellPicture(*screen);
    const std::string title = ripUnescape(ripText(pageTitle(bbsName_, *kind_, out.number, out.count)));
    out.problems = fitProblems(*screen, title);
    markProblems(out.cells, out.problems);
  }
  writeProblemLines(out.cells, out.problems);
  out.cells.writeLine(kCellRows - 1, previewStatusLine(out.number, out.count), kStatusFg, kStatusBg);
  return out;
}

std::string previewStatusLine(std::size_t page, std::size_t pages) {
  return " Page " + std::to_string(page) + " of " + std::to_string(pages) +
         "  PgDn next  PgUp previous  Home first  End last  Esc close";
}

}  // namespace talvor
