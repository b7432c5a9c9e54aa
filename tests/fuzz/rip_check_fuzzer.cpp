// The RIP checker on any bytes. Properties: every problem names a line of
// the file and a message; they come in the order of the lines, as found
// (the kept list and the reported one are the same); and a check takes at
// most a few milliseconds per KB.
#include <chrono>
#include <cstdint>

#include "fuzz_support.h"
#include "rip/rip_check.h"

using namespace talvor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto start = std::chrono::steady_clock::now();
  std::size_t fileLines = 1;
  for (std::size_t i = 0; i < size; ++i)
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == size || bytes[i + 1] != '\n'))) ++fileLines;

  std::vector<RipProblem> reported;
  std::size_t lastLine = 1;
  checkRip(bytes, [&](const RipProblem& p) {
    FUZZ_CHECK(p.line >= lastLine && p.line <= fileLines, std::to_string(p.line) + ": " + p.message);
    FUZZ_CHECK(!p.message.empty(), "a problem without a message");
    lastLine = p.line;
    reported.push_back(p);
  });
  FUZZ_CHECK(checkRip(bytes) == reported, "the kept problems differ from those reported");
  fuzz::checkTime(start, size);
  return 0;
}
