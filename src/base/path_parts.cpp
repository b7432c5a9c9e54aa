/*
 * Splits a path at its last slash by text alone, without asking the disk; "a/" gives "a" and an
 * empty name.
 */
#include "base/path_parts.h"

namespace talvor {

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace talvor
