#include "tui/key_map.h"

#include <final/final.h>

#include <algorithm>

#include "widgets/escape_sequences.h"

namespace talvor::fc {

void addEveryHomeAndEnd() {
  using finalcut::FKeyMap;
  // The library's table: the keys of the terminal's description and its
  // own fallbacks, entries without a sequence among them.
  const FKeyMap::KeyCapMapType& library = FKeyMap::getKeyCapMap();
  FKeyMap::KeyCapMapType map{};
  std::size_t used = 0;
  for (const auto& entry : library)
    if (entry.string != nullptr && entry.length > 0) map[used++] = entry;
  for (const KeySpelling& spelling : homeEndSpellings()) {
    const finalcut::FKey key = spelling.kind == EscapeKind::Home ? finalcut::FKey::Home : finalcut::FKey::End;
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
