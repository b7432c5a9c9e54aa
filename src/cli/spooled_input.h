#pragma once
// Input that can be read only once (standard input from a pipe), read
// twice by a command that first learns what its input is and then uses it.
// The bytes the first reading takes are kept: in memory up to
// kSpoolHeldInMemory, past that in a temporary file in $TMPDIR (or /tmp,
// unlinked from the start). The second reading gets them again, then the
// rest of the input as it comes. A first reading that stops early (a RIP
// file's first command is in its first bytes) so needs no copy of the
// whole input; one that reads it all (a display file has no command) has
// it all on disk, and a piece at a time in memory. The first reading keeps
// each piece it hands on whole, used or not: the second begins with them.
#include <sys/types.h>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "base/byte_source.h"
#include "base/posix_file.h"

namespace talvor::cli {

inline constexpr std::size_t kSpoolHeldInMemory = std::size_t{1} << 20;

class SpooledInput {
 public:
  // in: the input from its start, read as the readings need it.
  explicit SpooledInput(std::unique_ptr<ByteSource> in);
  // Reads what is left of the input to its end, so that a program writing
  // into the pipe sees all it writes taken, however little was needed.
  ~SpooledInput();
  SpooledInput(const SpooledInput&) = delete;
  SpooledInput& operator=(const SpooledInput&) = delete;
  SpooledInput(SpooledInput&&) = delete;
  SpooledInput& operator=(SpooledInput&&) = delete;

  // The first reading; it keeps what it hands on. Throws InputError when
  // the temporary file cannot be made or written.
  ByteSource& first() { return first_; }
  // The second, once the first is done: the kept bytes, then the rest.
  ByteSource& second() { return second_; }

  // Whether the kept bytes went to a temporary file.
  bool spooled() const { return file_.valid(); }

 private:
  class Reading final : public ByteSource {
   public:
    Reading(SpooledInput& owner, bool again) : owner_(owner), again_(again) {}
    std::string_view next() override { return again_ ? owner_.nextAgain() : owner_.nextFirst(); }

   private:
    SpooledInput& owner_;
    bool again_;
  };

  std::string_view nextFirst();
  std::string_view nextAgain();
  // The next piece of the input not read yet.
  std::string_view nextOn();
  void keep(std::string_view bytes);

  std::unique_ptr<ByteSource> in_;
  bool ended_ = false;   // in_ has said its end
  std::string replay_;   // a piece of file_, handed on again
  std::string held_;     // the kept bytes, while they fit in memory
  FileDescriptor file_;  // the kept bytes, once they do not
  std::string folder_;   // where file_ is
  off_t kept_ = 0;       // bytes kept
  off_t replayed_ = 0;   // of them, handed on again
  Reading first_{*this, false};
  Reading second_{*this, true};
};

}  // namespace talvor::cli
