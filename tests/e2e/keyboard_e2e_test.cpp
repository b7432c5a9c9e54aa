// The keys do what the operator means, tried on the real program: a plain
// letter never presses a button, keys typed ahead never answer a question,
// Esc always leaves a box, a resize leaves the keys working, Enter opens
// from every control of the file window, and a refused character, or a word
// no item in the list starts with, is heard.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "e2e_support.h"

namespace talvor::e2e {
namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kAllDoors = {"BLACKJCK", "LORD", "ONELINER", "TRADEWAR"};
constexpr const char* kDescribe = "Enter/Edit Description below";

class KeyboardE2E : public TalvorTest {
 protected:
  // Which of the demo doors the screen shows.
  std::vector<std::string> doorsShown() const {
    const std::string s = screen();
    std::vector<std::string> out;
    for (const auto& d : kAllDoors)
      if (s.find(d + " ") != std::string::npos) out.push_back(d);
    return out;
  }
  void expectDoors(const std::vector<std::string>& doors) {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (doorsShown() != doors && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(40ms);
    EXPECT_EQ(doorsShown(), doors) << screen();
  }
  void expectAbsent(const std::string& text, const std::string& why) {
    EXPECT_EQ(screen().find(text), std::string::npos) << why << "\n" << screen();
  }
  bool stillRunning() const { return term->waitExit(300ms) == -1; }

  // The program on the Linux console's TERM, where every cue plays its own
  // pitch and length (the warning: 100 Hz for 549 ms), its output recorded;
  // in the main window.
  void startHearingTones() {
    term = std::make_unique<TmuxTerminal>(dir.path(), 80, 25, "TERM=linux " + talvorBinary());
    term->recordOutput(dir.path() + "/output.bin");
    ASSERT_TRUE(term->waitFor("T A L V O R  for PC Board BBS")) << screen();
    term->keys({"M-o"});
    ASSERT_TRUE(term->waitFor("TAL VOR " TALVOR_RELEASE)) << screen();
  }
  int warnings() const {
    const std::string warning = "\x1b[10;100]\x1b[11;549]\a";
    const std::string out = dir.read("output.bin");
    int n = 0;
    for (auto at = out.find(warning); at != std::string::npos; at = out.find(warning, at + 1)) ++n;
    return n;
  }
  // The warnings heard, once there are n or after 5 s.
  int warningsSoon(int n) const {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (warnings() < n && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(40ms);
    return warnings();
  }
};

// A plain letter on a focused button goes to the list's type-to-find, and
// the list takes the focus; Alt and the letter press the button.
TEST_F(KeyboardE2E, APlainLetterOnAButtonFindsAnEntryAndPressesNothing) {
  start(true);
  loadDoors();
  // Tabs from the list to each button, and the button's own letter.
  const struct {
    int tabs;
    const char* letter;
  } buttons[] = {{1, "d"}, {2, "s"}, {3, "r"}, {4, "i"}, {5, "t"}};
  for (const auto& b : buttons) {
    term->repeat("Tab", b.tabs);
    term->keys({b.letter});
    std::this_thread::sleep_for(150ms);
    for (const char* prompt : {kDescribe, "Enter filename to Save", "Enter Filename", "No Descriptions entered"})
      expectAbsent(prompt, b.letter);
    expectDoors(kAllDoors);
  }
  // After a pause "t" on Delete finds TRADEWAR; Up in the list then selects
  // ONELINER, and Alt+T deletes that one.
  std::this_thread::sleep_for(1200ms);
  term->repeat("Tab", 5);
  term->keys({"t", "Up", "M-t"});
  expectDoors({"BLACKJCK", "LORD", "TRADEWAR"});
}

// A key typed before a question is on the screen is not its answer; one
// typed once it shows is.
TEST_F(KeyboardE2E, KeysTypedBeforeAQuestionDoNotAnswerIt) {
  start(true);
  loadDoors();
  describe(0, "Card Games", "BLACKJCK Card Games");
  const struct {
    const char* entry;
    const char* question;
  } asks[] = {{"l", "Changes Not Saved, Load New File Anyway?"}, {"x", "Changes Not Saved, Exit Anyway?"}};
  for (const auto& a : asks) {
    term->keys({"M-f"});
    expectScreen("Load File");
    term->type(std::string(a.entry) + "y");  // the menu entry and, at once, a "y"
    ASSERT_TRUE(term->waitFor(a.question)) << screen();
    std::this_thread::sleep_for(300ms);
    expectScreen(a.question);
    expectAbsent("Open File", a.entry);
    EXPECT_TRUE(stillRunning());
    term->keys({"n"});
    ASSERT_TRUE(term->waitGone(a.question)) << screen();
    expectScreen("BLACKJCK Card Games");
  }
  term->keys({"M-f"});
  expectScreen("Load File");
  term->keys({"x"});
  ASSERT_TRUE(term->waitFor("Changes Not Saved, Exit Anyway?")) << screen();
  term->keys({"y"});
  EXPECT_EQ(term->waitExit(), 0) << screen();
}

// Esc and Alt+C cancel a box whose field is full (typed or pasted), and
// Alt+O confirms one.
TEST_F(KeyboardE2E, EscAndAltCCancelAFullBox) {
  start(true);
  loadDoors();
  term->keys({"Home"});
  const std::string pasted(1000, 'x');
  const struct {
    const char* open;
    const char* prompt;
    std::string text;  // more than the field takes: 22 for a description, 8 for a door's name
    const char* cancel;
  } boxes[] = {{"M-d", kDescribe, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Escape"},
               {"M-d", kDescribe, pasted, "M-c"},
               {"M-i", "Enter Filename", "NEWDOORXYZ", "Escape"},
               {"M-i", "Enter Filename", "NEWDOORXYZ", "M-c"}};
  for (const auto& b : boxes) {
    SCOPED_TRACE(std::string(b.prompt) + " " + b.cancel);
    term->keys({b.open});
    ASSERT_TRUE(term->waitFor(b.prompt)) << screen();
    term->type(b.text);
    term->keys({b.cancel});
    ASSERT_TRUE(term->waitGone(b.prompt)) << screen();
    for (const char* typed : {"ABCDEFGH", "xxxxxxxx", "NEWDOORX"}) expectAbsent(typed, "kept after a cancel");
    expectDoors(kAllDoors);
  }
  term->keys({"M-d"});
  ASSERT_TRUE(term->waitFor(kDescribe)) << screen();
  term->type("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  term->keys({"M-o"});
  ASSERT_TRUE(term->waitGone(kDescribe)) << screen();
  expectScreen("BLACKJCK ABCDEFGHIJKLMNOPQRSTUV 1");
}

// A terminal made too small and big again while a box is open: once the
// box has gone, the main window's Alt keys and F5 answer at once.
TEST_F(KeyboardE2E, AResizeDuringABoxLeavesTheKeysWorking) {
  start(true);
  loadDoors();
  term->keys({"M-d"});
  ASSERT_TRUE(term->waitFor(kDescribe)) << screen();
  term->resize(70, 20);
  ASSERT_TRUE(term->waitFor("Talvor needs at least 80 x 25.")) << screen();
  term->resize(80, 25);
  ASSERT_TRUE(term->waitGone("Talvor needs at least")) << screen();
  term->keys({"Escape"});
  ASSERT_TRUE(term->waitGone(kDescribe)) << screen();

  term->keys({"M-s"});  // Save, not the Color_Scheme menu
  ASSERT_TRUE(term->waitFor("Enter filename to Save Converted file to")) << screen();
  expectAbsent("Item Color Scheme", "Alt+S opened the menu");
  term->keys({"Escape"});
  ASSERT_TRUE(term->waitGone("Enter filename to Save")) << screen();
  term->keys({"F5"});
  ASSERT_TRUE(term->waitFor("No Descriptions entered")) << screen();
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("No Descriptions entered")) << screen();
  term->keys({"M-d"});
  expectScreen(kDescribe);
}

// Each Alt key of the main window has one use: Alt+H opens Color_Scheme,
// Alt+S stays Save's.
TEST_F(KeyboardE2E, TheColourMenuHasAnAltKeyOfItsOwn) {
  start(true);
  loadDoors();
  term->keys({"M-h"});
  ASSERT_TRUE(term->waitFor("Item Color Scheme")) << screen();
  term->keys({"Escape"});
  ASSERT_TRUE(term->waitGone("Item Color Scheme")) << screen();
  term->keys({"M-s"});
  ASSERT_TRUE(term->waitFor("Enter filename to Save Converted file to")) << screen();
  expectAbsent("Item Color Scheme", "Alt+S opened the menu");
  term->keys({"Escape"});
  ASSERT_TRUE(term->waitGone("Enter filename to Save")) << screen();
}

// Enter on a File Type option selects it and opens the file, as the
// window's hint says.
TEST_F(KeyboardE2E, EnterOnAFileTypeOptionOpensTheFile) {
  start(true);
  term->keys({"M-f"});
  expectScreen("Load File");
  term->keys({"l"});
  expectScreen("Enter Open");
  term->type("DOORS.LST");  // replaces the name the window offers
  term->keys({"M-d", "Enter"});
  ASSERT_TRUE(term->waitFor("Enter the Maximum Security Level for this menu")) << screen();
  term->keys({"Enter"});
  expectScreen("TRADEWAR");
}

// A character CP437 lacks, typed in a box or in the editor, is refused with
// the warning tone, and a thousand of them pasted ring once or so, not a
// thousand times. On the Linux console every cue plays its own pitch and
// length: the warning is 100 Hz for 549 ms.
TEST_F(KeyboardE2E, ARefusedCharacterSoundsTheWarningTone) {
  dir.write("note.txt", "abc\r\n");
  startHearingTones();

  term->keys({"M-c"});
  ASSERT_TRUE(term->waitFor("Enter the Name of your BBS")) << screen();
  term->type("a\u20ACb");  // the euro sign: not in CP437
  expectScreen("\u2502   ab ");
  EXPECT_EQ(warningsSoon(1), 1);
  term->keys({"Escape"});
  ASSERT_TRUE(term->waitGone("Enter the Name of your BBS")) << screen();

  term->keys({"M-f"});
  expectScreen("Text Editor");
  term->keys({"t"});
  expectScreen("Open File");
  term->type("note.txt");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("TALVOR File Editor")) << screen();
  std::this_thread::sleep_for(600ms);  // the first warning has ended
  term->type("\u20AC");
  EXPECT_EQ(warningsSoon(2), 2);
  std::string pasted;
  for (int i = 0; i < 1000; ++i) pasted += "\u20AC";
  std::this_thread::sleep_for(600ms);
  term->type(pasted + "Z");
  expectScreen("Zabc");
  const int afterPaste = warningsSoon(3);
  EXPECT_GE(afterPaste, 3);
  EXPECT_LE(afterPaste, 6);
}

// A word typed in the list that no item starts with is refused: the warning
// tone, the bottom border says so, and the selection stays where it was, so
// that Description describes the item still selected, not another one.
TEST_F(KeyboardE2E, AWordNoItemStartsWithIsRefusedAndSaid) {
  startHearingTones();
  loadDoors();
  // No door starts with O once ONELINER is gone.
  term->keys({"o", "M-t"});
  expectDoors({"BLACKJCK", "LORD", "TRADEWAR"});
  std::this_thread::sleep_for(1200ms);  // a pause: the next letter starts a new word
  term->keys({"l"});
  std::this_thread::sleep_for(1200ms);
  term->type("ONE");
  expectScreen("\u2500 No item starts with O \u2500");
  EXPECT_EQ(warningsSoon(1), 1);  // the three letters ring once
  expectAbsent("Alt+D Desc", "the message takes the keys' place");
  describe(0, "Legend", "LORD     Legend");
  expectScreen("Alt+D Desc,S Save");
  expectAbsent("No item starts with", "a command has run since");
}

}  // namespace
}  // namespace talvor::e2e
