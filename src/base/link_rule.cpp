/*
 * Judges a symbolic link by its owner and by the mode and owner of the folder holding it: a normal
 * return lets the link be followed, an exception stops the save.
 */
#include "base/link_rule.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

#include "base/file_errors.h"
#include "base/path_parts.h"
#include "base/posix_file.h"

namespace talvor {
namespace {

std::string userName(uid_t uid) {
  std::vector<char> buffer(4096);
  struct passwd entry = {};
  struct passwd* found = nullptr;
  // A failed lookup or a uid without an entry gives the number instead, so the message can still
  // tell whose link it is.
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) return found->pw_name;
  return std::to_string(uid);
}

}  // namespace

void refuseUntrustedLink(const std::string& path, const struct stat& linkStat, const std::string& shownName) {
  struct stat folder = {};
  if (statName(folderOf(path), folder) != 0) return;  // the save itself then says what is wrong
  // Both bits are needed: mode 1777 counts, 0777 and 1755 do not.
  const bool open = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  if (!open || linkStat.st_uid == ::geteuid() || linkStat.st_uid == folder.st_uid) return;
  std::string text = shownName.empty() ? "A symbolic link" : "Leads to " + shownName + ", a symbolic link";
  text += " of user " + userName(linkStat.st_uid) + " in a world-writable sticky folder: not followed";
  throw FileError(text, {}, EACCES);
}

}  // namespace talvor
