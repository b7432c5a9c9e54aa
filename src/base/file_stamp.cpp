/*
 * Takes a file's stamp from stat data and tests whether a path still matches an earlier one.
 */
#include "base/file_stamp.h"

#include "base/posix_file.h"

namespace talvor {

FileStamp FileStamp::of(const struct stat& st) { return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim}; }

bool operator==(const FileStamp& a, const FileStamp& b) {
  // timespec has no == of its own, so its two fields are compared one by one.
  return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified.tv_sec == b.modified.tv_sec &&
         a.modified.tv_nsec == b.modified.tv_nsec;
}

std::optional<FileStamp> stampOf(const std::string& path) {
  struct stat st = {};
  if (path.empty() || statName(path, st) != 0) return std::nullopt;
  return FileStamp::of(st);
}

bool unchangedSince(const std::string& path, const FileStamp& stamp) {
  const std::optional<FileStamp> now = stampOf(path);
  // A path that can't be looked at counts as changed.
  return now && *now == stamp;
}

}  // namespace talvor
