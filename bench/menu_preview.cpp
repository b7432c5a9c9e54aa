// What Preview Menu costs on the biggest list: 65,535 conferences (1,366
// pages). Times opening the preview (the whole menu written to memory and
// page 1 drawn as cells) and turning to pages in the middle and at the end,
// and, for comparison, drawing the last page from the whole file as a RIP
// terminal would (every page before it drawn too).
// Usage: bench_menu_preview [COUNT]   (default 65,535)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/menus/menu_preview.h"
#include "base/text_helpers.h"
#include "silent_operator.h"

namespace {

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Best of runs of fn, in milliseconds.
template <class Fn>
double best(int runs, Fn&& fn) {
  double b = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    b = std::min(b, msSince(start));
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc == 2 ? std::strtol(argv[1], nullptr, 10) : 65535;
  if (count < 1) {
    std::fprintf(stderr, "usage: %s [COUNT]\n", argv[0]);
    return 2;
  }
  talvor::bench::SilentOperator op;
  talvor::App app(op);
  std::vector<std::string> entries;
  static const char* const kWords[] = {"General", "Sysops", "Games", "Files", "Chat", "Adult", "Tech", "Local"};
  for (long i = 0; i < count; ++i)
    entries.push_back(talvor::padTo(std::string(kWords[i % 8]) + " Conference " + std::to_string(i), 22) +
                      talvor::numberText(static_cast<double>(i)));
  app.state.FileType = talvor::kConferences;
  app.main.showListFor(app.state.FileType);
  app.main.de.assign(std::move(entries));
  const talvor::KindInfo& kind = *talvor::kindInfo(talvor::kConferences);

  std::size_t pages = 0;
  const double open = best(3, [&] {
    talvor::MenuPreview p(kind, {}, "Benchmark Bulletin B", app.main.de.entries());
    pages = p.pageCount();
    (void)p.page(1);
  });
  const talvor::MenuPreview preview(kind, {}, "Benchmark Bulletin B", app.main.de.entries());
  const double middle = best(5, [&] { (void)preview.page(pages / 2); });
  const double last = best(5, [&] { (void)preview.page(pages); });
  const auto start = std::chrono::steady_clock::now();
  const auto whole = talvor::renderRipPage(preview.bytes(), pages);
  const double fromWholeFile = msSince(start);
  std::printf("entries %ld pages %zu bytes %zu\n", count, pages, preview.bytes().size());
  std::printf("open (menu written, page 1 as cells): %.1f ms\n", open);
  std::printf("turn to page %zu: %.2f ms; to page %zu: %.2f ms\n", pages / 2, middle, pages, last);
  std::printf("last page drawn from the whole file instead: %.0f ms%s\n", fromWholeFile, whole ? "" : " (no page)");
  return 0;
}
