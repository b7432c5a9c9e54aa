#include "base/atomic_file_writer.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>

#include "base/file_errors.h"
#include "base/link_rule.h"
#include "base/path_parts.h"
#include "base/temp_file_names.h"

namespace talvor {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr std::size_t kCompareChunk = 1 << 14;
constexpr off_t kWriteBackStep = off_t{8} << 20;
constexpr int kMaxLinks = 40;  // as the kernel's own limit for a path

// The link's text, or an errno.
int readLinkText(const std::string& path, std::size_t sizeHint, std::string& text) {
  std::string buf(sizeHint + 1, '\0');
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) < buf.size()) {
      text.assign(buf.data(), static_cast<std::size_t>(n));
      return 0;
    }
    buf.resize(buf.size() * 2);  // the link changed meanwhile
  }
}

// path with the symbolic links of its last part followed, to the file they
// lead to (which need not exist yet). Throws FileError.
std::string followLinks(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st = {};
    if (statName(current, st, false) != 0 || !S_ISLNK(st.st_mode)) return current;
    refuseUntrustedLink(current, st, hops == 0 ? std::string() : current);
    std::string text;
    if (const int err = readLinkText(current, static_cast<std::size_t>(st.st_size), text)) throwSystemError(err, path);
    if (text.empty()) throwSystemError(ENOENT, path);
    if (text.front() == '/') {
      current = std::move(text);
    } else {
      std::string next = folderOf(current);
      next += '/';
      next += text;
      current = std::move(next);
    }
  }
  throwSystemError(ELOOP, path);
}

bool mayNotCreateThere(int err) { return err == EACCES || err == EPERM || err == EROFS; }

}  // namespace

void ignoreFileSizeSignal() {
  struct sigaction current = {};
  if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
  }
}

AtomicFileWriter::AtomicFileWriter(std::string path, Target target, Run run)
    : path_(std::move(path)), targetKind_(target), run_(run) {
  if (path_.empty() || path_.back() == '/') throw FileError(errtext::kBadFileName, {}, EINVAL);
  ignoreFileSizeSignal();
  target_ = targetKind_ == Target::Replace ? followLinks(path_) : path_;

  struct stat st = {};
  const int statErr = statName(target_, st, false);
  if (statErr == 0 && targetKind_ == Target::CreateNew) throwSystemError(EEXIST, path_);
  if (statErr != 0 && statErr != ENOENT) throwSystemError(statErr, target_);
  const bool exists = statErr == 0;
  FileDescriptor existing;
  if (exists) {
    existing = openExisting(st);
    openForComparison(st);
  }

  if (run_ == Run::Alone) removeStaleTemporaries(folderOf(target_), nameOf(target_));
  buffer_.reserve(kBufferSize);
  // Every link of a hard-linked file must see the new text.
  if (exists && st.st_nlink > 1) {
    writeInPlace(std::move(existing));
    return;
  }
  int err = 0;
  if (!createTemporary(exists ? 0600 : 0666, err)) {
    if (exists && mayNotCreateThere(err)) {
      writeInPlace(std::move(existing));
      return;
    }
    throwSystemError(err, target_);
  }
  if (!exists) return;

  // The new version takes the place of the old one: same owner, group, mode.
  struct stat tempSt = {};
  if (const int e = statFile(fd_.get(), tempSt)) fail(e);
  if (tempSt.st_uid != st.st_uid || tempSt.st_gid != st.st_gid) {
    if (const int e = changeOwner(fd_.get(), st.st_uid, st.st_gid)) {
      if (e != EPERM) fail(e);
      // Not ours to give away: the owner stays if the file itself is written.
      removeTemporary();
      writeInPlace(std::move(existing));
      return;
    }
  }
  if (const int e = changeMode(fd_.get(), st.st_mode & 07777)) fail(e);
}

// Checks that the existing target may be written and opens it for an
// in-place write. Throws FileError.
FileDescriptor AtomicFileWriter::openExisting(const struct stat& st) const {
  if (S_ISDIR(st.st_mode)) throwSystemError(EISDIR, path_);
  if (!S_ISREG(st.st_mode)) throw FileError(errtext::kPathFileAccess);
  FileDescriptor fd;
  // O_NONBLOCK: should the name turn into a FIFO meanwhile, open must not hang.
  if (const int err = openFile(target_, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0, fd))
    throwSystemError(err, target_);
  struct stat now = {};
  if (statFile(fd.get(), now) != 0 || !S_ISREG(now.st_mode)) throw FileError(errtext::kPathFileAccess);
  return fd;
}

