// The program on terminals of every kind: one that never answers a query,
// one that shrinks below 80 x 25 and grows again, keys behind sequences
// the widget library does not know, a locale without UTF-8. Each holds on
// FINAL CUT 0.8.0 and 0.9.1 alike (scripts/test-debian.sh 13 runs them on
// Debian 13, against 0.9.1).

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "e2e_support.h"
#include "raw_terminal.h"
#include "support/fixture_file.h"

namespace talvor::e2e {
namespace {

using namespace std::chrono_literals;

// What the program writes to a pseudo-terminal of 80 x 25 that never
// answers, until the About window is drawn (its Info button, the last of
// it) or 5 s have passed.
std::string outputOnASilentTerminal(const std::string& dir) {
  RawTerminal t(dir);
  if (!t.started()) return "no pseudo-terminal";
  t.readFor(5s, "nfo");
  return t.output();
}

// The library's terminal queries: the answer-back message (ENQ), the device
// attributes, the cursor position, the window title, a colour or the font
// (OSC ...;? BEL). Each waits for an answer that never comes here.
TEST(TerminalE2E, StartsWithoutAskingTheTerminal) {
  test::TempDir dir;
  const std::string out = outputOnASilentTerminal(dir.path());
  ASSERT_NE(out.find("nfo"), std::string::npos) << "the About window was not drawn";
  for (const char* query : {"\x05", "\x1b[c", "\x1b[>c", "\x1b[6n", "\x1b[21t", ";?\x07"})
    EXPECT_EQ(out.find(query), std::string::npos) << testing::PrintToString(std::string(query));
}

using TerminalWindowsE2E = TalvorTest;

// The main window (with its list) is drawn again when the terminal grows
// back to 80 x 25, not only the desktop.
TEST_F(TerminalWindowsE2E, WindowsComeBackWhenTheTerminalGrows) {
  start(true);
  loadDoors();
  term->resize(70, 20);
  expectScreen("Talvor needs at least 80 x 25.");
  term->resize(80, 25);
  EXPECT_TRUE(term->waitGone("Talvor needs at least 80 x 25.")) << screen();
  for (const char* text : {"DOORS.LST", "TRADEWAR", "Make Rip", "F10 Menu"}) expectScreen(text);
  // And once more, from a size far too small.
  term->resize(40, 12);
  expectScreen("Talvor needs at least 80 x 25.");
  term->resize(80, 25);
  EXPECT_TRUE(term->waitGone("Talvor needs at least 80 x 25.")) << screen();
  for (const char* text : {"DOORS.LST", "TRADEWAR", "Make Rip", "F10 Menu"}) expectScreen(text);
}

// Letters typed one by one after a sequence the library does not know,
// each sooner than the Esc timeout after the one before: none is lost.
TEST_F(TerminalWindowsE2E, KeysTypedAfterAnUnknownSequenceAllCount) {
  for (const char* termType : {"tmux-256color", "xterm-256color"}) {
    SCOPED_TRACE(termType);
    term = std::make_unique<TmuxTerminal>(dir.path(), 80, 25, std::string("TERM=") + termType + " " + talvorBinary());
    ASSERT_TRUE(term->waitFor("T A L V O R  for PC Board BBS")) << screen();
    term->keys({"M-o"});
    ASSERT_TRUE(term->waitFor("TAL VOR " TALVOR_RELEASE)) << screen();
    term->keys({"M-c"});
    ASSERT_TRUE(term->waitFor("Enter the Name of your BBS")) << screen();
    for (const char* unknown : {"\x1b[99~", "\x1b[5;7z", "\x1b[2;9X"}) {
      term->type(unknown);
      for (const char* letter : {"a", "b", "c", "d"}) {
        term->type(letter);
        std::this_thread::sleep_for(90ms);
      }
    }
    expectScreen("abcdabcdabcd");
    term->keys({"Escape"});
    ASSERT_TRUE(term->waitGone("Enter the Name of your BBS")) << screen();
    term.reset();
  }
}

// In the C locale (no UTF-8) the frames come in the terminal's line-drawing
// set, the CP437 glyphs of a list as ASCII stand-ins; what is written keeps
// every byte: a converted file saved again, and a menu the same bytes as in
// a UTF-8 locale.
TEST_F(TerminalWindowsE2E, WithoutUtf8FramesAndTextsAreDrawnAndFilesKeepTheirBytes) {
  const std::string converted =
      " 4\r\nBLT1     Caf\x82 \x81"
      "ber \xB0 \xC9\xCD\xBB\r\nRULES\r\n";
  dir.write("GLYPHS.CNV", converted);
  term = std::make_unique<TmuxTerminal>(dir.path(), 80, 25, "LC_ALL=C " + talvorBinary());
  ASSERT_TRUE(term->waitFor("T A L V O R  for PC Board BBS")) << screen();
  // The About window's frame, corner and line, in the line-drawing set:
  // tmux marks where it is shifted out (SO) and back in (SI).
  const std::string shown = term->screenWithAttributes();
  const std::size_t frame = shown.find("lqqqq");
  ASSERT_NE(frame, std::string::npos) << shown;
  const std::size_t shiftOut = shown.rfind('\x0e', frame);
  const std::size_t shiftIn = shown.rfind('\x0f', frame);
  EXPECT_TRUE(shiftOut != std::string::npos && (shiftIn == std::string::npos || shiftIn < shiftOut)) << shown;
  term->keys({"M-o"});
  ASSERT_TRUE(term->waitFor("TAL VOR " TALVOR_RELEASE)) << screen();

  term->keys({"M-f"});
  expectScreen("Load File");
  term->keys({"l"});
  expectScreen("Open File");
  term->repeat("BSpace", 80);
  term->type("GLYPHS.CNV");
  term->keys({"Enter"});
  expectScreen("BLT1     Cafe uber : +=+");
  expectScreen("RULES");
  term->keys({"M-s"});
  expectScreen("Enter filename to Save Converted file to");
  term->type("GLYPHS.OUT");
  term->keys({"Enter"});
  expectScreen("GLYPHS.OUT Saved");
  term->keys({"Enter"});
  EXPECT_EQ(fileSoon("GLYPHS.OUT", converted), converted);

  // The demo's bulletins described and made into a menu (rip_e2e_test.cpp
  // does the same in a UTF-8 locale).
  load(1, "BLT.LST", "M-b");
  expectScreen("RULES");
  describe(0, "System News", "BLT1     System News");
  describe(2, "House Rules", "RULES    House Rules");
  term->keys({"M-r"});
  expectScreen("Enter Filename to Save to");
  term->keys({"Enter"});
  expectScreen("Enter the Name of your BBS");
  term->type("Owl BBS");
  term->keys({"Enter"});
  expectScreen("BltR Created ");
  const std::string menu = test::readFixture("demo-bulletins-by-place.rip");
  EXPECT_EQ(fileSoon("BltR", menu), menu);
}

}  // namespace
}  // namespace talvor::e2e
