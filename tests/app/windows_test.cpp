// The window stack: which window stands over which and what the file window
// is open for, as the commands leave it.
#include "app/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "app/app.h"
#include "app/editor/editor_commands.h"
#include "app/menus/menu_preview.h"
#include "base/text_helpers.h"
#include "lists/list_kind.h"
#include "support/scripted_operator.h"
#include "support/table.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using Log = std::vector<std::string>;
using Names = std::vector<std::string>;

// The windows by the names the tables use, so that a failure reads as the screen would.
const std::pair<const char*, OpenWindow> kWindowNames[] = {
    {"file window for a list", OpenWindow::fileWindow(WindowPurpose::LoadList)},
    {"file window for the editor", OpenWindow::fileWindow(WindowPurpose::EditText)},
    {"file window for a refresh", OpenWindow::fileWindow(WindowPurpose::Refresh)},
    {"editor", OpenWindow::editor()},
    {"preview", OpenWindow::preview()},
};

OpenWindow windowNamed(const std::string& name) {
  const auto it = std::find_if(std::begin(kWindowNames), std::end(kWindowNames),
                               [&name](const auto& entry) { return name == entry.first; });
  EXPECT_NE(it, std::end(kWindowNames)) << name;
  return it == std::end(kWindowNames) ? OpenWindow{} : it->second;
}

// Bottom first.
Names shown(const WindowStack& stack) {
  Names out;
  for (const OpenWindow& w : stack.windows()) {
    const auto it = std::find_if(std::begin(kWindowNames), std::end(kWindowNames),
                                 [&w](const auto& entry) { return w == entry.second; });
    out.push_back(it == std::end(kWindowNames) ? "?" : it->first);
  }
  return out;
}

// The program in a scratch directory with a BBS name kept and a described
// list of doors in the main window: every window may open.
struct Scene {
  test::TempDir dir;
  test::ChangeDirectory cd{dir.path()};
  test::ScriptedOperator op;
  App app{op};

  Scene() {
    dir.write("ripcfg.cfg", "Owl BBS\r\n");
    app.state.FileType = kDoors;
    app.main.showListFor(kDoors);
    app.main.de.assign({padTo("CARDS", 9) + padTo("Card Games", 22) + " 1"});
  }
  void open(const Names& windows) {
    for (const std::string& name : windows) app.windows.open(windowNamed(name));
  }
};

TEST(WindowStack, TheFileWindowOpensAfreshForItsPurpose) {
  // The purpose; the stack, and the caption, Frame1 and the option selected.
  using Row = test::Case<WindowPurpose, std::tuple<std::string, std::string, bool, int>>;
  const Row table[] = {
      {WindowPurpose::LoadList, {"file window for a list", "Open File", true, 1}},
      {WindowPurpose::EditText, {"file window for the editor", "Open File", false, 1}},
      {WindowPurpose::Refresh, {"file window for a refresh", "Refresh from PCBoard List", false, 2}},  // Doors.Lst
  };
  test::forEachCase(table, [](WindowPurpose purpose, const auto& expected) {
    const auto& [name, caption, frame1Enabled, option] = expected;
    Scene s;
    s.app.fileWindow.txtOpenFile = "left from the last time";
    s.app.fileWindow.selectedOption = 4;
    openFileWindow(s.app, purpose);
    EXPECT_EQ(shown(s.app.windows), Names({name}));
    EXPECT_EQ(s.app.windows.fileWindowPurpose(), purpose);
    EXPECT_EQ(s.app.fileWindow.caption, caption);
    EXPECT_EQ(s.app.fileWindow.frame1Enabled, frame1Enabled);
    EXPECT_EQ(s.app.fileWindow.selectedOption, option);
    EXPECT_EQ(s.app.fileWindow.lblOpenPath, s.dir.path());  // its open step ran, here
    // A refresh offers the kind's PCBoard list.
    EXPECT_EQ(s.app.fileWindow.txtOpenFile, s.dir.path() + (purpose == WindowPurpose::Refresh ? "/DOORS.LST" : "/*.*"));
    EXPECT_EQ(s.op.log(), Log());
  });
}

