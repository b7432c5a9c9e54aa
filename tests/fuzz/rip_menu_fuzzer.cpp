// The RIP menu writer on any list. Properties: ceil(N / positions per page)
// pages; every line ends with CR LF and holds no other CR or LF; the file
// ends with the closing line; and no label, number or title text can add a
// command: each line holds as many unescaped "|" as the same menu made from
// harmless letters in place of every non-blank byte.
#include <algorithm>
#include <cstdint>

#include "fuzz_support.h"
#include "rip/rip_menu.h"
#include "rip/rip_page.h"

using namespace talvor;
using talvor::fuzz::Entries;

namespace {

std::string menuOf(const KindInfo& kind, MenuColours colours, std::string_view bbsName, const Entries& entries) {
  StringSink sink;
  writeMenuPages(sink, kind, colours, bbsName, entries, [] {});
  writeClosingLine(sink);
  return sink.bytes();
}

// Every byte but the blank made a letter: the same layout, nothing to escape.
std::string harmless(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c != ' ') c = 'x';
  return out;
}

std::size_t unescapedBars(std::string_view line) {
  std::size_t bars = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\')
      ++i;  // the next byte is taken as it is
    else if (line[i] == '|')
      ++bars;
  }
  return bars;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const KindInfo& kind = *kindInfo(1 + data[0] % 5);
  const MenuColours colours{data[0] / 5 % 7, data[1] % 8};
  std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t nameLength = std::min<std::size_t>(data[1] / 8, rest.size());
  const std::string_view bbsName = rest.substr(0, nameLength);
  rest.remove_prefix(nameLength);
  Entries entries, plain;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    entries.emplace_back(rest.substr(0, end));
    plain.push_back(harmless(entries.back()));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }

  const std::string menu = menuOf(kind, colours, bbsName, entries);
  const Entries lines = fuzz::linesOf(menu);
  const std::size_t perPage = static_cast<std::size_t>(positionsPerPage(kind.layout));
  const std::size_t pages = (entries.size() + perPage - 1) / perPage;
  FUZZ_CHECK(pageCount(kind, entries.size()) == pages, std::to_string(entries.size()));
  FUZZ_CHECK(static_cast<std::size_t>(std::count(lines.begin(), lines.end(), "@POFF@")) == pages,
             std::to_string(entries.size()) + " entries");
  FUZZ_CHECK(!lines.empty() && lines.back() == "!|1K|1K|*|#|#|#", "no closing line");
  for (const std::string& line : lines)
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string_view::npos, fuzz::shown(line));

  const std::string reference = menuOf(kind, colours, harmless(bbsName), plain);
  const Entries referenceLines = fuzz::linesOf(reference);
  FUZZ_CHECK(lines.size() == referenceLines.size(), "line count differs from the harmless menu");
  for (std::size_t i = 0; i < lines.size(); ++i)
    FUZZ_CHECK(unescapedBars(lines[i]) == unescapedBars(referenceLines[i]), "unescaped | in " + fuzz::shown(lines[i]));
  return 0;
}
