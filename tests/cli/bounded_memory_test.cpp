// check and preview hold a piece of their input at a time, however large it
// is: each runs in a child whose address space is held to a little more
// than it had, on an input larger than that, made here.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
// The input, and what the command may take over what the process had.
constexpr std::size_t kInputSize = 96 * kMiB;
constexpr std::size_t kBudget = 40 * kMiB;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// A field of /proc/self/status, in bytes ("VmSize", "VmHWM").
std::size_t statusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::stoul(line.substr(field.size() + 1)) * 1024;
  return 0;
}

// A file of `head`, then `fill` repeated to about `size` bytes, then `tail`.
void writeLarge(const std::string& path, const std::string& head, const std::string& fill, const std::string& tail,
                std::size_t size = kInputSize) {
  std::ofstream f(path, std::ios::binary);
  f << head;
  std::string block;
  while (block.size() < kMiB) block += fill;
  for (std::size_t written = 0; written < size; written += block.size()) f << block;
  f << tail;
}

struct Bounded {
  int status = -1;
  std::string lastOut, err;
};

// Runs the command line in a child held to kBudget more memory than it has
// (under AddressSanitizer, whose shadow memory no limit allows, its peak
// resident memory is measured instead), standard input read from `input`
// when given; what it writes goes to files, its last line of output kept.
Bounded runBounded(const test::TempDir& dir, const std::vector<std::string>& args, const std::string& input = "") {
  const test::ChildResult child = test::runInChild([&]() -> std::string {
    if (!input.empty()) {
      const int fd = ::open(input.c_str(), O_RDONLY);
      if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0) return "no input";
    }
    std::ofstream out(dir.file("out.txt"), std::ios::binary), err(dir.file("err.txt"), std::ios::binary);
    const std::size_t peakBefore = statusBytes("VmHWM");
    if (!kAddressSanitizer) {
      const auto limit = static_cast<rlim_t>(statusBytes("VmSize") + kBudget);
      const rlimit small{limit, limit};
      if (::setrlimit(RLIMIT_AS, &small) != 0) return "no limit";
    }
    const int status = runCommandLine(args, out, err);
    if (kAddressSanitizer && statusBytes("VmHWM") > peakBefore + kBudget)
      err << "peak memory grew by " << (statusBytes("VmHWM") - peakBefore) / kMiB << " MiB\n";
    return std::to_string(status);
  });
  Bounded r;
  EXPECT_EQ(child.signal, 0);
  r.status = child.output.empty() || child.output.find_first_not_of("0123456789") != std::string::npos
                 ? -1
                 : std::stoi(child.output);
  EXPECT_NE(r.status, -1) << child.output;
  r.err = dir.read("err.txt");
  std::istringstream lines(dir.read("out.txt"));
  for (std::string line; std::getline(lines, line);) r.lastOut = line;
  return r;
}

TEST(BoundedMemory, CheckReadsALargeFileAPieceAtATime) {
  test::TempDir dir;
  struct Case {
    std::string name, head, fill, tail;
    int status;
    std::string lastOut;
  };
  const Case cases[] = {
      // One text command of 96 MB: its start and end are looked at.
      {"long.rip", "!|*\r\n!|T", "abcdefghij", "\r\n!|#\r\n", 0,
       "long.rip:2: warning: |T: command longer than 65536 bytes, checked without its middle"},
      // Mouse fields past the ones compared are counted, not kept.
      {"fields.rip", "!|*\r\n", "!|1M00000010101010Z000000\r\n", "!|#\r\n", 1,
       "fields.rip:1025: |1M: mouse field overlaps the one on line 2"},
  };
  for (const Case& c : cases) {
    writeLarge(dir.file(c.name), c.head, c.fill, c.tail);
    const Bounded r = runBounded(dir, {"check", dir.file(c.name)});
    EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err;
    EXPECT_EQ(r.lastOut, dir.file(c.name).substr(0, dir.file(c.name).size() - c.name.size()) + c.lastOut);
    EXPECT_EQ(r.err, "") << c.name;
  }
}

