#include "cli/spooled_input.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/file_errors.h"
#include "cli/cli_files.h"
#include "cli/cli_support.h"

namespace talvor::cli {
namespace {

std::string temporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

[[noreturn]] void cannotKeep(const std::string& folder, int err) {
  throw InputError("standard input", "",
                   "cannot keep a copy of it in " + folder + ": " + describeSystemError(err, folder));
}

}  // namespace

SpooledStandardInput::SpooledStandardInput() {
  const std::string folder = temporaryFolder();
  if (openFile(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600, file_) != 0) {
    // A file system without O_TMPFILE: a named file, unlinked at once.
    std::string name = folder + "/talvor-stdin.XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) cannotKeep(folder, errno);
    file_ = FileDescriptor(fd);
    ::unlink(name.c_str());
  }
  StandardInputSource in;
  for (std::string_view piece = in.next(); !piece.empty(); piece = in.next())
    if (const int err = writeAll(file_.get(), piece)) cannotKeep(folder, err);
}

std::size_t SpooledStandardInput::Source::read(char* buffer, std::size_t size) {
  const ssize_t got = retryOnInterrupt([&] { return ::pread(fd_, buffer, size, offset_); });
  if (got < 0) throw InputError("standard input", "", describeSystemError(errno, "-"));
  offset_ += got;
  return static_cast<std::size_t>(got);
}

}  // namespace talvor::cli
