/*
 * Turns errno values into the fixed texts shown to the operator and tells failures of the name
 * from other failures. The errno alone decides, except that ENOENT takes a second look at the disk
 * to tell a missing file from a missing folder. throwSystemError keeps the errno in the exception,
 * where isNameError reads it later.
 */
#include "base/file_errors.h"

#include <sys/stat.h>
#include <cerrno>

#include "base/posix_file.h"

namespace talvor {
namespace {

bool parentDirectoryExists(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return true;  // relative to the current directory
  // "a/b/c" gives "a/b"; "/x" gives "/", as cutting at slash 0 would leave an empty name.
  const std::string dir = slash == 0 ? "/" : path.substr(0, slash);
  struct stat st = {};
  return statName(dir, st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string describeSystemError(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
      if (path.empty()) return errtext::kBadFileName;
      return parentDirectoryExists(path) ? errtext::kFileNotFound : errtext::kPathNotFound;
    case ENOTDIR:
    case ELOOP: return errtext::kPathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return errtext::kBadFileName;
    case EBADF: return errtext::kBadFileNameOrNumber;
    case EACCES:
    case EPERM:
    case EROFS: return errtext::kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return errtext::kDiskFull;
    case EMFILE:
    case ENFILE: return errtext::kTooManyOpenFiles;
    case EIO: return errtext::kDeviceIo;
    case ENXIO:
    case ENODEV: return errtext::kDeviceUnavailable;
#ifdef ENOMEDIUM
    case ENOMEDIUM: return errtext::kDiskNotReady;
#endif
    // EISDIR ends here too, though isNameError counts it as a fault of the name.
    default: return errtext::kPathFileAccess;
  }
}

void throwSystemError(int err, const std::string& path) { throw FileError(describeSystemError(err, path), {}, err); }

bool isNameError(const FileError& error) {
  // An error thrown without an errno carries 0 and so gives false.
  switch (error.systemError()) {
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ELOOP:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return true;
    default: return false;
  }
}

}  // namespace talvor
