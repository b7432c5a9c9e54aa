/*
 * Keeps the open windows in a vector whose back is the top one. open() adds no second entry of a
 * kind, so the first match is the only one.
 */
#include "app/window_stack.h"

#include <algorithm>

namespace talvor {
namespace {

template <typename Windows>
auto findKind(Windows& windows, WindowKind kind) {
  return std::find_if(windows.begin(), windows.end(), [kind](const OpenWindow& w) { return w.kind == kind; });
}

}  // namespace

void WindowStack::open(OpenWindow window) {
  const auto it = findKind(windows_, window.kind);
  if (it == windows_.end())
    windows_.push_back(window);
  else
    it->purpose = window.purpose;
}

// Erasing from the match to the end takes the windows above too: closing FileWindow in
// [FileWindow, Editor] leaves none.
void WindowStack::close(WindowKind kind) { windows_.erase(findKind(windows_, kind), windows_.end()); }

bool WindowStack::isOpen(WindowKind kind) const { return findKind(windows_, kind) != windows_.end(); }

std::optional<OpenWindow> WindowStack::top() const {
  if (windows_.empty()) return std::nullopt;
  return windows_.back();
}

std::optional<WindowPurpose> WindowStack::fileWindowPurpose() const {
  const auto it = findKind(windows_, WindowKind::FileWindow);
  if (it == windows_.end()) return std::nullopt;
  return it->purpose;
}

}  // namespace talvor
