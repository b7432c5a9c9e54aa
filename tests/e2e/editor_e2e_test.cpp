// The text editor in the real program: File > Text Editor, a file named in
// the file window, typing, Save and Exit, glyphs and scrolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "e2e_support.h"

namespace talvor::e2e {
namespace {

constexpr const char* kEditorTitle = "TALVOR File Editor";
// Screen rows of the text box's first and last line.
constexpr int kFirstTextRow = 3;
constexpr int kLastTextRow = 22;

class EditorE2E : public TalvorTest {
 protected:
  // File > item: the item's key once the menu shows (a key typed while the
  // menu is still opening can be lost).
  void fileMenu(const std::string& key) {
    term->keys({"M-f"});
    expectScreen("Text Editor");
    term->keys({key});
    expectScreen("Open File");
  }

  // File > Text Editor, the name typed into the emptied name box, Enter
  // (and Yes to the question a file with control bytes brings).
  void openEditor(const std::string& name, const std::string& firstLine, bool binary = false) {
    fileMenu("t");
    term->repeat("BSpace", 80);
    term->type(name);
    term->keys({"Enter"});
    if (binary) {
      expectScreen("holds binary data;");
      term->keys({"M-y"});
    }
    ASSERT_TRUE(term->waitFor(kEditorTitle)) << screen();
    expectScreen("File Name: " + name);
    expectScreen(" Save  Exit");
    if (!firstLine.empty()) expectScreen(firstLine);
  }

  void expectClosed() {
    ASSERT_TRUE(term->waitGone(kEditorTitle)) << screen();
    expectScreen(" File  Config  Color_Scheme");
    EXPECT_EQ(screen().find("Open File"), std::string::npos) << screen();
  }

