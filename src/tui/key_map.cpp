#include "tui/key_map.h"

#include <final/final.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "widgets/escape_sequences.h"

namespace talvor::fc {
namespace {

// The library's table keeps pointers to the bytes: they live as long as the program.
constexpr std::array<KeySpelling, 2> kShiftHomeEnd = {{
    {"\x1b[1;2H", EscapeKind::Home},
    {"\x1b[1;2F", EscapeKind::End},
}};

}  // namespace

void addEveryHomeAndEnd() {
  using finalcut::FKeyMap;
  // The library's table: the keys of the terminal's description and its
  // own fallbacks, entries without a sequence among them.
  const FKeyMap::KeyCapMapType& library = FKeyMap::getKeyCapMap();
  FKeyMap::KeyCapMapType map{};
  std::size_t used = 0;
  for (const auto& entry : library)
    if (entry.string != nullptr && entry.length > 0) map[used++] = entry;
  std::vector<std::pair<KeySpelling, finalcut::FKey>> spellings;
  for (const KeySpelling& spelling : homeEndSpellings())
    spellings.emplace_back(spelling, spelling.kind == EscapeKind::Home ? finalcut::FKey::Home : finalcut::FKey::End);
  for (const KeySpelling& spelling : kShiftHomeEnd)
    spellings.emplace_back(spelling,
                           spelling.kind == EscapeKind::Home ? finalcut::FKey::Shift_home : finalcut::FKey::Shift_end);
  for (const auto& [spelling, key] : spellings) {
    const auto same = [&spelling](const FKeyMap::KeyCapMap& e) {
      return e.string != nullptr && std::string_view(e.string, e.length) == spelling.bytes;
    };
    auto* const end = map.begin() + used;
    if (auto* found = std::find_if(map.begin(), end, same); found != end) {
      found->num = key;  // "Find" and "Select" of xterm's description are Home and End here
    } else if (used < map.size()) {
      FKeyMap::KeyCapMap& entry = map[used++];
      entry.num = key;
      entry.string = spelling.bytes.data();
      entry.length = static_cast<decltype(entry.length)>(spelling.bytes.size());
    }
  }
  // The rest repeats the first entry: every entry the parser reads has a sequence.
  if (used > 0) std::fill(map.begin() + used, map.end(), map[0]);
  finalcut::FKeyboard::getInstance().setTermcapMap(map);
}

}  // namespace talvor::fc
