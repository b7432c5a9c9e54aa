/*
 * Lays out a fixed window. The constructor turns a constant table into centred labels, then places
 * two buttons below them and passes their clicks to callbacks the owner sets.
 */
#include "tui/about_window.h"

#include "tui/text.h"

namespace talvor::fc {
namespace {

// Row and column count from 0 inside the window, color is a number for pcColor(), and text is
// UTF-8 because it goes through fromUtf8().
struct AboutLabel {
  int row, column, width, color;
  const char* text;
};

// The maker's lines are the project's own: its name, licence and where
// problems are reported.
constexpr AboutLabel kLabels[] = {
    {1, 8, 36, 14, "T A L V O R  for PC Board BBS"},
    {3, 0, 52, 7, "Version " TALVOR_RELEASE},
    {5, 0, 52, 10, "PC Board Files to Rip Files Conversion Utility"},
    {7, 0, 52, 3, "Copyright (c) 2026 the Talvor developers"},
    {8, 0, 52, 3, "Free software under the MIT licence"},
    {9, 0, 52, 3, "Written by the Talvor project"},
    {11, 0, 52, 15, "The Talvor Project"},
    {12, 0, 52, 7, "Problems and ideas: the project's issue tracker"},
    {13, 0, 52, 7, "talvor --help shows how to start it"},
    {14, 0, 52, 7, "Needs a terminal of 80 x 25 or larger"},
};

}  // namespace

AboutWindow::AboutWindow(finalcut::FWidget* parent) : PcWindow(parent, "", 2, 13, 21, 54, 1, 7) {
  for (const auto& l : kLabels) {
    auto label = std::make_unique<finalcut::FLabel>(fromUtf8(l.text), this);
    place(*label, l.row, l.column, 1, l.width);
    label->setAlignment(finalcut::Align::Center);
    label->setBackgroundColor(pcColor(1));
    label->setForegroundColor(pcColor(l.color));
    labels_.push_back(std::move(label));
  }
  okay_.unsetShadow();
  info_.unsetShadow();
  place(okay_, 15, 12, 3, 12);
  place(info_, 15, 28, 3, 12);
  // The callback is looked up at each click, so the owner may set it after construction; while it
  // is empty, a click does nothing.
  onClicked(okay_, [this] {
    if (onOk) onOk();
  });
  onClicked(info_, [this] {
    if (onInfo) onInfo();
  });
}

}  // namespace talvor::fc
