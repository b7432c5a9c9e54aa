#include "rip/menu_preview.h"

#include <algorithm>

#include "rip/display_file.h"
#include "rip/rip_menu.h"
#include "rip/rip_page.h"
#include "rip/rip_reader.h"
#include "rip/rip_text.h"
#include "rip/text_menu.h"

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

// A text menu in memory with where each page starts: the writer hands each
// page over in one piece.
class PagedSink final : public RipSink {
 public:
  PagedSink(std::string& bytes, std::vector<std::size_t>& starts) : bytes_(bytes), starts_(starts) {}
  void write(std::string_view page) override {
    starts_.push_back(bytes_.size());
    bytes_ += page;
  }

 private:
  std::string& bytes_;
  std::vector<std::size_t>& starts_;
};

std::string_view viewName(PreviewView view) {
  switch (view) {
    case PreviewView::Rip: return "RIP";
    case PreviewView::Ansi: return "ANSI";
    default: return "Plain";
  }
}

}  // namespace

PreviewView nextView(PreviewView view) {
  switch (view) {
    case PreviewView::Rip: return PreviewView::Ansi;
    case PreviewView::Ansi: return PreviewView::Plain;
    default: return PreviewView::Rip;
  }
}

MenuPreview::MenuPreview(const KindInfo& kind, MenuColours colours, std::string bbsName,
                         const std::vector<std::string>& entries)
    : kind_(&kind), bbsName_(std::move(bbsName)) {
  StringSink sink;
  writeRipMenu(sink, kind, colours, bbsName_, entries, nullptr);
  bytes_ = sink.bytes();
  starts_ = menuPageStarts(bytes_);
  PagedSink ansi(ansi_, ansiStarts_), plain(plain_, plainStarts_);
  writeTextMenus({&ansi, &plain}, kind, colours, bbsName_, entries, nullptr);
}

PreviewPage MenuPreview::textPage(PreviewView view, std::size_t n) const {
  PreviewPage out;
  out.count = pageCount();
  out.number = std::min(std::max<std::size_t>(n, 1), std::max<std::size_t>(out.count, 1));
  const std::string& bytes = textMenuBytes(view);
  const std::vector<std::size_t>& starts = view == PreviewView::Plain ? plainStarts_ : ansiStarts_;
  if (out.number <= starts.size()) {
    // Each page clears the screen first: drawn alone, it is what the caller
    // sees at its More? prompt.
    const std::size_t from = starts[out.number - 1];
    const std::size_t to = out.number < starts.size() ? starts[out.number] : bytes.size();
    drawDisplayFile(std::string_view(bytes).substr(from, to - from), [&out](TextScreenPage&& screen) {
      out.cells = std::move(screen.cells);
      return false;
    });
  }
  out.cells.writeLine(kCellRows - 1, previewStatusLine(view, out.number, out.count), kStatusFg, kStatusBg);
  return out;
}

PreviewPage MenuPreview::page(PreviewView view, std::size_t n) const {
  if (view != PreviewView::Rip) return textPage(view, n);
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
  out.cells.writeLine(kCellRows - 1, previewStatusLine(PreviewView::Rip, out.number, out.count), kStatusFg, kStatusBg);
  return out;
}

std::string previewStatusLine(PreviewView view, std::size_t page, std::size_t pages) {
  std::string next(viewName(nextView(view)));
  if (next == "Plain") next = "plain";
  return " " + std::string(viewName(view)) + " page " + std::to_string(page) + " of " + std::to_string(pages) +
         "  PgDn PgUp Home End: pages  Tab: " + next + "  Esc: close";
}

}  // namespace talvor
