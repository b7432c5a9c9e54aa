/*
 * Answers two questions for menu writing: whether a name is already taken, and which BBS name is
 * stored.
 */
#include "ripgen/menu_files.h"

#include <filesystem>

#include "shell/state/bbs_config.h"

namespace talvor {

bool menuFileExists(const std::string& name) {
  if (!canOpenForReading(name)) return false;
  std::error_code ec;
  // A directory can also be opened for reading, so it is ruled out here.
  return !std::filesystem::is_directory(name, ec);
}

std::string storedBbsName() { return readFirstLine(kConfigFileName).value_or(""); }

}  // namespace talvor
