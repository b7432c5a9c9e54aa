/*
 * Reads standard input through the file layer, in pieces or whole. The source refills one buffer,
 * so a piece holds only until the following next(); readStandardInput copies each before asking
 * for more, and an empty piece ends its loop.
 */
#include "cli/standard_input.h"

#include <unistd.h>

#include "base/file_errors.h"
#include "base/posix_file.h"
#include "cli/run_errors.h"

namespace talvor::cli {
namespace {

constexpr std::size_t kReadChunk = std::size_t{1} << 18;

}  // namespace

std::string readStandardInput() {
  std::string bytes;
  StandardInputSource in;
  for (std::string_view piece = in.next(); !piece.empty(); piece = in.next()) bytes.append(piece);
  return bytes;
}

StandardInputSource::StandardInputSource() : buffer_(kReadChunk, '\0') {}

std::string_view StandardInputSource::next() {
  std::size_t got = 0;
  if (const int err = readSome(STDIN_FILENO, buffer_.data(), buffer_.size(), got))
    throw InputError("standard input", "", describeSystemError(err, "-"));
  return {buffer_.data(), got};
}

}  // namespace talvor::cli
