#pragma once
// The one way the program calls the system for file work: a descriptor that
// closes itself, one retry for calls a signal interrupted, and a seam through
// which tests make a chosen call fail. Every wrapper returns 0 or an errno.
#include <sys/stat.h>
#include <sys/types.h>
#include <cerrno>
#include <functional>
#include <string>
#include <string_view>

namespace talvor {

// Runs call again while it fails with EINTR; returns its last result.
template <typename Call>
auto retryOnInterrupt(Call call) {
  for (;;) {
    const auto result = call();
    if (!(result == -1 && errno == EINTR)) return result;
  }
}

// The calls a test can make fail.
enum class FileOp { Open, Read, Write, Fsync, Truncate, TempCreate, Rename, Chown, Close };

// Test seam: runs before each call of the kinds above; a result other than 0
// is taken as that call's errno and the call is not made. Unset (the
// program's case) every call is made.
using FileFaultHook = std::function<int(FileOp)>;
void setFileFaultHook(FileFaultHook hook);

// An open file descriptor, closed when the object goes.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes now: 0, or the errno of a close that failed (the descriptor is
  // gone either way).
  int close();

 private:
  int fd_ = -1;
};

// open(2): 0 and the descriptor in fd, or the errno.
int openFile(const std::string& path, int flags, mode_t mode, FileDescriptor& fd);
// Creates name in the directory open as dirFd only when the name is free.
int createExclusive(int dirFd, const std::string& name, mode_t mode, FileDescriptor& fd);

// Reads up to size bytes; got is 0 at the end of the file.
int readSome(int fd, char* buffer, std::size_t size, std::size_t& got);
// The same from offset, the file's own position left as it is (pread).
int readSomeAt(int fd, char* buffer, std::size_t size, off_t offset, std::size_t& got);
// Writes every byte (the one write loop of the program).
int writeAll(int fd, std::string_view bytes);
int syncFile(int fd);  // fsync; a file that cannot be synced (EINVAL) counts as synced
// Starts writing the given bytes of the file to disk without waiting, so
// that a later syncFile has less to wait for. Best effort: nothing fails.
void startWriteBack(int fd, off_t offset, off_t length);
int truncateFile(int fd, off_t size);
int changeOwner(int fd, uid_t uid, gid_t gid);
int changeMode(int fd, mode_t mode);
int statFile(int fd, struct stat& st);
// renameat(2), and its form that fails with EEXIST when the new name is taken.
int renameFile(int dirFd, const std::string& from, const std::string& to);
int renameNoReplace(int dirFd, const std::string& from, const std::string& to);
// renameat2 RENAME_EXCHANGE: both names stay, each now on the other's file.
int exchangeNames(int dirFd, const std::string& a, const std::string& b);

// stat(2), or lstat(2) when links are not to be followed.
int statName(const std::string& path, struct stat& st, bool followLinks = true);

}  // namespace talvor
