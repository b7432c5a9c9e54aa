#pragma once
// Which file a name leads to: its device and inode, links followed, so that
// another spelling of the path, a hard link or a symbolic link all count as
// the same file. For the commands that must not write over a file they read.
#include <sys/types.h>
#include <optional>
#include <string>

namespace talvor {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The file path leads to (links followed); nullopt when there is none (or
// it cannot be looked at).
std::optional<FileIdentity> identityOfName(const std::string& path);

// The file open as fd (standard input, say); nullopt when fd is not open.
std::optional<FileIdentity> identityOfDescriptor(int fd);

// True when both names lead to one existing file. A name with nothing behind
// it is no file's: a file not made yet is never the same as another.
bool isSameFile(const std::string& a, const std::string& b);

}  // namespace talvor
