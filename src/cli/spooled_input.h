#pragma once
// Standard input kept in a temporary file (unlinked from the start), for a
// command that reads its input twice, once to learn what it is and once to
// use it: memory holds a piece at a time, however much comes in a pipe.
#include <cstddef>
#include <sys/types.h>

#include "base/posix_file.h"
#include "rip/rip_reader.h"

namespace talvor::cli {

class SpooledStandardInput {
 public:
  // Copies all of standard input to a file in $TMPDIR (or /tmp). Throws
  // InputError.
  SpooledStandardInput();

  // A reader of the copy from its start; each is a reading of its own.
  class Source final : public RipByteSource {
   public:
    explicit Source(int fd) : fd_(fd) {}
    std::size_t read(char* buffer, std::size_t size) override;

   private:
    int fd_;
    off_t offset_ = 0;
  };
  Source source() const { return Source(file_.get()); }

 private:
  FileDescriptor file_;
};

}  // namespace talvor::cli
