#include "lists/pcb_list.h"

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

}  // namespace talvor
