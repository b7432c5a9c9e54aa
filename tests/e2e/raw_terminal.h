#pragma once
// The program on a pseudo-terminal of the test's own, without tmux: the
// test sees every byte the program writes, answers nothing (a terminal
// that never replies to a query), and can stop reading, so that the program
// blocks writing, as on a terminal that has stopped taking output.
#include <sys/types.h>

#include <chrono>
#include <string>

namespace talvor::e2e {

class RawTerminal {
 public:
  // Starts the program in dir on an 80 x 25 terminal, TERM=xterm-256color.
  explicit RawTerminal(const std::string& dir);
  ~RawTerminal();  // the program killed, if it still runs
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // What the program wrote so far (its last megabyte at most).
  const std::string& output() const { return seen_; }
  // Reads the output for a while, or with text given until the output
  // holds it; true when it does (always, without text).
  bool readFor(std::chrono::milliseconds time, const std::string& text = "");
  // Types bytes, then reads what the program answers for 300 ms.
  void type(const std::string& bytes);
  void setSize(int width, int height) const;
  // The exit status (128 + the signal that ended it), or -1 when the
  // program has not ended in time.
  int waitExit(std::chrono::milliseconds timeout);

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  std::string seen_;
};

}  // namespace talvor::e2e
