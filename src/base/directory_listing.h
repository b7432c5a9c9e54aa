#pragma once
// What a file selection window lists, read from the file system: a
// directory's subdirectories and files, and the drives (the root, the home
// directory and the mount points of the real file systems). Paths are
// native bytes.
#include <string>
#include <string_view>
#include <vector>

namespace talvor {

// One line of the directory list, which shows a path the way a DOS
// directory list does: the root, each ancestor and the open directory
// itself (open folders, one level deeper each), then its subdirectories.
struct DirectoryEntry {
  std::string path;   // what the list reports for this line: a full path
  std::string name;   // what it shows: "/" for the root, else the last part
  int depth = 0;      // indentation level, 0 for the root
  bool open = false;  // an ancestor or the open directory; false for a subdirectory
  friend bool operator==(const DirectoryEntry&, const DirectoryEntry&) = default;
};

// The name in the box: the directory path, "/" unless it already ends with
// one, then the file part ("/" and "DOORS.LST" give "/DOORS.LST").
std::string joinName(std::string_view directoryPath, std::string_view filePart);

// The directory list of path (absolute). The subdirectories are sorted
// without regard to case; "." and ".." are left out. Throws FileError when
// the directory cannot be read.
std::vector<DirectoryEntry> directoryListing(const std::string& path);
// Index of the open directory itself in such a listing.
int openDirectoryIndex(const std::vector<DirectoryEntry>& listing);

// Every entry of the directory that is not a directory, sorted without
// regard to case. Throws FileError when the directory cannot be read.
std::vector<std::string> fileListing(const std::string& path);

// Mount points of the real file systems in the text of /proc/self/mounts,
// in the order of that text, without pseudo file systems (proc, sysfs,
// tmpfs, cgroup, ...). Octal escapes ("\040") are decoded.
std::vector<std::string> realMountPoints(std::string_view mountsText);

// The drive list: "/", then home (when given and not "/"), then the mount
// points sorted, each once.
std::vector<std::string> driveList(const std::vector<std::string>& mountPoints, const std::string& home);

// The drive list of this system: /proc/self/mounts and the home directory,
// keeping only mount points that are directories.
std::vector<std::string> systemDrives();

// The drive of a directory: the longest drive path that contains it.
int driveIndexFor(const std::vector<std::string>& drives, const std::string& directory);

// "/a/b/" and "/a//b/." become "/a/b"; "." and ".." are resolved by
// name, and the root stays "/".
std::string normalDirectory(const std::string& path);
// Whether path names a directory (following links).
bool isDirectory(const std::string& path);
// The working directory, "/" when it cannot be read.
std::string currentDirectory();

}  // namespace talvor