TEST(BoundedMemory, StandardInputIsReadAPieceAtATime) {
  test::TempDir dir;
  // RIP data, then a Ctrl-Z and what a terminal does not read (a record of
  // the art's author, a long one).
  writeLarge(dir.file("menu.rip"), "!|*|c0F|L0000HR9B|#\r\n\x1a", "SAUCE00 ", "");
  const Bounded shown = runBounded(dir, {"preview", "-", "-o", dir.file("menu.png")}, dir.file("menu.rip"));
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.err, "");
  EXPECT_TRUE(dir.exists("menu.png"));

  writeLarge(dir.file("text.txt"), "", "A line of a display file\r\n", "");
  const Bounded checked = runBounded(dir, {"check", "-"}, dir.file("text.txt"));
  EXPECT_EQ(checked.status, 0) << checked.err;
  EXPECT_EQ(checked.lastOut, "");
  EXPECT_EQ(checked.err, "");
}

// convert of a list in no order sorts it in runs on disk, and a record list
// of NULs is refused, from a file, from standard input and to standard
// output alike.
TEST(BoundedMemory, ConvertSortsALargeListInPieces) {
  test::TempDir dir;
  // The same falling stretch of doors over and over: every entry out of
  // order, each name many times. Half the input of the other tests is
  // still more than the budget would hold.
  std::string falling;
  for (int i = 9999; i >= 0; --i)
    falling += "D" + std::to_string(1000000 + i) + ",,0,0,0,..\\GEN\\,0,N,0.0000,0.0000\r\n";
  const std::size_t size = kInputSize / 2;
  writeLarge(dir.file("DOORS.LST"), "", falling, "", size);
  // As writeLarge lays them out: whole stretches to a block of at least a
  // MiB, whole blocks to at least size.
  const std::size_t stretches = (kMiB + falling.size() - 1) / falling.size();
  const std::size_t blocks = (size + stretches * falling.size() - 1) / (stretches * falling.size());
  const std::size_t doors = blocks * stretches * 10000;
  struct Case {
    std::vector<std::string> args;
    std::string input;
  };
  const Case cases[] = {
      {{"convert", "--kind", "doors", dir.file("DOORS.LST"), "-o", dir.file("Ripdoors")}, ""},
      {{"convert", "--kind", "doors", "-", "-o", "-"}, dir.file("DOORS.LST")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[3] + " to " + c.args[5]);
    const Bounded r = runBounded(dir, c.args, c.input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string converted = c.args[5] == "-" ? dir.read("out.txt") : dir.read("Ripdoors");
    // The first door first, and the last one last.
    EXPECT_EQ(converted.substr(0, 12), " 1\r\nD1000000");
    EXPECT_EQ(converted.substr(converted.rfind("\r\n", converted.size() - 3) + 2, 8), "D1009999");
    EXPECT_EQ(static_cast<std::size_t>(std::count(converted.begin(), converted.end(), '\n')), doors + 1);
  }
  // --keep-descriptions of an earlier converted file of the same 100,000
  // doors, in no order: both lists sorted in runs, each door taking the
  // old one of its name. Held whole they took over twenty times the list.
  {
    std::ofstream some(dir.file("SOME.LST"), std::ios::binary);
    for (int i = 0; i < 100000; ++i)
      some << "D" << 1000000 + i * 7919 % 100000 << ",,0,0,0,..\\GEN\\,0,N,0.0000,0.0000\r\n";
  }
  ASSERT_EQ(runBounded(dir, {"convert", "--kind", "doors", dir.file("SOME.LST"), "-o", dir.file("Old")}).status, 0);
  const Bounded kept = runBounded(dir, {"convert", "--kind", "doors", dir.file("SOME.LST"), "--keep-descriptions",
                                        dir.file("Old"), "-o", dir.file("New"), "-v"});
  EXPECT_EQ(kept.status, 0) << kept.err;
  const std::string old = dir.read("Old");
  EXPECT_EQ(kept.err, std::to_string(std::count(old.begin(), old.end(), '\n') - 1) + " kept, 0 added, 0 dropped\n");
  EXPECT_TRUE(dir.read("New") == old);

  writeLarge(dir.file("DIR.LST"), "", std::string(4096, '\0'), "");
  const Bounded nuls =
      runBounded(dir, {"convert", "--kind", "directories", "-", "-o", dir.file("RipDirs")}, dir.file("DIR.LST"));
  EXPECT_EQ(nuls.status, 1);
  EXPECT_EQ(nuls.err, "talvor: standard input: " + std::to_string(kInputSize) +
                          " bytes, all NUL: not a DIR.LST (nothing was written)\n");
  EXPECT_FALSE(dir.exists("RipDirs"));
}

}  // namespace
}  // namespace talvor