TEST(WindowStack, AnOpenFileWindowOnlyTakesTheNewPurpose) {
  // A menu command chosen while the window is open: what it shows stays.
  Scene s;
  openFileWindow(s.app, WindowPurpose::LoadList);
  s.app.fileWindow.txtOpenFile = s.dir.file("NOTES.TXT");
  openFileWindow(s.app, WindowPurpose::EditText);
  EXPECT_EQ(shown(s.app.windows), Names({"file window for the editor"}));
  EXPECT_EQ(s.app.fileWindow.txtOpenFile, s.dir.file("NOTES.TXT"));
  EXPECT_TRUE(s.app.fileWindow.frame1Enabled);
}

TEST(WindowStack, TheEditorOpensOverTheFileWindowThatChoseItsFile) {
  Scene s;
  openFileWindow(s.app, WindowPurpose::EditText);
  s.dir.write("NOTES.TXT", "hello\r\n");
  editorLoad(s.app, s.dir.file("NOTES.TXT"));
  EXPECT_EQ(shown(s.app.windows), Names({"file window for the editor", "editor"}));
  EXPECT_EQ(s.app.windows.top(), OpenWindow::editor());
  EXPECT_TRUE(s.app.windows.isOpen(WindowKind::FileWindow));
  EXPECT_FALSE(s.app.windows.mainWindowOnTop());
  // Exit closes the editor, then the file window.
  editorExit(s.app);
  EXPECT_EQ(shown(s.app.windows), Names());
  EXPECT_TRUE(s.app.windows.mainWindowOnTop());
  EXPECT_EQ(s.app.windows.top(), std::nullopt);
  EXPECT_EQ(s.app.windows.fileWindowPurpose(), std::nullopt);
}

TEST(WindowStack, AWindowClosesWithTheWindowsOverIt) {
  // The window closed; the windows left.
  const test::Case<WindowKind, Names> table[] = {
      {WindowKind::Editor, {"file window for the editor"}},
      {WindowKind::FileWindow, {}},                                     // the editor goes with it
      {WindowKind::Preview, {"file window for the editor", "editor"}},  // not open: nothing happens
  };
  test::expectTable(table, [](WindowKind kind) {
    Scene s;
    s.open({"file window for the editor", "editor"});
    closeWindow(s.app, kind);
    return shown(s.app.windows);
  });
}

TEST(WindowStack, PreviewMenuRunsOnlyFromTheMainWindow) {
  // The windows open; whether the command ran, the windows after and the log.
  using Row = test::Case<Names, std::tuple<bool, Names, Log>>;
  const Row table[] = {
      {{}, {true, {"preview"}, {"tone click"}}},
      {{"file window for a list"}, {false, {"file window for a list"}, {}}},
      {{"file window for the editor", "editor"}, {false, {"file window for the editor", "editor"}, {}}},
      {{"preview"}, {false, {"preview"}, {}}},
  };
  test::forEachCase(table, [](const Names& before, const auto& expected) {
    const auto& [ran, after, log] = expected;
    Scene s;
    s.open(before);
    EXPECT_EQ(previewMenuCommand(s.app), ran);
    EXPECT_EQ(shown(s.app.windows), after);
    EXPECT_EQ(s.op.log(), log);
    EXPECT_EQ(s.app.preview.has_value(), ran);
  });
}

TEST(WindowStack, ThePreviewsPagesGoWhenItCloses) {
  Scene s;
  ASSERT_TRUE(previewMenuCommand(s.app));
  ASSERT_TRUE(s.app.preview.has_value());
  EXPECT_EQ(s.app.preview->pageCount(), 1u);
  closeWindow(s.app, WindowKind::Preview);
  EXPECT_TRUE(s.app.windows.mainWindowOnTop());
  EXPECT_FALSE(s.app.preview.has_value());
}

}  // namespace
}  // namespace talvor
