#pragma once
// What the fuzz targets share: a failed property stops the run with a
// message (libFuzzer keeps the input), files in memory for the loaders, a
// scratch folder for the savers, and Save and the converted-file load run
// as the program runs them.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_kind.h"
#include "silent_operator.h"

namespace talvor::fuzz {

using Entries = std::vector<std::string>;

// Stops the run when a property does not hold.
#define FUZZ_CHECK(condition, what)                                                 \
  do {                                                                              \
    if (!(condition)) ::talvor::fuzz::failed(__FILE__, __LINE__, #condition, what); \
  } while (0)
[[noreturn]] void failed(const char* file, int line, const char* condition, const std::string& what);

// With TALVOR_FUZZ_TIMED set (bench/fuzz_time.sh), fails the run when one
// input took longer than a bound that grows with its size: a few
// milliseconds per KB (sanitizers included) past a fixed allowance, so that
// no input costs more than its length can explain. Off in the test run,
// where the machine's load would make it fail at random; libFuzzer's own
// timeout still stops an input that hangs.
void checkTime(std::chrono::steady_clock::time_point start, std::size_t bytes, double msPerKb = 20);

// The bytes, shown with control bytes escaped (for messages).
std::string shown(std::string_view bytes);

// A file that lives in memory, named by a path the program can open.
class MemoryFile {
 public:
  MemoryFile();
  ~MemoryFile();
  void set(std::string_view bytes);
  const std::string& path() const { return path_; }

 private:
  int fd_;
  std::string path_;
};

// A folder for the files the targets save (in memory where the system
// offers one), removed when the run ends.
const std::string& scratchFolder();
// The whole of a file.
std::string readAll(const std::string& path);

// The lines of a file whose every line ends with CR LF (fails the run when
// one does not).
Entries linesOf(std::string_view bytes);

// True when a control byte (below 32, or DEL) is in text.
bool holdsControlBytes(std::string_view text);

// Save of the list of `kind` holding entries (as a list box holds them),
// then the converted-file load of what was saved; fails the run when either
// does not work. Returns the list before the save and after the load.
struct RoundTrip {
  Entries before, after;
  std::string bytes;  // the converted file
};
RoundTrip saveAndLoad(ListKind kind, const Entries& entries);

}  // namespace talvor::fuzz
