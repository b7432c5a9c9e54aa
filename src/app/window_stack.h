#pragma once
// Which windows stand over the main window, bottom first, and what the file
// window is open for. Commands open and close windows through the
// functions of app/windows.h.
#include <optional>
#include <vector>

namespace talvor {

// What the file window picks a file for: a list to load, a text for the
// editor, or a PCBoard list of the loaded kind to refresh that list from.
enum class WindowPurpose { LoadList, EditText, Refresh };

enum class WindowKind { FileWindow, Editor, Preview };

struct OpenWindow {
  WindowKind kind = WindowKind::FileWindow;
  WindowPurpose purpose = WindowPurpose::LoadList;  // the file window's; the others keep LoadList

  static OpenWindow fileWindow(WindowPurpose p) { return {WindowKind::FileWindow, p}; }
  static OpenWindow editor() { return {WindowKind::Editor, WindowPurpose::LoadList}; }
  static OpenWindow preview() { return {WindowKind::Preview, WindowPurpose::LoadList}; }
  friend bool operator==(const OpenWindow&, const OpenWindow&) = default;
};

// The record alone. Commands open and close windows through the functions
// of app/windows.h, which also set up and drop the windows' models; tests and
// benchmarks set a scene with it directly.
class WindowStack {
 public:
  // Puts the window on top. A window of that kind already open keeps its
  // place and takes the new purpose.
  void open(OpenWindow window);
  // Takes the window of this kind away with every window opened over it;
  // nothing happens when it is not open.
  void close(WindowKind kind);

  bool isOpen(WindowKind kind) const;
  bool mainWindowOnTop() const { return windows_.empty(); }
  // The window on top; none when the main window is.
  std::optional<OpenWindow> top() const;
  // What the open file window is for; none when it is closed.
  std::optional<WindowPurpose> fileWindowPurpose() const;
  // Bottom first.
  const std::vector<OpenWindow>& windows() const { return windows_; }

 private:
  std::vector<OpenWindow> windows_;
};

}  // namespace talvor
