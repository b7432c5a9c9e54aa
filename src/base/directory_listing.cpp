#include "base/directory_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/entry_order.h"
#include "base/file_errors.h"

namespace talvor {
namespace {

// Case folded first, then the bytes, so that the order does not depend on
// the order the system lists names in.
bool nameBefore(const std::string& a, const std::string& b) {
  const int c = compareEntries(a, b);
  return c != 0 ? c < 0 : a < b;
}

// Names of a directory's entries, split into directories and the rest.
void readDirectory(const std::string& path, std::vector<std::string>* subdirectories,
                   std::vector<std::string>* others) {
  DIR* dir = ::opendir(path.c_str());
  if (!dir) {
    if (errno == ENOENT) throw FileError(errtext::kPathNotFound);  // a directory, not a file, is missing
    throwSystemError(errno, path);
  }
  const int fd = ::dirfd(dir);
  errno = 0;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    bool isDirectory;
    if (e->d_type == DT_DIR) {
      isDirectory = true;
    } else if (e->d_type != DT_UNKNOWN && e->d_type != DT_LNK) {
      isDirectory = false;
    } else {
      struct stat st = {};  // follows links: a link to a directory is a directory
      isDirectory = ::fstatat(fd, name.c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    auto* target = isDirectory ? subdirectories : others;
    if (target) target->push_back(name);
    errno = 0;
  }
  const int err = errno;
  ::closedir(dir);
  if (err != 0) throwSystemError(err, path);
  if (subdirectories) std::sort(subdirectories->begin(), subdirectories->end(), nameBefore);
  if (others) std::sort(others->begin(), others->end(), nameBefore);
}

bool pseudoFileSystem(std::string_view type) {
  static constexpr std::string_view kPseudo[] = {
      "autofs",     "binfmt_misc", "bpf",        "cgroup",     "cgroup2",   "configfs", "debugfs", "devpts",
      "devtmpfs",   "efivarfs",    "fusectl",    "hugetlbfs",  "mqueue",    "nsfs",     "proc",    "pstore",
      "ramfs",      "rootfs",      "rpc_pipefs", "securityfs", "selinuxfs", "sysfs",    "tmpfs",   "tracefs",
      "fuse.lxcfs", "nfsd",        "devfs",      "usbfs",      "xenfs",
  };
  return std::find(std::begin(kPseudo), std::end(kPseudo), type) != std::end(kPseudo);
}

std::string decodeMountField(std::string_view field) {
  const auto octal = [](char c) { return c >= '0' && c <= '7'; };
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2]) && octal(field[i + 3])) {
      out.push_back(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

std::string homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

}  // namespace

// "/a/b/" and "/a//b/." become "/a/b"; the root stays "/".
std::string normalDirectory(const std::string& path) {
  std::vector<std::string> parts;
  std::istringstream in(path);
  std::string part;
  while (std::getline(in, part, '/')) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (const auto& p : parts) out += "/" + p;
  return out.empty() ? "/" : out;
}

bool isDirectory(const std::string& path) {
  struct stat st = {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string currentDirectory() {
  std::string buf(4096, '\0');
  while (!::getcwd(buf.data(), buf.size())) {
    if (errno != ERANGE) return "/";
    buf.resize(buf.size() * 2);
  }
  buf.resize(std::char_traits<char>::length(buf.c_str()));
  return buf;
}

std::string joinName(std::string_view directoryPath, std::string_view filePart) {
  std::string name(directoryPath);
  if (name.empty() || name.back() != '/') name += '/';
  name += filePart;
  return name;
}

std::vector<DirectoryEntry> directoryListing(const std::string& path) {
  const std::string dir = normalDirectory(path);
  std::vector<std::string> subdirectories;
  readDirectory(dir, &subdirectories, nullptr);

  std::vector<DirectoryEntry> listing;
  listing.push_back({"/", "/", 0, true});
  std::string sofar;
  int depth = 0;
  std::istringstream in(dir);
  std::string part;
  while (std::getline(in, part, '/')) {
    if (part.empty()) continue;
    sofar += "/" + part;
    listing.push_back({sofar, part, ++depth, true});
  }
  for (const auto& name : subdirectories) listing.push_back({joinName(dir, name), name, depth + 1, false});
  return listing;
}

int openDirectoryIndex(const std::vector<DirectoryEntry>& listing) {
  int index = -1;
  for (std::size_t i = 0; i < listing.size() && listing[i].open; ++i) index = static_cast<int>(i);
  return index;
}

std::vector<std::string> fileListing(const std::string& path) {
  std::vector<std::string> files;
  readDirectory(path, nullptr, &files);
  return files;
}

std::vector<std::string> realMountPoints(std::string_view mountsText) {
  std::vector<std::string> points;
  std::istringstream in{std::string(mountsText)};
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string device, point, type;
    if (!(fields >> device >> point >> type)) continue;
    if (pseudoFileSystem(type)) continue;
    points.push_back(decodeMountField(point));
  }
  return points;
}

std::vector<std::string> driveList(const std::vector<std::string>& mountPoints, const std::string& home) {
  std::vector<std::string> drives = {"/"};
  if (!home.empty() && normalDirectory(home) != "/") drives.push_back(normalDirectory(home));
  std::vector<std::string> rest;
  for (const auto& p : mountPoints) {
    const std::string point = normalDirectory(p);
    if (std::find(drives.begin(), drives.end(), point) == drives.end() &&
        std::find(rest.begin(), rest.end(), point) == rest.end())
      rest.push_back(point);
  }
  std::sort(rest.begin(), rest.end());
  drives.insert(drives.end(), rest.begin(), rest.end());
  return drives;
}

std::vector<std::string> systemDrives() {
  std::ifstream in("/proc/self/mounts");
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> points;
  for (auto& p : realMountPoints(text.str()))
    if (isDirectory(p)) points.push_back(std::move(p));
  std::string home = homeDirectory();
  if (!home.empty() && !isDirectory(home)) home.clear();
  return driveList(points, home);
}

int driveIndexFor(const std::vector<std::string>& drives, const std::string& directory) {
  int best = -1;
  std::size_t bestLength = 0;
  for (std::size_t i = 0; i < drives.size(); ++i) {
    const std::string& d = drives[i];
    const bool contains =
        d == "/" || directory == d ||
        (directory.size() > d.size() && directory.compare(0, d.size(), d) == 0 && directory[d.size()] == '/');
    if (contains && (best < 0 || d.size() > bestLength)) {
      best = static_cast<int>(i);
      bestLength = d.size();
    }
  }
  return best;
}

}  // namespace talvor
