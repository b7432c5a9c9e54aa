#pragma once
// What the renderer left out of its pictures, gathered while it reads a
// file: one entry per command and reason, with where it was first met.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace talvor {

// A command the renderer left out of the pictures (or drew only in part):
// its name, why, the first line it was met on and how often.
struct RipUndrawn {
  std::string command;  // "1I", "C", ...
  std::string reason;   // "icon files are not drawn"
  std::size_t firstLine = 0;
  std::size_t count = 0;
  bool approximate = false;  // drawn, but not as the terminals draw it
  // The commands and codes past the first kUndrawnKinds kinds, counted
  // together (command and reason empty).
  bool others = false;
};

// Kinds (command and reason) named one by one; a file of a million
// different unknown commands is not a million entries.
inline constexpr std::size_t kUndrawnKinds = 64;

class RipUndrawnLog {
 public:
  // The line of the file being read, for the notes that follow.
  void setLine(std::size_t line) { line_ = line; }
  std::size_t line() const { return line_; }

  void note(std::string_view command, std::string_view reason, bool approximate = false);
  std::vector<RipUndrawn>& entries() { return entries_; }  // in order of first appearance

 private:
  std::size_t line_ = 1;
  std::vector<RipUndrawn> entries_;  // the kinds named, then the others, if any
  std::size_t named_ = 0;
};

}  // namespace talvor
