#include "tmux_terminal.h"

#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace talvor::e2e {
namespace {

std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q.push_back(c);
  }
  return q + "'";
}

std::atomic<int> gCounter{0};

}  // namespace

std::string talvorBinary() {
  const char* b = std::getenv("TALVOR_BINARY");
  if (!b) throw std::runtime_error("TALVOR_BINARY is not set");
  return b;
}

int runCommand(const std::string& command, std::string* output) {
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (!p) return -1;
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int status = ::pclose(p);
  if (output) *output = out;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TmuxTerminal::TmuxTerminal(const std::string& dir, int width, int height, const std::string& command) {
  const int n = gCounter++;
  socket_ = "talvor-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(n);
  exitFile_ = dir + "/.e2e-exit-" + std::to_string(n);
  std::string program = command.empty() ? quote(talvorBinary()) : command;
  // The terminal type the program sees: tmux's own unless the run names
  // another (TALVOR_E2E_TERM=xterm-256color), so the keys can be tried
  // against each terminal description.
  if (const char* term = std::getenv("TALVOR_E2E_TERM"); term && *term) program = "TERM=" + quote(term) + " " + program;
  const std::string script = program + "; echo $? > " + quote(exitFile_) + "; sleep 600";
  // No status line: the program gets the whole window from the start.
  tmux("-f /dev/null start-server \\; set-option -g status off \\; new-session -d -x " + std::to_string(width) +
       " -y " + std::to_string(height) + " -c " + quote(dir) + " " + quote(script));
}

TmuxTerminal::~TmuxTerminal() {
  tmux("kill-server");
  std::remove(exitFile_.c_str());
}

std::string TmuxTerminal::tmux(const std::string& args) const {
  std::string out;
  // A UTF-8 locale for the server and what it runs, whatever the tests run
  // in: a test that wants another gives the program its own.
  runCommand("LC_ALL=C.UTF-8 tmux -L " + socket_ + " " + args, &out);
  return out;
}

void TmuxTerminal::keys(const std::vector<std::string>& names) {
  for (const auto& k : names) {
    // Alt keys as one write, as a terminal sends them.
    if (k.size() == 3 && k[0] == 'M' && k[1] == '-')
      tmux("send-keys -t 0 -l " + quote(std::string("\x1b") + k[2]));
    else
      tmux("send-keys -t 0 " + quote(k));
    // An Esc alone is taken as such only after the program's Esc timeout;
    // a key sent sooner would join it as an Alt key.
    if (k == "Escape") std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
}

void TmuxTerminal::type(const std::string& text) {
  tmux("send-keys -t 0 -l " + quote(text));
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

void TmuxTerminal::click(int column, int row) {
  const std::string at = std::to_string(column + 1) + ";" + std::to_string(row + 1);
  tmux("send-keys -t 0 -l " + quote("\x1b[<0;" + at + "M"));
  tmux("send-keys -t 0 -l " + quote("\x1b[<0;" + at + "m"));
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
}

void TmuxTerminal::wheel(int column, int row, bool down) {
  const std::string at = std::to_string(column + 1) + ";" + std::to_string(row + 1);
  tmux("send-keys -t 0 -l " + quote(std::string("\x1b[<") + (down ? "65;" : "64;") + at + "M"));
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
}

void TmuxTerminal::repeat(const std::string& name, int times) {
  tmux("send-keys -t 0 -N " + std::to_string(times) + " " + quote(name));
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

std::string TmuxTerminal::screen() const { return tmux("capture-pane -p -t 0"); }

std::string TmuxTerminal::screenWithAttributes() const { return tmux("capture-pane -p -e -t 0"); }

std::vector<std::string> TmuxTerminal::rows() const {
  std::vector<std::string> out;
  std::istringstream in(screen());
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

bool TmuxTerminal::waitFor(const std::string& text, std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  do {
    if (screen().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

bool TmuxTerminal::waitGone(const std::string& text, std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  do {
    if (screen().find(text) == std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

int TmuxTerminal::waitExit(std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  do {
    std::ifstream in(exitFile_);
    int code = -1;
    if (in >> code) return code;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  } while (std::chrono::steady_clock::now() < end);
  return -1;
}

int TmuxTerminal::pid() const {
  // The shell runs talvor as its child.
  const std::string shellPid = tmux("display-message -p -t 0 '#{pane_pid}'");
  std::string out;
  runCommand("pgrep -P " + shellPid.substr(0, shellPid.find('\n')), &out);
  // kill() of 0 or -1 would reach the test runner and every test beside it.
  const int pid = std::atoi(out.c_str());
  if (pid <= 0) throw std::runtime_error("the program's process was not found: " + out);
  return pid;
}

void TmuxTerminal::resize(int width, int height) {
  tmux("resize-window -t 0 -x " + std::to_string(width) + " -y " + std::to_string(height));
}

void TmuxTerminal::recordOutput(const std::string& path) {
  tmux("pipe-pane -o -t 0 " + quote("cat >> " + quote(path)));
}

}  // namespace talvor::e2e
