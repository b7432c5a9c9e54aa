// Load times of large PCBoard lists through the load command, each as a
// ratio to `wc -l` on the same file in the same run.
//
//   bench_pcbimport [--repeat N] [--keep DIR] [--max-ratio R] [--files-only] [--smoke]
//
// Writes a CNAMES of 65,535 conferences (33 lines each), a DIR.LST of
// 10,000 records and a DOORS.LST of 10,000 lines into a scratch directory,
// then times, best of N runs:
//   wc -l          /usr/bin/wc -l FILE, started as its own process
//   reader         the reader alone on the bytes already in memory
//   load, no draw  the load command with a busy window that costs nothing
//   load, 30 ms    the busy window drawn at most once per 30 ms
//   load, every    the busy window drawn on every tick
// With --files-only it writes the files (into --keep DIR) and stops; other
// benchmarks time their own commands on them.
// With --smoke the files hold 200 entries each and every load runs once: a
// check that the benchmark works, not a measure.
// With --max-ratio R the run fails when a load without drawing or drawn
// every 30 ms takes more than R times `wc -l`.
// "Drawing" writes the busy window as a terminal would get it (cursor moves,
// colours, its five rows) to /dev/null: the cost of building the update
// and of one write system call.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/editor/editor_model.h"
#include "app/list/file_window_model.h"
#include "app/list/load_command.h"
#include "base/file_io.h"
#include "lists/readers.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using talvor::App;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// ------------------------------------------------------------------ files

