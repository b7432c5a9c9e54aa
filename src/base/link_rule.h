#pragma once
// Which symbolic links a save may follow to its file: the kernel's own rule
// for protected symlinks (fs.protected_symlinks), applied by the writer
// because it follows the links of its target itself. In a folder that is
// sticky and writable by everyone, a link is followed only when it belongs
// to the user saving or to the folder's owner: another user's link there
// (planted in /tmp, say) would turn the save against a file of ours.
#include <sys/stat.h>
#include <string>

namespace talvor {

// Throws FileError (EACCES) naming the link and its owner when the link at
// path, whose lstat is linkStat, is not to be followed. shownName is what
// the message calls the link ("" when it is the name the caller reports).
void refuseUntrustedLink(const std::string& path, const struct stat& linkStat, const std::string& shownName);

}  // namespace talvor
