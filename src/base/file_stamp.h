#pragma once
// What a file was when the program read it: device, inode, size and time of
// the last change. A save compares it with the file on disk now, so that a
// change made by another program (a cron job, a second copy of Talvor, an
// editor) since the load is not overwritten without a question.
#include <sys/stat.h>
#include <optional>
#include <string>

namespace talvor {

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  struct timespec modified = {};

  static FileStamp of(const struct stat& st);
  friend bool operator==(const FileStamp& a, const FileStamp& b);
};

// The stamp of the file path names now (links followed); nullopt when
// there is none.
std::optional<FileStamp> stampOf(const std::string& path);

// True when path names the file stamp was taken of, unchanged since: the
// same device and inode, size and modification time.
bool unchangedSince(const std::string& path, const FileStamp& stamp);

}  // namespace talvor
