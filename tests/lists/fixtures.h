#pragma once
// Builders of small PCBoard list files for the tests, in the layouts the
// PCBoard setup programs write.
#include <string>

namespace talvor::test {

// text cut or filled to width bytes with fill.
inline std::string field(const std::string& text, std::size_t width, char fill = ' ') {
  std::string f = text.substr(0, width);
  f.resize(width, fill);
  return f;
}

// One CNAMES record: line 1 the name, line 20 the public flag, line 23 the
// level, the other lines "0"; each line ended by eol.
inline std::string conferenceRecord(const std::string& name, const std::string& level,
                                    const std::string& eol = "\r\n") {
  std::string r = name + eol;
  for (int line = 2; line <= 33; ++line) {
    if (line == 20)
      r += "-1";
    else if (line == 23)
      r += level;
    else
      r += "0";
    r += eol;
  }
  return r;
}

// n lines of CNAMES text ("x"), for files cut inside a record.
inline std::string textLines(int n, const std::string& eol = "\r\n") {
  std::string r;
  for (int i = 0; i < n; ++i) r += "x" + eol;
  return r;
}

// One DIR.LST record: listing path (30), files path (30), description (35),
// sort type (1 byte).
inline std::string dirRecord(const std::string& description, char fill = ' ', char sortType = '\x01') {
  return field("C:\\PCB\\DIR1", 30) + field("C:\\FILES\\", 30) + field(description, 35, fill) +
         std::string(1, sortType);
}

// Item list entries as the readers make them.
inline std::string doorEntry(const std::string& name, int n) { return field(name, 31) + " " + std::to_string(n); }
inline std::string confEntry(const std::string& name, int n) { return field(name, 22) + " " + std::to_string(n); }
inline std::string dirEntry(const std::string& text, int n) { return field(text, 36) + " " + std::to_string(n); }

}  // namespace talvor::test
