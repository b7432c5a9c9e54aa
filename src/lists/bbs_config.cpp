/*
 * Reads the stored BBS name, empty when no first line can be had, and shortens names for menus.
 */
#include "lists/bbs_config.h"

#include "base/file_io.h"

namespace talvor {

std::string storedBbsName() { return readFirstLine(kConfigFileName).value_or(""); }

std::string menuBbsName(std::string_view name) { return std::string(name.substr(0, kBbsNameLength)); }

}  // namespace talvor
