/*
 * Reads regular files whole, in pieces or only as far as their first line. Each open goes through
 * openRegularFile; requireRegularFile turns its result into a FileError, while
 * isReadableRegularFile and the path form of readFirstLine report failure by their return value.
 * FileByteSource reads through FileReader, which keeps the path for its error texts. Both
 * first-line readers gather a bounded prefix and leave the cutting to firstLineOf.
 */
#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <cerrno>

#include "base/file_errors.h"
#include "base/posix_file.h"

namespace talvor {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Opens a regular file for reading, refusing anything else without opening
// it (a device may act on open). Returns 0 or the errno; a name that is not
// a regular file gives -1.
int openRegularFile(const std::string& path, FileDescriptor& fd) {
  if (path.empty()) return ENOENT;
  struct stat st = {};
  if (const int err = statName(path, st)) return err;
  if (!S_ISREG(st.st_mode)) return -1;
  // O_NONBLOCK: should the name turn into a FIFO meanwhile, open must not hang.
  if (const int err = openFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY, 0, fd)) return err;
  // The name may have come to lead elsewhere since the first check, so the type is checked again
  // on what was opened.
  if (statFile(fd.get(), st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return 0;
}

// The same, throwing FileError.
FileDescriptor requireRegularFile(const std::string& path) {
  if (path.empty()) throw FileError(errtext::kBadFileName, {}, EINVAL);
  FileDescriptor fd;
  const int err = openRegularFile(path, fd);
  if (err < 0) throw FileError(errtext::kPathFileAccess);
  if (err > 0) throwSystemError(err, path);
  return fd;
}

}  // namespace

bool isReadableRegularFile(const std::string& path) {
  FileDescriptor fd;
  return openRegularFile(path, fd) == 0;
}

void requireReadableRegularFile(const std::string& path) { requireRegularFile(path); }

std::string readWholeFile(const std::string& path) {
  FileStamp stamp;
  return readWholeFile(path, stamp);
}

std::string readWholeFile(const std::string& path, FileStamp& stamp) {
  const FileDescriptor fd = requireRegularFile(path);
  std::string data;
  struct stat st = {};
  if (const int err = statFile(fd.get(), st)) throwSystemError(err, path);
  // Taken before the first read, so that a write during the reading that alters size or time shows
  // up in unchangedSince.
  stamp = FileStamp::of(st);
  // Only a hint for the allocation: the loop goes on until a read gives 0 bytes, whatever size was
  // reported.
  if (st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
  char buf[kBufferSize];
  for (;;) {
    std::size_t n = 0;
    if (const int err = readSome(fd.get(), buf, sizeof buf, n)) throwSystemError(err, path);
    if (n == 0) break;
    data.append(buf, n);
  }
  return data;
}

FileReader::FileReader(const std::string& path) : path_(path), fd_(requireRegularFile(path)) {}

std::size_t FileReader::read(char* buffer, std::size_t size) {
  std::size_t n = 0;
  if (const int err = readSome(fd_.get(), buffer, size, n)) throwSystemError(err, path_);
  return n;
}

FileByteSource::FileByteSource(const std::string& path) : file_(path), buffer_(std::size_t{1} << 18, '\0') {}

// The view points into buffer_, so the next call overwrites it; at the end of the file it is
// empty.
std::string_view FileByteSource::next() { return {buffer_.data(), file_.read(buffer_.data(), buffer_.size())}; }

std::optional<std::string> readFirstLine(const std::string& path) {
  FileDescriptor fd;
  if (openRegularFile(path, fd) != 0) return std::nullopt;
  std::string line;
  char buf[kFirstLineLimit];
  std::size_t n = 0;
  // A read may come back short, so each asks for the room left: after 4000 bytes, at most 96 more.
  while (line.size() < kFirstLineLimit && readSome(fd.get(), buf, kFirstLineLimit - line.size(), n) == 0 && n > 0)
    line.append(buf, n);
  return firstLineOf(line);
}

std::optional<std::string> readFirstLine(ByteSource& source) {
  std::string line;
  for (std::string_view piece = source.next(); !piece.empty() && line.size() < kFirstLineLimit; piece = source.next())
    line.append(piece.substr(0, kFirstLineLimit - line.size()));
  return firstLineOf(line);
}

std::optional<std::string> firstLineOf(std::string_view text) {
  // "\nabc" gives end 0 and an empty line, not nullopt; "abc" gives npos, and substr then takes it
  // all.
  const std::size_t end = text.find_first_of("\r\n\x1A");
  // Nothing, or the end of the text (Ctrl-Z) before any line.
  if (end == 0 ? text[0] == '\x1A' : text.empty()) return std::nullopt;
  return std::string(text.substr(0, end));
}

}  // namespace talvor
