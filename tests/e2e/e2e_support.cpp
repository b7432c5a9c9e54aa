/*
 * Drives the real program through a terminal for the end-to-end tests. SetUp fills the scratch
 * directory, start opens the program on it, and load, loadDoors and describe then send keys and
 * wait for the text that shows each step has arrived before sending the next.
 */
#include "e2e_support.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace talvor::e2e {

void TalvorTest::SetUp() {
  const char* src = std::getenv("TALVOR_SOURCE_DIR");
  ASSERT_NE(src, nullptr);
  // A failure here is fatal, so googletest skips the test body.
  ASSERT_EQ(runCommand(std::string(src) + "/scripts/make-demo.sh " + dir.path(), nullptr), 0);
}

void TalvorTest::start(bool mainWindow) {
  term = std::make_unique<TmuxTerminal>(dir.path());
  ASSERT_TRUE(term->waitFor("T A L V O R  for PC Board BBS")) << term->screen();
  if (mainWindow) {
    term->keys({"M-o"});
    ASSERT_TRUE(term->waitFor("TAL VOR " TALVOR_RELEASE)) << term->screen();
  }
}

std::string TalvorTest::fileSoon(const std::string& name, const std::string& expected) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::string bytes = dir.read(name);
  // Polls every 40 ms; on timeout the last bytes read go back, so the caller's comparison shows
  // the difference.
  while (bytes != expected && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    bytes = dir.read(name);
  }
  return bytes;
}

// Not fatal: after a miss the calling helper still sends its remaining keys, unlike the ASSERT
// waits, which return from it.
void TalvorTest::expectScreen(const std::string& text) {
  EXPECT_TRUE(term->waitFor(text)) << "missing: " << text << "\n" << term->screen();
}

void TalvorTest::load(int downs, const std::string& fileName, const std::string& optionKey, bool unsaved) {
  term->keys({"M-f"});
  expectScreen("Load File");  // a key typed while the menu opens can be lost
  term->keys({"l"});
  if (unsaved) {
    ASSERT_TRUE(term->waitFor("Changes Not Saved, Load New File Anyway?")) << screen();
    term->keys({"M-y"});
  }
  expectScreen("Open File");
  term->keys({"Tab", "Tab"});
  term->repeat("Down", downs);
  // Confirms that the count of downs reached the intended file before it is opened.
  expectScreen("/" + fileName);
  if (!optionKey.empty()) term->keys({optionKey});
  term->keys({"M-o"});
}

void TalvorTest::loadDoors(const std::string& shownEntry, bool unsaved) {
  load(4, "DOORS.LST", "M-d", unsaved);  // BLT.LST CNAMES DIR.LST DOORS.LST
  expectScreen("Enter the Maximum Security Level for this menu");
  term->keys({"Enter"});  // 30
  ASSERT_TRUE(term->waitGone("Enter the Maximum Security Level")) << screen();
  expectScreen(shownEntry);
}

void TalvorTest::describe(int downs, const std::string& text, const std::string& shown) {
  if (downs > 0) term->repeat("Down", downs);
  term->keys({"M-d"});
  expectScreen("Enter/Edit Description below");
  term->type(text);
  term->keys({"Enter"});
  // With the box gone, text typed in it cannot pass for the list's entry.
  ASSERT_TRUE(term->waitGone("Enter/Edit Description below")) << screen();
  expectScreen(shown);
}

}  // namespace talvor::e2e
