#pragma once
// A file a run reads, resolved and opened once, at the start of the run:
// the name found in the case the disk has it (DOS wrote DOORS.LST, the disk
// may hold doors.lst), its links followed, the file opened, and what it was
// then taken from the open descriptor. Every later decision of the run
// (is an output this input? did it change since? what are its bytes?) asks
// this object, never the name again, so that another spelling of the name,
// a link or a rename meanwhile cannot make the run read or replace a
// different file than the one it looked at.
#include <memory>
#include <optional>
#include <string>

#include "base/byte_source.h"
#include "base/file_identity.h"
#include "base/file_stamp.h"
#include "base/posix_file.h"

namespace talvor {

class InputFile {
 public:
  // name as given; "-" is standard input. Throws FileError: no such file
  // (in any case), two or more names that differ from it only in case, or
  // not a regular file (a FIFO, device or folder is never opened).
  static InputFile open(const std::string& name);
  // The same, or nullopt when nothing of that name (in any case) exists.
  static std::optional<InputFile> openIfAny(const std::string& name);

  InputFile(InputFile&&) noexcept = default;
  InputFile& operator=(InputFile&&) noexcept = default;
  ~InputFile() = default;

  const std::string& name() const { return name_; }  // as given
  const std::string& path() const { return path_; }  // as found on disk
  bool isStandardInput() const { return standardInput_; }
  // The file the run reads: nullopt for standard input that is no regular
  // file (a pipe or a terminal cannot be replaced by an output).
  const std::optional<FileIdentity>& identity() const { return identity_; }
  // What the file was when it was opened (not for standard input).
  const FileStamp& stamp() const { return stamp_; }

  // The bytes from the start, a piece at a time. A file can be read again
  // and again (each source starts at its beginning); standard input once.
  std::unique_ptr<ByteSource> bytes() const;
  // All of them. Throws FileError.
  std::string readAll() const;

 private:
  InputFile() = default;
  std::string name_, path_;
  bool standardInput_ = false;
  FileDescriptor fd_;
  std::optional<FileIdentity> identity_;
  FileStamp stamp_;
};

// The error for a name that two or more files of its folder differ from
// only in case: "File not found, and doors.lst and Doors.Lst differ from it
// only in case: give the one to read as it is written".
inline constexpr const char* kGiveTheCaseAsWritten = ": give the one to read as it is written";

}  // namespace talvor
