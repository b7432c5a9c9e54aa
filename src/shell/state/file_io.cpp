/*
 * Reads whole files and replaces files in one step. Reading goes through openRegularFile(), which
 * turns away directories, devices and pipes. AtomicFileWriter collects output in a buffer, writes
 * it to a temporary file and gives that file the final name in commit(); without a commit the
 * destructor deletes it. An fd_ of -1 marks a writer that is finished or has failed, and write()
 * and commit() then throw.
 */
#include "shell/state/file_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/state/file_errors.h"
#include "shell/state/text_helpers.h"

namespace talvor {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

std::string directoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Opens a regular file for reading, refusing anything else without reading it.
int openRegularFile(const std::string& path) {
  if (path.empty()) throw FileError(errtext::kBadFileName);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throwSystemError(errno, path);
  if (!S_ISREG(st.st_mode)) throw FileError(errtext::kPathFileAccess);
  // O_NONBLOCK: should the name turn into a FIFO meanwhile, open must not hang.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throwSystemError(errno, path);
  // Checked again on the open descriptor, because the name may have come to mean another file
  // since stat().
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw FileError(errtext::kPathFileAccess);
  }
  return fd;
}

}  // namespace

// Also true for a directory, which can be opened this way; callers that mind must check for it.
bool canOpenForReading(const std::string& path) {
  if (path.empty()) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

void requireReadableRegularFile(const std::string& path) { ::close(openRegularFile(path)); }

std::string readWholeFile(const std::string& path) {
  const int fd = openRegularFile(path);
  std::string data;
  struct stat st {};
  // The size only saves reallocations; the loop reads until end of file, whatever the size was.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
  char buf[kBufferSize];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first, since close() may change errno.
      const int err = errno;
      ::close(fd);
      throwSystemError(err == EISDIR ? EISDIR : err, path);
    }
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return data;
}

// Reads the whole file to get one line. A file that fails to read and one without lines both give
// nullopt.
std::optional<std::string> readFirstLine(const std::string& path) {
  try {
    const std::string data = readWholeFile(path);
    const auto lines = splitTextLines(data);
    if (lines.empty()) return std::nullopt;
    return std::string(lines.front());
  } catch (const FileError&) {
    return std::nullopt;
  }
}

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {
  if (path_.empty() || path_.back() == '/') throw FileError(errtext::kBadFileName);
  struct stat st {};
  const bool exists = ::stat(path_.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) throw FileError(errtext::kPathFileAccess);
  // The temporary file sits in the target's directory because rename() cannot cross file systems.
  std::string templ = directoryOf(path_) + "/.talvor-XXXXXX";
  fd_ = ::mkstemp(templ.data());
  if (fd_ < 0) throwSystemError(errno, path_);
  tempPath_ = templ;
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives a
    // new file mode 0644, where mkstemp() alone would leave it private to its owner.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd_, mode);
  buffer_.reserve(kBufferSize);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
}

void AtomicFileWriter::fail(int err) {
  ::close(fd_);
  fd_ = -1;
  ::unlink(tempPath_.c_str());
  tempPath_.clear();
  throwSystemError(err, path_);
}

void AtomicFileWriter::writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    // write() may take only part of the bytes; the rest goes out on the next round.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void AtomicFileWriter::write(std::string_view bytes) {
  if (fd_ < 0) throw FileError(errtext::kBadFileNameOrNumber);
  // The buffer is emptied before a large block is written directly, which keeps the bytes in
  // order.
  if (buffer_.size() + bytes.size() > kBufferSize) {
    writeAll(buffer_);
    buffer_.clear();
    if (bytes.size() >= kBufferSize) {
      writeAll(bytes);
      return;
    }
  }
  buffer_.append(bytes);
}

void AtomicFileWriter::commit() {
  if (fd_ < 0) throw FileError(errtext::kBadFileNameOrNumber);
  writeAll(buffer_);
  buffer_.clear();
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file. EINVAL means that the file does not support syncing.
  if (::fsync(fd_) != 0 && errno != EINVAL) fail(errno);
  const int fd = fd_;
  // Cleared before close(), so that the destructor does not close the descriptor a second time.
  fd_ = -1;
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
    throwSystemError(err, path_);
  }
  if (::rename(tempPath_.c_str(), path_.c_str()) != 0) {
    const int err = errno;
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
    throwSystemError(err, path_);
  }
  // The temporary name is gone now, so the destructor has nothing to delete.
  tempPath_.clear();
}

}  // namespace talvor
