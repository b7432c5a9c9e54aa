// The RIP reader on any bytes, in memory and streamed a few bytes at a
// time. Properties: both read the same commands, the same text between
// them and the same framing problems; lines never go back and stay within
// the file's; and a read takes at most a few milliseconds per KB.
#include <algorithm>
#include <chrono>
#include <cstdint>

#include "fuzz_support.h"
#include "rip/rip_reader.h"
#include "rip/trickle_pieces.h"

using namespace talvor;

namespace {

// Commands as "line name args", the runs of text between them joined.
struct Reading {
  std::vector<std::string> items;
  std::vector<std::size_t> problemLines;
  std::size_t lines = 0;
};

Reading readAll(RipReader& reader, std::size_t fileLines) {
  Reading r;
  RipItem item;
  std::size_t lastLine = 1;
  bool lastWasText = false;
  while (reader.next(item)) {
    FUZZ_CHECK(item.line >= lastLine && item.line <= fileLines, std::to_string(item.line));
    lastLine = item.line;
    if (item.kind == RipItemKind::Text) {
      FUZZ_CHECK(!item.bytes.empty(), "an empty text");
      if (lastWasText)
        r.items.back() += item.bytes;
      else
        r.items.push_back("text " + std::string(item.bytes));
      lastWasText = true;
      continue;
    }
    FUZZ_CHECK(!item.cut, "a short command cut");
    r.items.push_back(std::to_string(item.line) + " " + std::string(item.name) + " " + std::string(item.bytes));
    lastWasText = false;
  }
  for (const RipReadProblem& p : reader.problems()) r.problemLines.push_back(p.line);
  r.lines = reader.line();
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto start = std::chrono::steady_clock::now();
  // Lines as the reader counts them: CR LF, LF and a lone CR each end one.
  std::size_t fileLines = 1;
  for (std::size_t i = 0; i < size; ++i)
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == size || bytes[i + 1] != '\n'))) ++fileLines;

  RipReader inMemory(bytes);
  const Reading a = readAll(inMemory, fileLines);
  test::TricklePieces source(std::string(bytes), 13);
  RipReader streamed(source);
  const Reading b = readAll(streamed, fileLines);
  FUZZ_CHECK(a.items == b.items, "streamed items differ: " + fuzz::shown(bytes.substr(0, 200)));
  FUZZ_CHECK(a.problemLines == b.problemLines && a.lines == b.lines, "streamed problems or lines differ");
  FUZZ_CHECK(a.lines <= fileLines, std::to_string(a.lines));
  fuzz::checkTime(start, size);
  return 0;
}
