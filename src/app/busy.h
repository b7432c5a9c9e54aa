#pragma once
// The busy window (Squig) as the commands run it: a message and an arrow
// that moves one step per record. The frame counter is never reset, so each use continues the
// animation.
#include <string>

#include "app/busy_window.h"

namespace talvor {

struct App;

inline constexpr const char* kBusyLoading = "Loading, Please Wait...";
inline constexpr const char* kBusySaving = "Saving, Please Wait...";
inline constexpr const char* kBusyCreating = "Creating RIP Menu...";

// Opens the window (or only brings it to the front when it is still open).
void busyShow(App& app);
// Opens it as above and replaces its message.
void busyShow(App& app, const std::string& message);
// Advances the arrow by one frame.
void busyTick(App& app);
// Closes it; nothing happens when it is not open.
void busyClose(App& app);

}  // namespace talvor
