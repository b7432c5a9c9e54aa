#pragma once
// The real program in a real terminal: a private tmux server runs talvor
// in an 80 x 25 window; tests type keys and read the screen back as text.
#include <chrono>
#include <string>
#include <vector>

namespace talvor::e2e {

class TmuxTerminal {
 public:
  // Starts `command` (talvor by default) in directory dir, with TERM set to
  // $TALVOR_E2E_TERM when that is set.
  explicit TmuxTerminal(const std::string& dir, int width = 80, int height = 25, const std::string& command = "");
  ~TmuxTerminal();
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  // tmux key names ("Enter", "M-f", "F10", "Down") or literal text.
  void keys(const std::vector<std::string>& names);
  void type(const std::string& text);
  // An SGR mouse click (left button) at a 0-based screen column and row.
  void click(int column, int row);
  // One mouse wheel step (SGR) at a 0-based screen column and row.
  void wheel(int column, int row, bool down);
  // The tmux key name pressed times times, in one write.
  void repeat(const std::string& name, int times);

  std::string screen() const;
  // The same with colours and underlines as SGR escapes.
  std::string screenWithAttributes() const;
  std::vector<std::string> rows() const;
  // Waits until the screen shows text; false after the timeout.
  bool waitFor(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
  bool waitGone(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
  // Exit status of the program, or -1 when it has not ended in time.
  int waitExit(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
  // The program's process id (throws when it has none).
  int pid() const;
  void resize(int width, int height);
  // Appends every byte the program writes from now on to the file at path.
  void recordOutput(const std::string& path);

 private:
  std::string tmux(const std::string& args) const;
  std::string socket_;
  std::string exitFile_;
};

// The talvor binary under test.
std::string talvorBinary();
// Runs a shell command, returning its exit status and output.
int runCommand(const std::string& command, std::string* output);

}  // namespace talvor::e2e