// A file that cannot be read is simply replaced: only a file read back
// whole can be known to hold the new bytes.
void AtomicFileWriter::openForComparison(const struct stat& st) {
  FileDescriptor fd;
  if (openFile(target_, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0, fd) != 0) return;
  struct stat now = {};
  if (statFile(fd.get(), now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino) return;
  old_ = std::move(fd);
  oldSize_ = now.st_size;
}

// The next bytes of the new version against the same place of the old file;
// the first difference (a longer file is one at once) ends the comparison.
void AtomicFileWriter::compareWithOld(std::string_view bytes) {
  if (!old_.valid()) return;
  if (static_cast<off_t>(bytes.size()) > oldSize_ - compared_) {
    endComparison();
    return;
  }
  std::array<char, kCompareChunk> chunk{};
  while (!bytes.empty()) {
    std::size_t got = 0;
    const std::size_t wanted = std::min(bytes.size(), chunk.size());
    if (readSome(old_.get(), chunk.data(), wanted, got) != 0 || got == 0 ||
        std::memcmp(chunk.data(), bytes.data(), got) != 0) {
      endComparison();
      return;
    }
    bytes.remove_prefix(got);
    compared_ += static_cast<off_t>(got);
  }
}

// The comparison's descriptor is only read: its close is nothing a save
// reports (nor a call of the save's own that a test counts).
void AtomicFileWriter::endComparison() { old_ = FileDescriptor(); }

// After the last byte: the old file had all of them and nothing more.
// Ends the comparison either way.
bool AtomicFileWriter::sameAsOld() {
  if (!old_.valid()) return false;
  char extra = 0;
  std::size_t got = 0;
  const bool same = compared_ == oldSize_ && readSome(old_.get(), &extra, 1, got) == 0 && got == 0;
  endComparison();
  return same;
}

void AtomicFileWriter::writeInPlace(FileDescriptor existing) {
  fd_ = std::move(existing);
  inPlace_ = true;
}

void AtomicFileWriter::removeTemporary() {
  fd_.close();
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
  tempPath_.clear();
}

bool AtomicFileWriter::createTemporary(mode_t mode, int& err) {
  const std::string dir = folderOf(target_);
  const std::string name = nameOf(target_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = dir + "/" + temporaryNameFor(name);
    FileDescriptor fd;
    err = createExclusive(AT_FDCWD, candidate, mode, fd);
    if (err == EEXIST) continue;
    if (err != 0) return false;
    fd_ = std::move(fd);
    tempPath_ = candidate;
    return true;
  }
  return false;
}

AtomicFileWriter::~AtomicFileWriter() { removeTemporary(); }

void AtomicFileWriter::fail(int err) {
  failed_ = true;
  endComparison();
  removeTemporary();
  buffer_.clear();
  throwSystemError(err, target_);
}

void AtomicFileWriter::writeOut(std::string_view bytes) {
  compareWithOld(bytes);
  if (const int err = writeAll(fd_.get(), bytes)) fail(err);
  // A large file goes to disk while the rest is made, not all at commit().
  written_ += static_cast<off_t>(bytes.size());
  if (written_ - writtenBack_ >= kWriteBackStep) {
    startWriteBack(fd_.get(), writtenBack_, written_ - writtenBack_);
    writtenBack_ = written_;
  }
}

void AtomicFileWriter::flushBuffer() {
  writeOut(buffer_);
  buffer_.clear();
}

void AtomicFileWriter::write(std::string_view bytes) {
  if (failed_ || !fd_.valid()) throw FileError(errtext::kBadFileNameOrNumber, {}, EBADF);
  // In place, nothing is overwritten before commit(): the text waits here.
  if (inPlace_ || buffer_.size() + bytes.size() <= kBufferSize) {
    buffer_.append(bytes);
    return;
  }
  flushBuffer();
  if (bytes.size() >= kBufferSize) {
    writeOut(bytes);
    return;
  }
  buffer_.append(bytes);
}

void AtomicFileWriter::commit() {
  finish();
  publish();
}

void AtomicFileWriter::finish() {
  if (finished_) return;
  if (failed_ || !fd_.valid()) throw FileError(errtext::kBadFileNameOrNumber, {}, EBADF);
  finished_ = true;
  if (inPlace_) return;  // the old text is overwritten only by publish()
  flushBuffer();
  if (sameAsOld()) {  // nothing to replace: the old file stays, untouched
    removeTemporary();
    unchanged_ = true;
    return;
  }
  if (const int err = syncFile(fd_.get())) fail(err);
  if (const int err = fd_.close()) fail(err);
}

void AtomicFileWriter::checkFinished() const {
  if (failed_ || !finished_) throw FileError(errtext::kBadFileNameOrNumber, {}, EBADF);
}

void AtomicFileWriter::publish() {
  checkFinished();
  if (inPlace_) {
    commitInPlace();
    return;
  }
  if (unchanged_) return;
  const int err = targetKind_ == Target::CreateNew ? renameNoReplace(AT_FDCWD, tempPath_, target_)
                                                   : renameFile(AT_FDCWD, tempPath_, target_);
  if (err != 0) {
    if (err == EEXIST) {  // taken meanwhile: said with the name asked for
      failed_ = true;
      removeTemporary();
      throwSystemError(EEXIST, path_);
    }
    fail(err);
  }
  tempPath_.clear();
  if (run_ == Run::Alone) syncFolderOf(target_);
}

void AtomicFileWriter::publishKeepingOld() {
  checkFinished();
  if (inPlace_) {
    commitInPlace();
    return;
  }
  if (unchanged_) return;
  // The old file takes the temporary name in the same step: it can be put back.
  int err = exchangeNames(AT_FDCWD, tempPath_, target_);
  if (err == 0) {
    oldKept_ = true;
    return;
  }
  if (err == ENOENT) {  // nothing to keep: a new name
    err = renameNoReplace(AT_FDCWD, tempPath_, target_);
    if (err == 0) {
      tempPath_.clear();
      createdByPublish_ = true;
      return;
    }
  } else if (err == EINVAL || err == ENOSYS || err == ENOTSUP) {
    err = renameFile(AT_FDCWD, tempPath_, target_);  // a file system without the exchange
    if (err == 0) {
      tempPath_.clear();
      return;
    }
  }
  fail(err);
}

void AtomicFileWriter::restoreOld() {
  if (oldKept_ && exchangeNames(AT_FDCWD, tempPath_, target_) == 0) oldKept_ = false;
  if (createdByPublish_ && ::unlink(target_.c_str()) == 0) createdByPublish_ = false;
  removeTemporary();
}

void AtomicFileWriter::dropOld() {
  if (oldKept_) removeTemporary();
  oldKept_ = false;
  createdByPublish_ = false;
}

void syncFolderOf(const std::string& path) {
  // The new name on disk too; a folder that cannot be synced changes nothing
  // about the file, which is complete already.
  FileDescriptor dir;
  if (openFile(folderOf(path), O_RDONLY | O_DIRECTORY, 0, dir) == 0) syncFile(dir.get());
}

void AtomicFileWriter::commitInPlace() {
  compareWithOld(buffer_);
  if (sameAsOld()) {
    fd_.close();
    buffer_.clear();
    unchanged_ = true;
    return;
  }
  const auto size = static_cast<off_t>(buffer_.size());
  // What can be known to fail is refused before the old text is touched.
  struct rlimit limit = {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(size) > limit.rlim_cur)
    fail(EFBIG);
  if (size > 0 && retryOnInterrupt([&] { return ::fallocate(fd_.get(), FALLOC_FL_KEEP_SIZE, 0, size); }) != 0 &&
      (errno == ENOSPC || errno == EDQUOT))
    fail(errno);
  // Overwritten from the start, then cut: the blocks reserved above are used.
  flushBuffer();
  if (const int err = truncateFile(fd_.get(), size)) fail(err);
  if (const int err = syncFile(fd_.get())) fail(err);
  if (const int err = fd_.close()) fail(err);
}

}  // namespace talvor
