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

}  // namespace talvor
