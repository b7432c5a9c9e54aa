#pragma once
// Standard output for the commands: written through the file layer's write
// loop, so that a failed write (a full disk, /dev/full) is known with its
// cause instead of being lost in a stream's state.
#include <array>
#include <ostream>
#include <streambuf>

namespace talvor::cli {

class StandardOutput final : public std::ostream {
 public:
  StandardOutput();
  ~StandardOutput() override;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // The errno of the first write that failed; 0 while none has.
  int error() const { return buffer_.error; }

 private:
  struct Buffer final : std::streambuf {
    Buffer();
    int_type overflow(int_type ch) override;
    int sync() override;
    bool drain();
    std::array<char, 1 << 16> bytes{};
    int error = 0;
  };
  Buffer buffer_;
};

}  // namespace talvor::cli
