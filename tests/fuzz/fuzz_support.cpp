/*
 * Support for the fuzz targets: a broken property prints its place and aborts, and input bytes
 * become a file that loaders open by path. The save-and-load trip writes a list into a scratch
 * folder through one App and reads it back through a second, returning the list at both ends and
 * the bytes between. The scratch folder is made on first use and shared by later calls, so a file
 * saved under a fixed name replaces the previous one.
 */
#include "fuzz_support.h"

#include <sys/mman.h>
#include <unistd.h>
#include <filesystem>

#include "app/app.h"
#include "app/list/convfile_commands.h"
#include "base/file_errors.h"
#include "base/file_io.h"

namespace talvor::fuzz {

void failed(const char* file, int line, const char* condition, const std::string& what) {
  std::fprintf(stderr, "%s:%d: property failed: %s\n  %s\n", file, line, condition, what.c_str());
  std::abort();
}

void checkTime(std::chrono::steady_clock::time_point start, std::size_t bytes, double msPerKb) {
  // The environment is read once, on the first call; setting the variable later has no effect.
  static const bool timed = std::getenv("TALVOR_FUZZ_TIMED") != nullptr;
  if (!timed) return;
  constexpr double kAllowanceMs = 200;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // At 20 ms per KB, 2048 bytes may take 200 + 20 * 2 = 240 ms.
  const double bound = kAllowanceMs + msPerKb * static_cast<double>(bytes) / 1024;
  if (ms > bound)
    failed(__FILE__, __LINE__, "time per KB",
           std::to_string(ms) + " ms for " + std::to_string(bytes) + " bytes (at most " + std::to_string(bound) + ")");
}

std::string shown(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    // The backslash is escaped too, as \x5C, so an escape in the output can't be mistaken for text
    // from the input.
    if (c >= 32 && c < 127 && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out;
}

MemoryFile::MemoryFile() : fd_(::memfd_create("talvor-fuzz", MFD_CLOEXEC)) {
  if (fd_ < 0) failed(__FILE__, __LINE__, "memfd_create", "no file in memory");
  // The path names this process's own descriptor, so it opens the file only while fd_ stays open.
  path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() { ::close(fd_); }

void MemoryFile::set(std::string_view bytes) {
  // Emptying first keeps the tail of a longer earlier input out of a shorter one.
  if (::ftruncate(fd_, 0) != 0) failed(__FILE__, __LINE__, "ftruncate", path_);
  std::size_t done = 0;
  while (done < bytes.size()) {
    // pwrite may take fewer bytes than asked, so the loop goes on from done.
    const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n <= 0) failed(__FILE__, __LINE__, "pwrite", path_);
    done += static_cast<std::size_t>(n);
  }
}

namespace {

struct Scratch {
  std::string path;
  Scratch() {
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string templ = std::string(base) + "/talvor-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so path is copied only afterwards.
    if (!::mkdtemp(templ.data())) failed(__FILE__, __LINE__, "mkdtemp", templ);
    path = templ;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const std::string& scratchFolder() {
  static const Scratch scratch;
  return scratch.path;
}

std::string readAll(const std::string& path) { return readWholeFile(path); }

Entries linesOf(std::string_view bytes) {
  Entries lines;
  for (std::size_t start = 0; start < bytes.size();) {
    // Only the pair ends a line: "a\r\n\r\n" gives "a" and "", while a lone CR or LF stays inside
    // its line.
    const std::size_t end = bytes.find("\r\n", start);
    FUZZ_CHECK(end != std::string_view::npos, "a last line without CR LF: " + shown(bytes.substr(start)));
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool holdsControlBytes(std::string_view text) {
  for (unsigned char c : text)
    if (c < 32 || c == 127) return true;
  return false;
}

RoundTrip saveAndLoad(ListKind kind, const Entries& entries) {
  RoundTrip trip;
  const std::string name = scratchFolder() + "/converted";
  {
    bench::SilentOperator op({name});  // the file name; Yes to the overwrite question
    App app(op);
    app.state.FileType = kind;
    app.main.showListFor(kind);
    app.main.listFor(kind).assign(Entries(entries));
    // Read back from the list box, not copied from entries, because a sorted list may reorder
    // them.
    trip.before = app.main.listFor(kind).entries();
    saveCommand(app);
    // "<name> Saved", then where it went.
    FUZZ_CHECK(op.lastMessage.rfind(name + " Saved\r\n", 0) == 0, op.lastMessage);
  }
  trip.bytes = readAll(name);
  bench::SilentOperator op;
  App app(op);
  app.state.CurrentFile = name;
  bool loaded = false;
  try {
    loaded = loadConvertedFile(app);
  } catch (const FileError& e) {
    FUZZ_CHECK(false, "a saved file does not load: " + e.description());
  }
  FUZZ_CHECK(loaded && app.state.FileType == kind, "a saved file names no kind: " + shown(trip.bytes.substr(0, 10)));
  trip.after = app.main.listFor(kind).entries();
  return trip;
}

}  // namespace talvor::fuzz
