/*
 * Identifies a name by device and inode, or by its full path whenever stat fails, whatever the
 * reason.
 */
#include "base/same_file.h"

#include <sys/stat.h>

#include "base/written_path.h"

namespace talvor {

FileIdentity fileIdentity(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) == 0)
    return {true, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), {}};
  return {false, 0, 0, fullPathOf(name)};
}

}  // namespace talvor
