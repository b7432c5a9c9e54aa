/*
 * Lets two readings see a source from its start although it is read once. Both Reading objects
 * only forward to their owner and share its state. The first draws pieces with nextOn and stores
 * them with keep; the second replays the store until replayed_ reaches kept_, then draws from
 * nextOn itself, and those pieces are not kept.
 */
#include "cli/spooled_input.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "base/file_errors.h"
#include "cli/run_errors.h"

namespace talvor::cli {
namespace {

std::string temporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

// The kept bytes are read back from the temporary file this much at a time.
constexpr std::size_t kReplayChunk = std::size_t{1} << 16;

[[noreturn]] void cannotKeep(const std::string& folder, int err) {
  throw InputError("standard input", "",
                   "cannot keep a copy of it in " + folder + ": " + describeSystemError(err, folder));
}

}  // namespace

SpooledInput::SpooledInput(std::unique_ptr<ByteSource> in) : in_(std::move(in)) {}

SpooledInput::~SpooledInput() {
  try {
    while (!ended_) ended_ = in_->next().empty();
  } catch (const std::exception&) {
    return;  // the run has its answer already; a read that fails now changes nothing
  }
}

std::string_view SpooledInput::nextOn() {
  // After its empty piece in_ is not asked again, whichever reading met the end.
  if (ended_) return {};
  const std::string_view piece = in_->next();
  ended_ = piece.empty();
  return piece;
}

std::string_view SpooledInput::nextFirst() {
  const std::string_view piece = nextOn();
  keep(piece);
  return piece;
}

void SpooledInput::keep(std::string_view bytes) {
  // Once the file exists, small pieces go there too, or the order would be lost. With 1,000,000
  // bytes held, a piece of 65,536 passes the limit of 1,048,576 and starts the file.
  if (!file_.valid() && held_.size() + bytes.size() <= kSpoolHeldInMemory) {
    held_.append(bytes);
    kept_ += static_cast<off_t>(bytes.size());
    return;
  }
  if (!file_.valid()) {
    folder_ = temporaryFolder();
    if (openFile(folder_, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600, file_) != 0) {
      // A file system without O_TMPFILE: a named file, unlinked at once.
      std::string name = folder_ + "/talvor-stdin.XXXXXX";
      const int fd = ::mkostemp(name.data(), O_CLOEXEC);
      if (fd < 0) cannotKeep(folder_, errno);
      file_ = FileDescriptor(fd);
      ::unlink(name.c_str());
    }
    // The held bytes go in first, so that offset 0 of the file is the input's first byte.
    if (const int err = writeAll(file_.get(), held_)) cannotKeep(folder_, err);
    // The swap gives the memory back; clear() could keep the capacity.
    std::string().swap(held_);
  }
  if (const int err = writeAll(file_.get(), bytes)) cannotKeep(folder_, err);
  kept_ += static_cast<off_t>(bytes.size());
}

std::string_view SpooledInput::nextAgain() {
  if (replayed_ >= kept_) return nextOn();
  if (!file_.valid()) {
    // All the kept bytes, as one piece.
    replayed_ = kept_;
    return held_;
  }
  replay_.resize(std::min(kReplayChunk, static_cast<std::size_t>(kept_ - replayed_)));
  // pread takes its own offset, so the file's write position does not matter. A short read only
  // shortens the piece, and the next call goes on from replayed_.
  const ssize_t got = retryOnInterrupt([&] { return ::pread(file_.get(), replay_.data(), replay_.size(), replayed_); });
  if (got < 0) throw InputError("standard input", "", describeSystemError(errno, "-"));
  replayed_ += got;
  return std::string_view(replay_).substr(0, static_cast<std::size_t>(got));
}

}  // namespace talvor::cli
