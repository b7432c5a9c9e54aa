/*
 * Reduces a name or an open descriptor to the device and inode that stat reports, and compares two
 * names by that pair.
 */
#include "base/file_identity.h"

#include <sys/stat.h>

#include "base/posix_file.h"

namespace talvor {
namespace {

FileIdentity identityOf(const struct stat& st) { return {st.st_dev, st.st_ino}; }

}  // namespace

std::optional<FileIdentity> identityOfName(const std::string& path) {
  struct stat st = {};
  if (path.empty() || statName(path, st) != 0) return std::nullopt;
  return identityOf(st);
}

std::optional<FileIdentity> identityOfDescriptor(int fd) {
  struct stat st = {};
  if (statFile(fd, st) != 0) return std::nullopt;
  return identityOf(st);
}

bool isSameFile(const std::string& a, const std::string& b) {
  const std::optional<FileIdentity> first = identityOfName(a);
  // Two empty optionals compare equal, so without testing first two missing names would pass as
  // one file.
  return first && first == identityOfName(b);
}

}  // namespace talvor
