#pragma once
// Whether two names are one file: through symbolic links, hard links and
// other spellings of the same path. A command that reads some files and
// writes others refuses to write over what it reads.
#include <cstdint>
#include <string>

namespace talvor {

// What a name stands for: the device and inode of the file it leads to
// (links followed) when that exists, else its full path.
struct FileIdentity {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::string fullPath;  // when it does not exist
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity fileIdentity(const std::string& name);

inline bool sameFile(const std::string& a, const std::string& b) { return fileIdentity(a) == fileIdentity(b); }

}  // namespace talvor
