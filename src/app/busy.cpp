/*
 * Keeps the busy window's state in the App and tells the operator of each change. Showing it
 * builds the frames only when it was closed, and each tick then picks the next one.
 */
#include "app/busy.h"

#include "app/app.h"

namespace talvor {
namespace {

constexpr char kRightTriangle = 16;
constexpr char kLeftTriangle = 17;

void buildFrames(BusyWindow& busy) {
  // Each frame is five characters wide: k = 2 gives one blank, the triangle and three blanks.
  for (int k = 1; k <= 5; ++k) busy.frames[k - 1] = std::string(k - 1, ' ') + kRightTriangle + std::string(5 - k, ' ');
  for (int k = 6; k <= 10; ++k) busy.frames[k - 1] = std::string(10 - k, ' ') + kLeftTriangle + std::string(k - 6, ' ');
}

}  // namespace

void busyShow(App& app) {
  if (!app.busy.open) {
    buildFrames(app.busy);
    app.busy.open = true;
    app.busy.label = kBusyLoading;
    app.busy.text.clear();
  }
  app.op.busyOpened(app.busy.label);
}

void busyShow(App& app, const std::string& message) {
  if (!app.busy.open) {
    buildFrames(app.busy);
    app.busy.open = true;
    app.busy.text.clear();
  }
  app.busy.label = message;
  app.op.busyOpened(app.busy.label);
}

void busyTick(App& app) {
  BusyWindow& busy = app.busy;
  // The index is 0 only before the first tick; after 10 it wraps to 1, so index - 1 stays within
  // the ten frames.
  if (++busy.index >= 11) busy.index = 1;
  busy.text = busy.frames[static_cast<std::size_t>(busy.index - 1)];
  app.op.busyFrame(busy.index, busy.text);
}

void busyClose(App& app) {
  if (!app.busy.open) return;
  app.busy.open = false;
  app.busy.label.clear();
  app.busy.text.clear();
  app.op.busyClosed();
}

}  // namespace talvor
