#include "base/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "base/case_variant.h"
#include "base/file_errors.h"

namespace talvor {
namespace {

constexpr std::size_t kPiece = std::size_t{1} << 18;

// The open file read from its start with pread, so that every source of
// one InputFile reads the same bytes, and none moves another's place.
class OpenFileSource final : public ByteSource {
 public:
  OpenFileSource(int fd, const std::string& path) : fd_(fd), path_(path), buffer_(kPiece, '\0') {}
  std::string_view next() override {
    std::size_t got = 0;
    if (const int err = readSomeAt(fd_, buffer_.data(), buffer_.size(), offset_, got)) throwSystemError(err, path_);
    offset_ += static_cast<off_t>(got);
    return {buffer_.data(), got};
  }

 private:
  int fd_;
  const std::string& path_;
  std::string buffer_;
  off_t offset_ = 0;
};

// Standard input as it comes: it cannot be read twice.
class StreamSource final : public ByteSource {
 public:
  explicit StreamSource(int fd) : fd_(fd), buffer_(kPiece, '\0') {}
  std::string_view next() override {
    std::size_t got = 0;
    if (const int err = readSome(fd_, buffer_.data(), buffer_.size(), got)) throwSystemError(err, "-");
    return {buffer_.data(), got};
  }

 private:
  int fd_;
  std::string buffer_;
};

// The name to open, found in the case the disk has it.
std::string nameOnDisk(const std::string& name) {
  const CaseVariants variants = findCaseVariants(name);
  if (variants.ambiguous())
    throw FileError(std::string(errtext::kFileNotFound) + ", and " + caseVariantList(variants) +
                    " differ from it only in case" + kGiveTheCaseAsWritten);
  return variants.path;
}

}  // namespace

InputFile InputFile::open(const std::string& name) {
  InputFile file;
  file.name_ = name;
  struct stat st = {};
  if (name == "-") {
    file.standardInput_ = true;
    file.path_ = name;
    // A copy of the descriptor, so that the file's end leaves standard input open.
    const int fd = retryOnInterrupt([] { return ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0); });
    if (fd < 0) throwSystemError(errno, name);
    file.fd_ = FileDescriptor(fd);
    if (statFile(file.fd_.get(), st) == 0 && S_ISREG(st.st_mode)) file.identity_ = FileIdentity{st.st_dev, st.st_ino};
    return file;
  }
  if (name.empty()) throw FileError(errtext::kBadFileName, {}, EINVAL);
  file.path_ = nameOnDisk(name);
  // Only a regular file is opened: a device may act on open.
  if (const int err = statName(file.path_, st)) throwSystemError(err, file.path_);
  if (!S_ISREG(st.st_mode)) throw FileError(errtext::kPathFileAccess);
  // O_NONBLOCK: should the name turn into a FIFO meanwhile, open must not hang.
  if (const int err = openFile(file.path_, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0, file.fd_))
    throwSystemError(err, file.path_);
  if (const int err = statFile(file.fd_.get(), st)) throwSystemError(err, file.path_);
  if (!S_ISREG(st.st_mode)) throw FileError(errtext::kPathFileAccess);
  file.identity_ = FileIdentity{st.st_dev, st.st_ino};
  file.stamp_ = FileStamp::of(st);
  return file;
}

std::optional<InputFile> InputFile::openIfAny(const std::string& name) {
  try {
    return open(name);
  } catch (const FileError& e) {
    if (e.systemError() == ENOENT && e.description() == errtext::kFileNotFound) return std::nullopt;
    throw;
  }
}

std::unique_ptr<ByteSource> InputFile::bytes() const {
  if (standardInput_) return std::make_unique<StreamSource>(fd_.get());
  return std::make_unique<OpenFileSource>(fd_.get(), path_);
}

std::string InputFile::readAll() const {
  std::string data;
  if (!standardInput_ && stamp_.size > 0) data.reserve(static_cast<std::size_t>(stamp_.size));
  const std::unique_ptr<ByteSource> source = bytes();
  for (std::string_view piece = source->next(); !piece.empty(); piece = source->next()) data.append(piece);
  return data;
}

}  // namespace talvor