std::string padded(const std::string& text, std::size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

std::string number5(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%05d", n);
  return buf;
}

// A conference record as PCBoard 15 writes it: name, flags, paths, levels.
void appendConference(std::string& out, int n) {
  const std::string id = number5(n);
  const bool unused = n % 17 == 16;
  const std::string lines[33] = {
      unused ? "" : "Conference " + id,  // 1 name
      "0",
      "0",
      "0",
      "0",                         // 2-5 flags
      "C:\\PCB\\MSGS\\CONF" + id,  // 6 message base
      "C:\\PCB\\GEN\\USERS" + id,  // 7 user file
      "C:\\PCB\\GEN\\CMNU" + id,   // 8 menu
      "C:\\PCB\\GEN\\CNEWS" + id,  // 9 news
      "0",
      "C:\\PCB\\DIR\\DLST" + id,        // 10-11
      "C:\\PCB\\UPLOAD\\" + id + "\\",  // 12 upload path
      "C:\\PCB\\GEN\\BLT" + id,         // 13 bulletin list
      "C:\\PCB\\GEN\\BLTPTH" + id,      // 14
      "C:\\PCB\\GEN\\SCR" + id,         // 15 script list
      "C:\\PCB\\GEN\\SCRPTH" + id,      // 16
      "C:\\PCB\\GEN\\DIR" + id,         // 17 directory list
      "C:\\PCB\\GEN\\DIRPTH" + id,      // 18
      "C:\\PCB\\GEN\\DRS" + id,         // 19 doors list
      "-1",                             // 20 public
      "0",
      "0",                      // 21-22
      std::to_string(n % 256),  // 23 level to join
      "0",
      "0",
      "0",
      "0",
      "0",
      "0",
      "0",
      "0",
      "0",
      "0",  // 24-33
  };
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
}

std::string makeCnames(int conferences) {
  std::string out;
  out.reserve(static_cast<std::size_t>(conferences) * 600);
  for (int n = 0; n < conferences; ++n) appendConference(out, n);
  return out;
}

std::string makeDirList(int records) {
  std::string out;
  out.reserve(static_cast<std::size_t>(records) * 96);
  for (int n = 1; n <= records; ++n) {
    const std::string id = number5(n);
    out += padded("C:\\PCB\\DIR\\DIR" + id, 30);
    out += padded("C:\\FILES\\AREA" + id + "\\", 30);
    out += padded("File Area " + id + " Utilities and Tools", 35);
    out += static_cast<char>(n % 5);
  }
  return out;
}

std::string makeDoorsList(int doors) {
  std::string out;
  for (int n = 1; n <= doors; ++n)
    out += "DOOR" + number5(n).substr(1) + ",," + std::to_string(n % 256) + ",0,0,..\\DOORS\\,0,N,0.0000,0.0000\r\n";
  return out;
}

void writeFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

// ------------------------------------------------------------- the operator

// Answers every prompt with the highest level and draws the busy window
// as often as its policy says.
class BenchOperator : public talvor::Operator {
 public:
  enum class Drawing { None, Throttled, EveryTick };
  explicit BenchOperator(Drawing drawing) : drawing_(drawing) { devNull_ = ::open("/dev/null", O_WRONLY | O_CLOEXEC); }
  ~BenchOperator() override { ::close(devNull_); }

  talvor::Answer messageBox(const std::string& message, talvor::Buttons, talvor::Answer, const std::string&) override {
    std::fprintf(stderr, "unexpected message: %s\n", message.c_str());
    failed = true;
    return talvor::Answer::Ok;
  }
  std::string inputBox(const std::string&, const std::string&, const std::string&, talvor::InputKind,
                       std::size_t) override {
    return "255";
  }
  void tone(talvor::Tone) override {}
  void busyOpened(const std::string& message) override {
    message_ = message;
    lastDraw_ = Clock::now() - std::chrono::seconds(1);
  }
  void busyFrame(int, const std::string& frame) override {
    ++ticks;
    if (drawing_ == Drawing::None) return;
    if (drawing_ == Drawing::Throttled) {
      const auto now = Clock::now();
      if (now - lastDraw_ < std::chrono::milliseconds(30)) return;
      lastDraw_ = now;
    }
    draw(frame);
  }
  void busyClosed() override {}
  void focus(talvor::FocusTarget) override {}

  long ticks = 0;
  long draws = 0;
  bool failed = false;

 private:
  // The busy window's rows with cursor positioning and colours, as a
  // terminal update would carry them.
  void draw(const std::string& frame) {
    std::string update = "\x1b[?25l";
    const std::string rows[5] = {"+----------------------------+", "| " + padded(message_, 26) + " |",
                                 "|" + std::string(28, ' ') + "|", "|          [" + frame + "]          |",
                                 "+----------------------------+"};
    for (int r = 0; r < 5; ++r) {
      update += "\x1b[" + std::to_string(10 + r) + ";25H\x1b[0;30;47m";
      update += rows[r];
    }
    update += "\x1b[0m";
    if (::write(devNull_, update.data(), update.size()) < 0) failed = true;
    ++draws;
  }

  Drawing drawing_;
  int devNull_;
  std::string message_;
  Clock::time_point lastDraw_;
};

// ----------------------------------------------------------------- timing

double timeWc(const std::string& path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char wc[] = "wc";
  char dashL[] = "-l";
  std::string file = path;
  char* argv[] = {wc, dashL, file.data(), nullptr};
  const auto start = Clock::now();
  pid_t pid;
  if (posix_spawnp(&pid, "wc", &actions, nullptr, argv, environ) != 0) {
    std::perror("wc");
    std::exit(1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  const double t = secondsSince(start);
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "wc -l failed\n");
    std::exit(1);
  }
  return t;
}

struct LoadResult {
  double seconds;
  long ticks, draws;
  std::size_t entries;
};

LoadResult timeLoad(const std::string& path, int option, BenchOperator::Drawing drawing) {
  BenchOperator op(drawing);
  App app(op);
  app.windows.open(talvor::OpenWindow::fileWindow(talvor::WindowPurpose::LoadList));
  app.fileWindow.txtOpenFile = path;
  app.fileWindow.selectedOption = option;
  const auto start = Clock::now();
  talvor::loadCommand(app);
  const double t = secondsSince(start);
  if (op.failed || app.windows.isOpen(talvor::WindowKind::FileWindow)) {
    std::fprintf(stderr, "load of %s failed\n", path.c_str());
    std::exit(1);
  }
  return {t, op.ticks, op.draws,
          talvor::optionKind(option) ? app.main.listFor(talvor::optionKind(option)->kind).count() : 0};
}

template <typename F>
double best(int repeat, F f) {
  double b = 1e30;
  for (int i = 0; i < repeat; ++i) b = std::min(b, f());
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  int repeat = 5;
  std::string keep;
  double maxRatio = 0;
  bool filesOnly = false;
  bool smoke = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--repeat") && i + 1 < argc)
      repeat = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--keep") && i + 1 < argc)
      keep = argv[++i];
    else if (!std::strcmp(argv[i], "--max-ratio") && i + 1 < argc)
      maxRatio = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--files-only"))
      filesOnly = true;
    else if (!std::strcmp(argv[i], "--smoke"))
      smoke = true;
    else {
      std::fprintf(stderr, "usage: %s [--repeat N] [--keep DIR] [--max-ratio R] [--files-only] [--smoke]\n", argv[0]);
      return 2;
    }
  }

  std::string dir = keep;
  if (dir.empty()) {
    std::string templ = (std::filesystem::temp_directory_path() / "talvor-bench-XXXXXX").string();
    if (!::mkdtemp(templ.data())) {
      std::perror("mkdtemp");
      return 1;
    }
    dir = templ;
  } else {
    std::filesystem::create_directories(dir);
  }

  struct Case {
    const char* name;
    int option;
    std::string path;
    std::function<std::vector<std::string>(std::string_view)> reader;
  };
  const Case cases[] = {
      {"CNAMES", 3, dir + "/CNAMES", [](std::string_view b) { return talvor::readConferences(b, 255, {}); }},
      {"DIR.LST", 4, dir + "/DIR.LST", [](std::string_view b) { return talvor::readDirectories(b, {}); }},
      {"DOORS.LST", 2, dir + "/DOORS.LST", [](std::string_view b) { return talvor::readDoorsList(b, 255, {}); }},
  };
  if (smoke) repeat = 1;
  writeFile(cases[0].path, makeCnames(smoke ? 200 : 65535));
  writeFile(cases[1].path, makeDirList(smoke ? 200 : 10000));
  writeFile(cases[2].path, makeDoorsList(smoke ? 200 : 10000));
  if (filesOnly) {
    std::printf("%s\n", dir.c_str());
    return 0;
  }

  std::printf("best of %d runs; times in ms; ratio = time / (wc -l time)\n\n", repeat);
  std::printf("%-10s %9s %8s %8s | %8s %6s | %8s %6s | %8s %6s %6s | %8s %6s %7s\n", "file", "bytes", "entries",
              "wc -l", "reader", "ratio", "no draw", "ratio", "30 ms", "ratio", "draws", "every", "ratio", "draws");
  bool failed = false;
  for (const auto& c : cases) {
    const std::size_t bytes = std::filesystem::file_size(c.path);
    const double wc = best(repeat, [&] { return timeWc(c.path); });
    const std::string data = talvor::readWholeFile(c.path);
    std::size_t entries = 0;
    const double reader = best(repeat, [&] {
      const auto start = Clock::now();
      entries = c.reader(data).size();
      return secondsSince(start);
    });
    LoadResult none{}, throttled{}, every{};
    const double tNone = best(repeat, [&] {
      none = timeLoad(c.path, c.option, BenchOperator::Drawing::None);
      return none.seconds;
    });
    const double tThrottled = best(repeat, [&] {
      throttled = timeLoad(c.path, c.option, BenchOperator::Drawing::Throttled);
      return throttled.seconds;
    });
    const double tEvery = best(repeat, [&] {
      every = timeLoad(c.path, c.option, BenchOperator::Drawing::EveryTick);
      return every.seconds;
    });
    if (none.entries != entries) {
      std::fprintf(stderr, "%s: the load gave %zu entries, the reader %zu\n", c.name, none.entries, entries);
      return 1;
    }
    std::printf("%-10s %9zu %8zu %8.2f | %8.2f %6.1f | %8.2f %6.1f | %8.2f %6.1f %6ld | %8.2f %6.1f %7ld\n", c.name,
                bytes, entries, wc * 1e3, reader * 1e3, reader / wc, tNone * 1e3, tNone / wc, tThrottled * 1e3,
                tThrottled / wc, throttled.draws, tEvery * 1e3, tEvery / wc, every.draws);
    if (maxRatio > 0 && std::max(tNone, tThrottled) / wc > maxRatio) {
      std::fprintf(stderr, "%s: load takes %.1f times wc -l, more than %.1f\n", c.name,
                   std::max(tNone, tThrottled) / wc, maxRatio);
      failed = true;
    }
  }
  std::printf("\nticks per load: one per 33-line CNAMES record, per DIR.LST record, per DOORS.LST line\n");
  if (keep.empty()) std::filesystem::remove_all(dir);
  return failed ? 1 : 0;
}
