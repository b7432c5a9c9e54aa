/*
 * Lists the entries of a folder whose names begin with a prefix. The prefix test cuts the text to
 * the prefix's length and hands it to the equality test, which folds ASCII letters byte by byte;
 * the folder scan keeps what passes and sorts it.
 */
#include "base/folder_names.h"

#include <dirent.h>
#include <algorithm>
#include <cerrno>

#include "base/file_errors.h"

namespace talvor {
namespace {

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldAscii(a[i]) != foldAscii(b[i])) return false;
  return true;
}

std::vector<std::string> namesStartingWith(const std::string& folder, std::string_view prefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) throwSystemError(errno, folder);
  std::vector<std::string> names;
  // readdir returns null both at the end and on failure; only errno, cleared before each call,
  // tells the two apart.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != ".." && startsWithIgnoringCase(name, prefix)) names.emplace_back(name);
    errno = 0;
  }
  // Taken before closedir, which may change errno.
  const int err = errno;
  ::closedir(dir);
  if (err != 0) throwSystemError(err, folder);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace talvor
