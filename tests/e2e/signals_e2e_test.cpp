// The real program under signals: a storm of window size changes neither
// stops it nor keeps an ending signal from saving the unsaved work; the
// editor's unsaved text is kept too, and offered back.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "e2e_support.h"
#include "raw_terminal.h"

namespace talvor::e2e {
namespace {

using namespace std::chrono_literals;

class SignalsE2E : public TalvorTest {
 protected:
  // File > Text Editor with name typed into the emptied name box.
  void openEditor(const std::string& name) {
    term->keys({"M-f"});
    expectScreen("Text Editor");
    term->keys({"t"});
    expectScreen("Open File");
    term->repeat("BSpace", 80);
    term->type(name);
    term->keys({"Enter"});
  }
  // The editor open on NEWS.TXT ("Old news"), "Fresh " typed in front.
  void editNews() {
    start(true);
    openEditor("NEWS.TXT");
    expectScreen("File Name: NEWS.TXT");
    expectScreen("Old news");
    term->type("Fresh ");
    expectScreen("Fresh Old news");
  }
};

// Signals of one kind sent together arrive as one: these are spread out,
// so that each reaches the program while it does something else.
void sendSizeChanges(int pid, int count) {
  for (int i = 0; i < count; ++i) {
    ASSERT_EQ(::kill(pid, SIGWINCH), 0);
    std::this_thread::sleep_for(200us);
  }
}

// A handler that takes a lock the loop holds deadlocks on one of these;
// then the ending signal must still save the description and end.
TEST_F(SignalsE2E, ManySizeChangesThenAnEndingSignalStillSaveTheDescriptions) {
  start(true);
  loadDoors();
  describe(0, "Card Game", "BLACKJCK Card Game");
  const int pid = term->pid();
  sendSizeChanges(pid, 5000);
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  EXPECT_EQ(term->waitExit(15s), 128 + SIGTERM) << screen();
  ASSERT_TRUE(dir.exists("Ripdoors.recovered"));
  EXPECT_NE(dir.read("Ripdoors.recovered").find("BLACKJCK Card Game"), std::string::npos);
}

// After the storm the program goes on: it still follows the terminal's
// size, and keys work.
TEST_F(SignalsE2E, TheProgramAnswersAfterManySizeChanges) {
  start(true);
  const int pid = term->pid();
  sendSizeChanges(pid, 5000);
  term->resize(60, 20);
  EXPECT_TRUE(term->waitFor("Talvor needs at least 80 x 25.", 10s)) << screen();
  term->resize(80, 25);
  EXPECT_TRUE(term->waitGone("Talvor needs at least 80 x 25.")) << screen();
  term->keys({"M-f"});
  EXPECT_TRUE(term->waitFor("Load File")) << screen();
}

TEST_F(SignalsE2E, TheEditorsUnsavedTextIsKeptBesideItsFile) {
  for (const int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    dir.write("NEWS.TXT", "Old news\r\n");
    std::remove(dir.file("NEWS.TXT.recovered").c_str());
    editNews();
    ASSERT_EQ(::kill(term->pid(), sig), 0);
    EXPECT_EQ(term->waitExit(), 128 + sig);
    EXPECT_EQ(dir.read("NEWS.TXT.recovered"), "Fresh Old news\r\n");
    EXPECT_EQ(dir.read("NEWS.TXT"), "Old news\r\n");
    expectScreen("talvor: unsaved changes were written to NEWS.TXT.recovered");
  }
}

TEST_F(SignalsE2E, TheKeptTextIsOfferedWhenItsFileIsOpenedAgain) {
  dir.write("NEWS.TXT", "Old news\r\n");
  editNews();
  ASSERT_EQ(::kill(term->pid(), SIGTERM), 0);
  ASSERT_EQ(term->waitExit(), 128 + SIGTERM);

  start(true);
  openEditor("NEWS.TXT");
  expectScreen("NEWS.TXT.recovered holds unsaved text of");
  term->keys({"M-y"});
  expectScreen("Fresh Old news");
  term->keys({"M-s"});
  ASSERT_TRUE(term->waitGone("File Name:")) << screen();
  EXPECT_EQ(fileSoon("NEWS.TXT", "Fresh Old news\r\n"), "Fresh Old news\r\n");
  EXPECT_FALSE(dir.exists("NEWS.TXT.recovered"));
}

// A loop that cannot answer (blocked on a terminal that takes no output):
// the ending signal still saves the typed text, and the program ends.
TEST_F(SignalsE2E, AnEndingSignalSavesAndEndsEvenWhenTheScreenIsStuck) {
  dir.write("NEWS.TXT", "Old news\r\n");
  RawTerminal t(dir.path());
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.readFor(5s, "nfo"));
  t.type("\x1bo");  // About: OK
  t.type(
      "\x1b"
      "f");
  t.type("t");
  t.type(std::string(80, '\x7f') + "NEWS.TXT\r");
  ASSERT_TRUE(t.readFor(3s, "File Name:")) << t.output();
  t.type("Fresh ");
  t.readFor(2s);  // the copy of the unsaved work is a second old at most
  // No more reading: the redraws of these fill the terminal, and the
  // program blocks writing.
  for (int i = 0; i < 300; ++i) {
    t.setSize(80 + (i % 2) * 40, 25 + (i % 2) * 10);
    std::this_thread::sleep_for(10ms);
  }
  std::this_thread::sleep_for(500ms);
  ASSERT_EQ(::kill(t.pid(), SIGTERM), 0);
  EXPECT_EQ(t.waitExit(10s), 128 + SIGTERM);
  EXPECT_EQ(dir.read("NEWS.TXT.recovered"), "Fresh Old news\r\n");
  EXPECT_EQ(dir.read("NEWS.TXT"), "Old news\r\n");
}

}  // namespace
}  // namespace talvor::e2e
