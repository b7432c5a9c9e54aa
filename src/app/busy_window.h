#pragma once
// What the busy window shows, held in the App; app/busy.h opens, moves and
// closes it.
#include <array>
#include <string>

namespace talvor {

// Everything the program knows of the busy window; the operator is told of
// each change by the functions of app/busy.h.
struct BusyWindow {
  bool open = false;
  std::string label;                   // Label1
  std::string text;                    // Text1: the frame shown, CP437 bytes
  int index = 0;                       // the frame last shown: 0 at start, then 1-10
  std::array<std::string, 10> frames;  // CP437 bytes, built when the window opens
};

}  // namespace talvor
