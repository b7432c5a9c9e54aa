#pragma once
// The program's standard error descriptions, shown after "Error!!!  ", and
// the exception that carries one out of file work.
#include <stdexcept>
#include <string>

namespace talvor {

namespace errtext {
inline constexpr const char* kFileNotFound = "File not found";
inline constexpr const char* kPathNotFound = "Path not found";
inline constexpr const char* kBadFileName = "Bad file name";
inline constexpr const char* kBadFileNameOrNumber = "Bad file name or number";
inline constexpr const char* kDiskNotReady = "Disk not ready";
inline constexpr const char* kDiskFull = "Disk full";
inline constexpr const char* kTooManyOpenFiles = "Too many open files";
inline constexpr const char* kPermissionDenied = "Permission denied";
inline constexpr const char* kPathFileAccess = "Path/File access error";
inline constexpr const char* kDeviceIo = "Device I/O error";
inline constexpr const char* kDeviceUnavailable = "Device unavailable";
inline constexpr const char* kInputPastEnd = "Input past end of file";
inline constexpr const char* kIllegalFunctionCall = "Illegal function call";
}  // namespace errtext

// The description of an operating-system error met while working on path.
// ENOENT is "Path not found" when a directory part of path is missing.
std::string describeSystemError(int err, const std::string& path);

// A failed file or text operation: its standard description, and where in
// the file it happened when that helps the operator ("line 12", "record 3"),
// and the system's errno behind it (0 when there was none).
class FileError : public std::runtime_error {
 public:
  explicit FileError(std::string description, std::string where = {}, int systemError = 0)
      : std::runtime_error(description),
        description_(std::move(description)),
        where_(std::move(where)),
        systemError_(systemError) {}
  const std::string& description() const { return description_; }
  const std::string& where() const { return where_; }
  int systemError() const { return systemError_; }

 private:
  std::string description_;
  std::string where_;
  int systemError_;
};

// Throws FileError for errno err on path.
[[noreturn]] void throwSystemError(int err, const std::string& path);

// True when the failure lies in the name itself (a folder of it missing, a
// directory where the file should be, a name too long or malformed), not in
// the disk, the permissions or the file found there.
bool isNameError(const FileError& error);

}  // namespace talvor
