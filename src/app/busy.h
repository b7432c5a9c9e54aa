#pragma once
// The busy window (Squig): a message and an arrow that moves one step per
// record. The frame counter is never reset, so each use continues the
// animation.
#include <array>
#include <string>

namespace talvor {

struct App;

inline constexpr const char* kBusyLoading = "Loading, Please Wait...";
inline constexpr const char* kBusySaving = "Saving, Please Wait...";
inline constexpr const char* kBusyCreating = "Creating RIP Menu...";

// Everything the program knows of the busy window; the operator is told of
// each change by the functions below.
struct BusyWindow {
  bool open = false;
  std::string label;                   // Label1
  std::string text;                    // Text1: the frame shown, CP437 bytes
  int index = 0;                       // the frame last shown: 0 at start, then 1-10
  std::array<std::string, 10> frames;  // CP437 bytes, built when the window opens
};

// Opens the window (or only brings it to the front when it is still open).
void busyShow(App& app);
// Opens it as above and replaces its message.
void busyShow(App& app, const std::string& message);
// Advances the arrow by one frame.
void busyTick(App& app);
// Closes it; nothing happens when it is not open.
void busyClose(App& app);

}  // namespace talvor