  // The text box's line on screen row, without the border and the bar.
  std::string textRow(int row) const {
    const auto rows = term->rows();
    if (row >= static_cast<int>(rows.size())) return "";
    const std::string& r = rows[static_cast<std::size_t>(row)];
    // "│" (3 bytes) opens the row; the text ends before the blanks and the bar.
    std::string text = r.substr(std::min<std::size_t>(3, r.size()));
    const std::size_t bar = text.rfind("\u2502");
    if (bar != std::string::npos) text.erase(bar);
    for (const char* bars : {"\u25B2", "\u25BC", "\u2591", "\u2592", "\u2588"}) {
      const std::size_t at = text.rfind(bars);
      if (at != std::string::npos && at + 3 >= text.size()) text.erase(at);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  // Waits until row shows exactly text.
  bool rowShows(int row, const std::string& text) const {
    for (int i = 0; i < 100; ++i) {
      if (textRow(row) == text) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    return false;
  }
};

TEST_F(EditorE2E, TypedTextEndsAsTheFileDoesAndNothingIsAdded) {
  dir.write("notes.txt", "line one\r\nline two\r\n");
  start(true);
  openEditor("notes.txt", "line two");
  term->type("Hello ");
  term->keys({"C-End"});  // the empty line after the last line end
  term->type("three");
  EXPECT_TRUE(rowShows(kFirstTextRow, "Hello line one")) << screen();
  EXPECT_TRUE(rowShows(kFirstTextRow + 2, "three")) << screen();
  term->keys({"M-s"});
  expectClosed();
  EXPECT_EQ(dir.read("notes.txt"), "Hello line one\r\nline two\r\nthree\r\n");

  // Opened and saved unchanged, the file keeps its bytes.
  openEditor("notes.txt", "Hello line one");
  term->keys({"M-s"});
  expectClosed();
  EXPECT_EQ(dir.read("notes.txt"), "Hello line one\r\nline two\r\nthree\r\n");

  // An LF-only file whose last line has no line end keeps both, edited too.
  dir.write("unix.txt", "alpha\nbeta");
  openEditor("unix.txt", "beta");
  term->keys({"C-End"});
  term->type("!");
  term->keys({"M-s"});
  expectClosed();
  EXPECT_EQ(dir.read("unix.txt"), "alpha\nbeta!");
}

TEST_F(EditorE2E, ExitAsksAboutChangedTextAndNoKeepsIt) {
  const std::string original = "line one\r\nline two\r\n";
  dir.write("notes.txt", original);
  start(true);

  // Unchanged: Exit closes at once.
  openEditor("notes.txt", "line two");
  term->keys({"M-x"});
  expectClosed();

  openEditor("notes.txt", "line two");
  term->keys({"Down"});
  term->type("ZZ");
  EXPECT_TRUE(rowShows(kFirstTextRow + 1, "ZZline two")) << screen();
  term->keys({"M-x"});
  expectScreen("Changes Not Saved, Exit Anyway?");
  expectScreen("WARNING");
  term->keys({"M-n"});
  ASSERT_TRUE(term->waitGone("Changes Not Saved, Exit Anyway?")) << screen();
  expectScreen(kEditorTitle);
  // The text and the cursor are where they were.
  term->type("Q");
  EXPECT_TRUE(rowShows(kFirstTextRow + 1, "ZZQline two")) << screen();
  EXPECT_EQ(dir.read("notes.txt"), original);

  term->keys({"M-x"});
  expectScreen("Changes Not Saved, Exit Anyway?");
  term->keys({"M-y"});
  expectClosed();
  EXPECT_EQ(dir.read("notes.txt"), original);

  // Opened again, the file's own text shows.
  openEditor("notes.txt", "line two");
  EXPECT_TRUE(rowShows(kFirstTextRow + 1, "line two")) << screen();
  term->keys({"M-x"});
  expectClosed();
}

TEST_F(EditorE2E, EscLeavesAsExitDoes) {
  dir.write("notes.txt", "line one\r\n");
  start(true);
  openEditor("notes.txt", "line one");
  term->keys({"Escape"});
  expectClosed();

  openEditor("notes.txt", "line one");
  term->type("ZZ");
  term->keys({"Escape"});
  expectScreen("Changes Not Saved, Exit Anyway?");
  term->keys({"M-n"});
  ASSERT_TRUE(term->waitGone("Changes Not Saved, Exit Anyway?")) << screen();
  EXPECT_TRUE(rowShows(kFirstTextRow, "ZZline one")) << screen();
  term->keys({"Escape"});
  expectScreen("Changes Not Saved, Exit Anyway?");
  term->keys({"M-y"});
  expectClosed();
  EXPECT_EQ(dir.read("notes.txt"), "line one\r\n");
}

TEST_F(EditorE2E, BytesAboveAsciiShowAsPcGlyphsAndTypedOnesAreStoredSo) {
  dir.write("art.txt",
            "\xC9\xCD\xCD\xBB caf\x82 \x9B"
            "5 \xB0\xB1\xB2\xDB \xE1\r\n"
            "\x01\x03\x10\xAE\xAF|\x7F\r\n");
  start(true);
  openEditor("art.txt", "", true);  // its second line holds control bytes
  EXPECT_TRUE(rowShows(kFirstTextRow, "\u2554\u2550\u2550\u2557 caf\u00E9 \u00A25 \u2591\u2592\u2593\u2588 \u00DF"))
      << screen();
  EXPECT_TRUE(rowShows(kFirstTextRow + 1, "\u263A\u2665\u25BA\u00AB\u00BB|\u2302")) << screen();
  // Typed characters go in as PC bytes; one without a PC code is refused.
  term->keys({"C-End"});
  term->type("\u00E9\u2591\u20AC\u00BD");
  EXPECT_TRUE(rowShows(kFirstTextRow + 2, "\u00E9\u2591\u00BD")) << screen();
  term->keys({"M-s"});
  expectClosed();
  EXPECT_EQ(dir.read("art.txt"),
            "\xC9\xCD\xCD\xBB caf\x82 \x9B"
            "5 \xB0\xB1\xB2\xDB \xE1\r\n"
            "\x01\x03\x10\xAE\xAF|\x7F\r\n"
            "\x82\xB0\xAB\r\n");
}

std::string numbered(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "Line %03d", n);
  return buf;
}

TEST_F(EditorE2E, WheelAndKeysScrollALongFile) {
  std::string text;
  for (int i = 1; i <= 100; ++i) text += numbered(i) + "\r\n";
  dir.write("long.txt", text);
  start(true);
  openEditor("long.txt", numbered(1));
  ASSERT_TRUE(rowShows(kFirstTextRow, numbered(1))) << screen();
  const int visible = kLastTextRow - kFirstTextRow + 1;
  EXPECT_TRUE(rowShows(kLastTextRow, numbered(visible))) << screen();

  // The wheel moves the view, not the cursor.
  term->wheel(10, 10, true);
  ASSERT_TRUE(term->waitGone(numbered(1) + " ")) << screen();
  const std::string top = textRow(kFirstTextRow);
  EXPECT_GT(top, numbered(1));
  term->wheel(10, 10, false);
  EXPECT_TRUE(rowShows(kFirstTextRow, numbered(1))) << screen();

  // Cursor keys: Down past the last row scrolls by one line.
  term->repeat("Down", visible);
  EXPECT_TRUE(rowShows(kFirstTextRow, numbered(2))) << screen();
  EXPECT_TRUE(rowShows(kLastTextRow, numbered(visible + 1))) << screen();
  term->keys({"PageDown"});
  EXPECT_TRUE(term->waitFor(numbered(2 * visible + 1))) << screen();
  EXPECT_TRUE(term->waitGone(numbered(2) + " ")) << screen();
  term->keys({"C-End"});
  EXPECT_TRUE(rowShows(kLastTextRow, "")) << screen();  // the empty line after the last line end
  EXPECT_TRUE(rowShows(kLastTextRow - 1, numbered(100))) << screen();
  term->keys({"C-Home"});
  EXPECT_TRUE(rowShows(kFirstTextRow, numbered(1))) << screen();
  term->type("X");
  EXPECT_TRUE(rowShows(kFirstTextRow, "X" + numbered(1))) << screen();
  term->keys({"M-x"});
  expectScreen("Changes Not Saved, Exit Anyway?");
  term->keys({"M-y"});
  expectClosed();
  EXPECT_EQ(dir.read("long.txt"), text);
}

TEST_F(EditorE2E, ALongLineScrollsSidewaysAndBack) {
  dir.write("wide.txt", std::string(150, 'A') + "\r\nshort\r\n");
  start(true);
  openEditor("wide.txt", "short");
  term->keys({"End"});
  ASSERT_TRUE(term->waitGone("short")) << screen();
  EXPECT_TRUE(rowShows(kFirstTextRow, std::string(76, 'A'))) << screen();  // and the cursor's cell
  // Down to the end of a short line: the view comes back and shows it.
  term->keys({"Down"});
  EXPECT_TRUE(rowShows(kFirstTextRow + 1, "short")) << screen();
  term->type("!");
  EXPECT_TRUE(rowShows(kFirstTextRow + 1, "short!")) << screen();
  term->keys({"M-s"});
  expectClosed();
  EXPECT_EQ(dir.read("wide.txt"), std::string(150, 'A') + "\r\nshort!\r\n");
}

TEST_F(EditorE2E, AMissingFileKeepsTheFileWindowAndAFailedSaveKeepsTheText) {
  std::filesystem::create_directory(dir.file("sub"));
  dir.write("sub/a.txt", "abc\r\n");
  start(true);
  fileMenu("t");
  term->repeat("BSpace", 80);
  term->type("nodir/missing.txt");  // a new file needs a directory to go in
  term->keys({"Enter"});
  expectScreen("Error!!!  Path not found");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Error!!!")) << screen();
  expectScreen("Open File");
  EXPECT_EQ(screen().find(kEditorTitle), std::string::npos) << screen();
  term->keys({"Escape"});
  ASSERT_TRUE(term->waitGone("Open File")) << screen();

  openEditor("sub/a.txt", "abc");
  term->type("X");
  std::filesystem::remove_all(dir.file("sub"));  // nowhere to save to
  term->keys({"M-s"});
  expectScreen("Error!!!  Path not found");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Error!!!")) << screen();
  expectScreen(kEditorTitle);
  EXPECT_TRUE(rowShows(kFirstTextRow, "Xabc")) << screen();
  std::filesystem::create_directory(dir.file("sub"));  // and back
  term->type("Y");
  term->keys({"M-s"});
  expectClosed();
  EXPECT_EQ(dir.read("sub/a.txt"), "XYabc\r\n");
}

TEST_F(EditorE2E, ANameThatDoesNotExistBecomesANewFile) {
  start(true);
  fileMenu("t");
  term->type("notes.txt");  // the name box's text is selected: typing replaces it
  term->keys({"Enter"});
  expectScreen("File not found. Create it?");
  term->keys({"M-n"});  // No: back in the file window, nothing made
  ASSERT_TRUE(term->waitGone("File not found. Create it?")) << screen();
  expectScreen("Open File");
  EXPECT_EQ(screen().find(kEditorTitle), std::string::npos) << screen();
  term->keys({"Enter"});
  expectScreen("File not found. Create it?");
  term->keys({"Enter"});  // Yes is the default
  ASSERT_TRUE(term->waitFor(kEditorTitle)) << screen();
  expectScreen("File Name: notes.txt");
  EXPECT_FALSE(dir.exists("notes.txt"));  // nothing is written before Save
  term->type("first note");
  term->keys({"M-s"});
  expectClosed();
  EXPECT_EQ(fileSoon("notes.txt", "first note\r\n"), "first note\r\n");
}

}  // namespace
}  // namespace talvor::e2e
