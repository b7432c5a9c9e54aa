/*
 * Wraps the system's file calls so that failures come back as errno values. Most wrappers first
 * ask the test hook, which can end them before the call is made, then run the call under the
 * interrupt retry and turn a result of -1 into errno. Descriptors opened here are handed over in
 * an owning object.
 */
#include "base/posix_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>

namespace talvor {
namespace {

// Built on first use, so a hook can be set even while other static objects are still being
// constructed.
FileFaultHook& faultHook() {
  static FileFaultHook hook;
  return hook;
}

// The errno a test wants this call to fail with, or 0.
int injected(FileOp op) {
  const FileFaultHook& hook = faultHook();
  return hook ? hook(op) : 0;
}

// 0, or errno after a call that returned -1.
int resultOf(long result) { return result == -1 ? errno : 0; }

}  // namespace

// No lock guards the hook, so set it while no other thread is making file calls.
void setFileFaultHook(FileFaultHook hook) { faultHook() = std::move(hook); }

FileDescriptor::~FileDescriptor() {
  // The result is dropped here; a caller that needs to know of a failed close calls close() first,
  // which leaves nothing for the destructor.
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // Without this test a self-move would close the descriptor and then keep its number.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

int FileDescriptor::close() {
  if (fd_ < 0) return EBADF;
  // Given up before the close, so the destructor cannot close the same number again after another
  // open has been handed it.
  const int fd = release();
  // An injected failure still closes the real descriptor, so a test leaks none.
  if (const int err = injected(FileOp::Close)) {
    ::close(fd);
    return err;
  }
  // Never retried: on Linux the descriptor is gone even when close reports EINTR.
  if (::close(fd) == 0 || errno == EINTR) return 0;
  return errno;
}

int openFile(const std::string& path, int flags, mode_t mode, FileDescriptor& fd) {
  if (const int err = injected(FileOp::Open)) return err;
  const int result = retryOnInterrupt([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); });
  if (result < 0) return errno;
  // The assignment closes whatever fd held before; on the error returns above, fd is left as it
  // was.
  fd = FileDescriptor(result);
  return 0;
}

int createExclusive(int dirFd, const std::string& name, mode_t mode, FileDescriptor& fd) {
  if (const int err = injected(FileOp::TempCreate)) return err;
  // With O_CREAT, O_EXCL fails with EEXIST on any taken name, even a dangling link. A relative
  // name is looked up from dirFd, so renaming that folder meanwhile does not matter.
  const int result = retryOnInterrupt(
      [&] { return ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode); });
  if (result < 0) return errno;
  fd = FileDescriptor(result);
  return 0;
}

int readSome(int fd, char* buffer, std::size_t size, std::size_t& got) {
  got = 0;
  if (const int err = injected(FileOp::Read)) return err;
  // One read only: got may be less than size before the end of the file, so callers go on until it
  // is 0.
  const ssize_t n = retryOnInterrupt([&] { return ::read(fd, buffer, size); });
  if (n < 0) return errno;
  got = static_cast<std::size_t>(n);
  return 0;
}

int readSomeAt(int fd, char* buffer, std::size_t size, off_t offset, std::size_t& got) {
  got = 0;
  if (const int err = injected(FileOp::Read)) return err;
  const ssize_t n = retryOnInterrupt([&] { return ::pread(fd, buffer, size, offset); });
  if (n < 0) return errno;
  got = static_cast<std::size_t>(n);
  return 0;
}

int writeAll(int fd, std::string_view bytes) {
  // A write may take only part: of 10 bytes with 4 taken, the next round offers the last 6. The
  // hook is asked each round, so a test can fail a later one; bytes already written then stay in
  // the file.
  while (!bytes.empty()) {
    if (const int err = injected(FileOp::Write)) return err;
    const ssize_t n = retryOnInterrupt([&] { return ::write(fd, bytes.data(), bytes.size()); });
    if (n < 0) return errno;
    if (n == 0) return EIO;  // a regular file never takes nothing; do not spin
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int syncFile(int fd) {
  if (const int err = injected(FileOp::Fsync)) return err;
  const int err = resultOf(retryOnInterrupt([&] { return ::fsync(fd); }));
  return err == EINVAL ? 0 : err;
}

void startWriteBack(int fd, off_t offset, off_t length) {
#ifdef SYNC_FILE_RANGE_WRITE
  ::sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE);
#else
  (void)fd, (void)offset, (void)length;
#endif
}

int truncateFile(int fd, off_t size) {
  if (const int err = injected(FileOp::Truncate)) return err;
  return resultOf(retryOnInterrupt([&] { return ::ftruncate(fd, size); }));
}

int changeOwner(int fd, uid_t uid, gid_t gid) {
  if (const int err = injected(FileOp::Chown)) return err;
  return resultOf(retryOnInterrupt([&] { return ::fchown(fd, uid, gid); }));
}

int changeMode(int fd, mode_t mode) {
  return resultOf(retryOnInterrupt([&] { return ::fchmod(fd, mode); }));
}

int statFile(int fd, struct stat& st) {
  return resultOf(retryOnInterrupt([&] { return ::fstat(fd, &st); }));
}

int renameFile(int dirFd, const std::string& from, const std::string& to) {
  if (const int err = injected(FileOp::Rename)) return err;
  return resultOf(retryOnInterrupt([&] { return ::renameat(dirFd, from.c_str(), dirFd, to.c_str()); }));
}

int exchangeNames(int dirFd, const std::string& a, const std::string& b) {
  if (const int err = injected(FileOp::Rename)) return err;
  // Both names must exist. There is no fallback here: a file system without the flag gives its
  // error to the caller.
  return resultOf(retryOnInterrupt([&] { return ::renameat2(dirFd, a.c_str(), dirFd, b.c_str(), RENAME_EXCHANGE); }));
}

int renameNoReplace(int dirFd, const std::string& from, const std::string& to) {
  if (const int err = injected(FileOp::Rename)) return err;
  int err =
      resultOf(retryOnInterrupt([&] { return ::renameat2(dirFd, from.c_str(), dirFd, to.c_str(), RENAME_NOREPLACE); }));
  // Only errors that can mean the flag is not supported go on to the link; others, such as EEXIST
  // for a taken name, are final.
  if (err != EINVAL && err != ENOSYS && err != ENOTSUP) return err;
  // A file system without the flag: a hard link fails on a taken name too.
  err = resultOf(retryOnInterrupt([&] { return ::linkat(dirFd, from.c_str(), dirFd, to.c_str(), 0); }));
  // Removed only after the link is made, so the file has a name at every moment; in between it has
  // both.
  if (err == 0) ::unlinkat(dirFd, from.c_str(), 0);
  return err;
}

int statName(const std::string& path, struct stat& st, bool followLinks) {
  // A dangling link gives ENOENT when followed, while lstat succeeds and describes the link
  // itself.
  return resultOf(
      retryOnInterrupt([&] { return followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st); }));
}

}  // namespace talvor
