#pragma once
// File work shared by the commands: whole-file reads of regular files only,
// and writes that replace a file only once everything is on disk.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace talvor {

// True when path names something that can be opened for reading.
bool canOpenForReading(const std::string& path);

// Throws FileError unless path is a regular file that can be read. Never
// opens a FIFO, socket, device or directory for reading.
void requireReadableRegularFile(const std::string& path);

// The whole file; throws FileError (checks as above).
std::string readWholeFile(const std::string& path);

// The first line of a text file (without its line end), or nullopt when the
// file is missing, unreadable or has no line.
std::optional<std::string> readFirstLine(const std::string& path);

// Writes a new version of a file next to it and renames it into place on
// commit(). Until then the old file is untouched; a writer destroyed without
// commit() removes its temporary file. Writes are buffered.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::string path);  // throws FileError
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void write(std::string_view bytes);  // throws FileError
  void writeLine(std::string_view line) {  // line and CR LF
    write(line);
    write("\r\n");
  }
  void commit();  // flush, sync, close and rename; throws FileError

 private:
  [[noreturn]] void fail(int err);
  void writeAll(std::string_view bytes);
  std::string path_;
  std::string tempPath_;
  int fd_ = -1;
  std::string buffer_;
};

}  // namespace talvor
