/*
 * Passes a PCBoard list to the reader for its kind, in one form returning the entries of bytes in
 * memory, in the other sending them from a byte source to a sink. Only doors and conferences are
 * given maxLevel. It also gathers the distinct levels found in a list.
 */
#include "lists/pcb_list.h"

#include <algorithm>
#include <cmath>

namespace talvor {

std::vector<std::string> readPcbList(const KindInfo& kind, std::string_view bytes, double maxLevel,
                                     const RecordTick& tick) {
  switch (kind.kind) {
    case kDoors: return readDoorsList(bytes, maxLevel, tick);
    case kConferences: return readConferences(bytes, maxLevel, tick);
    case kDirectories: return readDirectories(bytes, tick);
    case kBulletins: return readBulletins(bytes, tick);
    default: return readScripts(bytes, tick);
  }
}

std::vector<int> menuLevelsOf(const KindInfo& kind, std::string_view bytes) {
  std::vector<int> levels;
  for (const double level : readItemLevels(kind.kind, bytes)) {
    // Fractions round up and negative levels become 0, so 9.5 gives 10 and -3 gives 0; results
    // above 255 are left out.
    const double lowest = std::max(0.0, std::ceil(level));
    if (lowest <= 255) levels.push_back(static_cast<int>(lowest));
  }
  std::sort(levels.begin(), levels.end());
  // std::unique removes only neighbouring duplicates, so the sort has to come first.
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  return levels;
}

void readPcbList(const KindInfo& kind, ByteSource& in, double maxLevel, const RecordTick& tick, EntrySink& out) {
  switch (kind.kind) {
    case kDoors: return readDoorsList(in, maxLevel, tick, out);
    case kConferences: return readConferences(in, maxLevel, tick, out);
    case kDirectories: return readDirectories(in, tick, out);
    case kBulletins: return readBulletins(in, tick, out);
    default: return readScripts(in, tick, out);
  }
}

}  // namespace talvor
