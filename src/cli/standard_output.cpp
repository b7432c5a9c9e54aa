/*
 * Buffers a command's output and writes it to the process's standard output when the buffer is
 * full or flushed, keeping the first write error.
 */
#include "cli/standard_output.h"

#include <unistd.h>
#include <string_view>

#include "base/posix_file.h"

namespace talvor::cli {

StandardOutput::Buffer::Buffer() { setp(bytes.data(), bytes.data() + bytes.size()); }

bool StandardOutput::Buffer::drain() {
  const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(bytes.data(), bytes.data() + bytes.size());
  // After one failure nothing more is written: later output is dropped, so error keeps the first
  // cause and a gap in the output is never followed by more.
  if (error == 0 && !pending.empty()) error = writeAll(STDOUT_FILENO, pending);
  return error == 0;
}

StandardOutput::Buffer::int_type StandardOutput::Buffer::overflow(int_type ch) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  return ch;
}

int StandardOutput::Buffer::sync() { return drain() ? 0 : -1; }

StandardOutput::StandardOutput() : std::ostream(&buffer_) {}

StandardOutput::~StandardOutput() { buffer_.pubsync(); }

}  // namespace talvor::cli
