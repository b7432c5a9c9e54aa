#pragma once
// A PCBoard list of any of the five kinds, read by the kind's reader.
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_kind.h"
#include "lists/readers.h"

namespace talvor {

// The entries of a PCBoard list of the kind read from its bytes; maxLevel
// counts for the kinds that use a level. Throws FileError.
std::vector<std::string> readPcbList(const KindInfo& kind, std::string_view bytes, double maxLevel,
                                     const RecordTick& tick);
// The same on input read a piece at a time, the entries into out.
void readPcbList(const KindInfo& kind, ByteSource& in, double maxLevel, const RecordTick& tick, EntrySink& out);

// The security levels (0-255) a menu per level can be made for: for each
// door or conference the lowest level of a caller it is open to (its own
// level, a fraction rounded up, below 0 as 0), those above 255 left out;
// each once, lowest first. Throws FileError.
std::vector<int> menuLevelsOf(const KindInfo& kind, std::string_view bytes);

}  // namespace talvor
