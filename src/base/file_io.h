#pragma once
// File work shared by the commands: whole-file reads of regular files only,
// and (atomic_file_writer.h) writes that replace a file only once everything
// is on disk.
#include <optional>
#include <string>
#include <string_view>

#include "base/atomic_file_writer.h"
#include "base/byte_source.h"
#include "base/file_stamp.h"
#include "base/posix_file.h"

namespace talvor {

// True when path is a regular file (or a link to one) that can be opened
// for reading: the file a save would replace, and asks about first.
bool isReadableRegularFile(const std::string& path);

// Throws FileError unless path is a regular file that can be read. Never
// opens a FIFO, socket, device or directory for reading.
void requireReadableRegularFile(const std::string& path);

// The whole file; throws FileError (checks as above). With stamp, also
// what the file was when it was opened, for a later save to compare.
std::string readWholeFile(const std::string& path);
std::string readWholeFile(const std::string& path, FileStamp& stamp);

// A regular file read from its start a piece at a time, for readers that
// hold only a part of their input (checks as above).
class FileReader {
 public:
  explicit FileReader(const std::string& path);  // throws FileError
  // Up to size bytes; 0 at the end of the file. Throws FileError.
  std::size_t read(char* buffer, std::size_t size);

 private:
  std::string path_;
  FileDescriptor fd_;
};

// A regular file as a ByteSource, in pieces of 256 KiB (checks as above).
class FileByteSource final : public ByteSource {
 public:
  explicit FileByteSource(const std::string& path);  // throws FileError
  std::string_view next() override;

 private:
  FileReader file_;
  std::string buffer_;
};

// The first line of a text file (without its line end), or nullopt when the
// file is missing, unreadable or has no line. Reads at most
// kFirstLineLimit bytes, whatever the size of the file: a longer line is
// cut there.
inline constexpr std::size_t kFirstLineLimit = 4096;
std::optional<std::string> readFirstLine(const std::string& path);
// The same from the start of source.
std::optional<std::string> readFirstLine(ByteSource& source);
// The first line of text (at most what was read of a file).
std::optional<std::string> firstLineOf(std::string_view text);

}  // namespace talvor
