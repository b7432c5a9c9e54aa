#pragma once
// The order of a sorted list of entries (CP437 bytes), as the sorted list
// box keeps it and the command line writes it.
#include <string>
#include <string_view>
#include <vector>

#include "base/entry_list.h"

namespace talvor {

// Byte by byte, letters a-z counted as A-Z, every other byte by its code;
// a text that begins another sorts first. <0, 0 or >0.
int compareEntries(std::string_view a, std::string_view b);

// Puts entries in the order a sorted list gets by adding them one by one
// without a position (what ListBox::assign does), in O(n log n).
void sortAsAdded(std::vector<std::string>& entries);
// The same order for a list in blocks; its entries do not move.
void sortAsAdded(EntryList& entries);

}  // namespace talvor
