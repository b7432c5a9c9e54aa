// Every key is safe, tried on the real program as a new operator would: no
// stray key loses work, every window has a way out, the keys in use are
// shown on screen, and the keys of every common terminal work.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/text_helpers.h"
#include "e2e_support.h"

namespace talvor::e2e {
namespace {

using namespace std::chrono_literals;

const char* const kDoors[] = {"BLACKJCK", "LORD", "ONELINER", "TRADEWAR"};
// Screen row of the list's first entry.
constexpr int kFirstListRow = 3;

class SafeKeysE2E : public TalvorTest {
 protected:
  // The program in the main window, with TERM as given (empty: tmux's own).
  void startAs(const std::string& termType) {
    const std::string command = termType.empty() ? "" : "TERM=" + termType + " " + talvorBinary();
    term = std::make_unique<TmuxTerminal>(dir.path(), 80, 25, command);
    ASSERT_TRUE(term->waitFor("T A L V O R  for PC Board BBS")) << screen();
    term->keys({"M-o"});
    ASSERT_TRUE(term->waitFor("TAL VOR " TALVOR_RELEASE)) << screen();
  }

  // File > Load File (answering Yes first when unsaved work makes it ask),
  // the kind by its Alt key, the name typed into the emptied name box, Enter.
  void loadList(const std::string& kindKey, const std::string& name, bool unsaved = false) {
    term->keys({"M-f"});
    expectScreen("Load File");
    term->keys({"l"});
    if (unsaved) {
      ASSERT_TRUE(term->waitFor("Changes Not Saved, Load New File Anyway?")) << screen();
      term->keys({"M-y"});
    }
    expectScreen("Open File");
    if (!kindKey.empty()) term->keys({kindKey, "Tab"});
    term->repeat("BSpace", 80);
    term->type(name);
    term->keys({"Enter"});
  }

  // Home selects the first entry, whatever a load selected.
  void selectFirst() { term->keys({"Home"}); }

  // Description of the selected entry with text; shown is how it then reads.
  void describe(const std::string& text, const std::string& shown) {
    term->keys({"M-d"});
    ASSERT_TRUE(term->waitFor("Enter/Edit Description below")) << screen();
    term->type(text);
    term->keys({"Enter"});
    ASSERT_TRUE(term->waitGone("Enter/Edit Description below")) << screen();
    expectScreen(shown);
  }

  // Which of the demo doors the screen shows.
  std::vector<std::string> doorsShown() const {
    const std::string s = screen();
    std::vector<std::string> out;
    for (const char* d : kDoors)
      if (s.find(std::string(d) + " ") != std::string::npos) out.emplace_back(d);
    return out;
  }
  void expectDoors(const std::vector<std::string>& doors) {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (doorsShown() != doors && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(40ms);
    EXPECT_EQ(doorsShown(), doors) << screen();
  }

  std::string row(int r) const {
    const auto rows = term->rows();
    return r < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r)] : "";
  }
  bool stillRunning() const { return term->waitExit(300ms) == -1; }
};

// 1. About has no cancel button: Esc does nothing there (the window stays,
// OK still opens the main window), and the program ends cleanly after it.
TEST_F(SafeKeysE2E, EscOnTheAboutWindowDoesNothing) {
  start(false);
  term->keys({"Escape", "Escape"});
  std::this_thread::sleep_for(300ms);
  expectScreen("T A L V O R  for PC Board BBS");
  expectScreen("Info");
  term->keys({"M-o"});
  ASSERT_TRUE(term->waitFor("TAL VOR " TALVOR_RELEASE)) << screen();
  EXPECT_TRUE(term->waitGone("T A L V O R  for PC Board BBS")) << screen();
  term->keys({"M-f"});
  expectScreen("Load File");
  term->keys({"x"});
  EXPECT_EQ(term->waitExit(), 0);
}

// 2. A plain letter in the list finds an entry; it never presses a button.
TEST_F(SafeKeysE2E, PlainLettersInTheListFindEntriesAndPressNoButton) {
  start(true);
  loadDoors();
  for (const char* letter : {"i", "s", "r", "d"}) {
    term->keys({letter});
    std::this_thread::sleep_for(150ms);
    for (const char* prompt : {"Enter Filename", "Enter/Edit Description below", "Enter filename to Save"})
      EXPECT_EQ(screen().find(prompt), std::string::npos) << letter << "\n" << screen();
  }
  expectDoors({"BLACKJCK", "LORD", "ONELINER", "TRADEWAR"});
  // After a pause a letter starts a new search: "t" goes to TRADEWAR, and
  // Alt+T deletes that one.
  std::this_thread::sleep_for(1200ms);
  term->keys({"t"});
  std::this_thread::sleep_for(150ms);
  EXPECT_EQ(screen().find("Enter Filename"), std::string::npos) << screen();
  expectDoors({"BLACKJCK", "LORD", "ONELINER", "TRADEWAR"});
  term->keys({"M-t"});
  expectDoors({"BLACKJCK", "LORD", "ONELINER"});
  // Letters typed quickly are the start of the entry: "lo" is LORD, not ONELINER.
  std::this_thread::sleep_for(1200ms);
  term->type("lo");
  term->keys({"M-t"});
  expectDoors({"BLACKJCK", "ONELINER"});
}

// 3. Insert and Delete are unsaved work: Exit and Load File ask first.
TEST_F(SafeKeysE2E, InsertAndDeleteCountAsUnsavedChanges) {
  start(true);
  loadDoors();
  selectFirst();
  term->keys({"M-t"});
  expectDoors({"LORD", "ONELINER", "TRADEWAR"});
  term->keys({"M-f"});
  expectScreen("Load File");
  term->keys({"x"});
  ASSERT_TRUE(term->waitFor("Changes Not Saved, Exit Anyway?")) << screen();
  term->keys({"M-n"});
  ASSERT_TRUE(term->waitGone("Changes Not Saved, Exit Anyway?")) << screen();
  EXPECT_TRUE(stillRunning());

  // Load File asks too; after Yes the new list starts clean, and an Insert
  // alone then makes Load File ask.
  loadDoors("TRADEWAR", true);
  term->keys({"M-i"});
  ASSERT_TRUE(term->waitFor("Enter Filename")) << screen();
  term->type("NEWDOOR");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("Enter Number that will Choose this option")) << screen();
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("Enter Description")) << screen();
  term->type("A new door");
  term->keys({"Enter"});
  expectScreen("NEWDOOR  A new door");
  term->keys({"M-f"});
  expectScreen("Load File");
  term->keys({"l"});
  ASSERT_TRUE(term->waitFor("Changes Not Saved, Load New File Anyway?")) << screen();
  term->keys({"M-n"});
  ASSERT_TRUE(term->waitGone("Changes Not Saved, Load New File Anyway?")) << screen();
  EXPECT_EQ(screen().find("Open File"), std::string::npos) << screen();
}

// 4. Ctrl+Z undoes the edits since the load, Ctrl+Y redoes; back at the
// loaded list nothing is unsaved.
TEST_F(SafeKeysE2E, CtrlZUndoesAndCtrlYRedoes) {
  start(true);
  loadDoors();
  selectFirst();
  describe("Card Games", "BLACKJCK Card Games");
  term->keys({"M-t"});
  expectDoors({"LORD", "ONELINER", "TRADEWAR"});
  term->keys({"C-z"});
  expectScreen("BLACKJCK Card Games");
  term->keys({"C-z"});
  ASSERT_TRUE(term->waitGone("Card Games")) << screen();
  expectDoors({"BLACKJCK", "LORD", "ONELINER", "TRADEWAR"});
  term->keys({"C-y"});
  expectScreen("BLACKJCK Card Games");
  term->keys({"C-z"});
  ASSERT_TRUE(term->waitGone("Card Games")) << screen();
  // Back at the list as loaded: Exit asks nothing.
  term->keys({"M-f"});
  expectScreen("Load File");
  term->keys({"x"});
  EXPECT_EQ(term->waitExit(), 0) << screen();
}

// 5. Enter answers No where Yes would throw work away, the overwrite
// question included.
TEST_F(SafeKeysE2E, EnterAnswersNoWhenWorkWouldBeLost) {
  start(true);
  loadDoors();
  selectFirst();
  describe("Card Games", "BLACKJCK Card Games");
  term->keys({"M-f"});
  expectScreen("Load File");
  term->keys({"x"});
  ASSERT_TRUE(term->waitFor("Changes Not Saved, Exit Anyway?")) << screen();
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Changes Not Saved, Exit Anyway?")) << screen();
  EXPECT_TRUE(stillRunning());
  expectScreen("BLACKJCK Card Games");

  term->keys({"M-f"});
  expectScreen("Load File");
  term->keys({"l"});
  ASSERT_TRUE(term->waitFor("Changes Not Saved, Load New File Anyway?")) << screen();
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Changes Not Saved, Load New File Anyway?")) << screen();
  EXPECT_EQ(screen().find("Open File"), std::string::npos) << screen();

  // Saved once, the list belongs to Ripdoors: saving again asks nothing.
  for (int i = 0; i < 2; ++i) {
    term->keys({"M-s"});
    ASSERT_TRUE(term->waitFor("Enter filename to Save Converted file to")) << screen();
    term->keys({"Enter"});
    ASSERT_TRUE(term->waitFor("Ripdoors Saved")) << screen();
    term->keys({"Enter"});
    ASSERT_TRUE(term->waitGone("Ripdoors Saved")) << screen();
  }
  // Saving over another file: Enter answers No.
  const std::string doors = dir.read("DOORS.LST");
  term->keys({"M-s"});
  ASSERT_TRUE(term->waitFor("Enter filename to Save Converted file to")) << screen();
  term->type("DOORS.LST");  // the offered name is selected: typing replaces it
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("File Exsists, Overwrite?")) << screen();
  expectScreen(dir.file("DOORS.LST"));
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("File Exsists, Overwrite?")) << screen();
  EXPECT_EQ(dir.read("DOORS.LST"), doors);

  // The editor's question about changed text.
  dir.write("note.txt", "abc\r\n");
  term->keys({"M-f"});
  expectScreen("Text Editor");
  term->keys({"t"});
  expectScreen("Open File");
  term->type("note.txt");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("TALVOR File Editor")) << screen();
  term->type("X");
  term->keys({"M-x"});
  ASSERT_TRUE(term->waitFor("Changes Not Saved, Exit Anyway?")) << screen();
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Changes Not Saved, Exit Anyway?")) << screen();
  expectScreen("TALVOR File Editor");
  expectScreen("Xabc");
}

// 6. After a load the first entry is selected; Enter or a double click
// describes an entry; after Delete the next entry is selected.
TEST_F(SafeKeysE2E, TheSelectionStaysUseful) {
  start(true);
  loadDoors();
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("Enter/Edit Description below")) << screen();
  term->type("Cards");
  term->keys({"Enter"});
  expectScreen("BLACKJCK Cards");
  // A double click on ONELINER, the third row.
  term->click(10, kFirstListRow + 2);
  term->click(10, kFirstListRow + 2);
  ASSERT_TRUE(term->waitFor("Enter/Edit Description below")) << screen();
  term->type("Liners");
  term->keys({"Enter"});
  expectScreen("ONELINER Liners");
  // Delete: the entry that takes the place is next, then the new last one.
  term->keys({"M-t"});
  expectDoors({"BLACKJCK", "LORD", "TRADEWAR"});
  term->keys({"M-t"});
  expectDoors({"BLACKJCK", "LORD"});
  term->keys({"M-t"});
  expectDoors({"BLACKJCK"});
}

// 7. Description's box takes only what the entry keeps, and says so.
TEST_F(SafeKeysE2E, TheDescriptionBoxTakesWhatIsKept) {
  start(true);
  loadDoors();
  selectFirst();
  term->keys({"M-d"});
  ASSERT_TRUE(term->waitFor("Enter/Edit Description below")) << screen();
  expectScreen("Up to 22 characters");
  term->type("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
  expectScreen("ABCDEFGHIJKLMNOPQRSTUV");
  EXPECT_EQ(screen().find("ABCDEFGHIJKLMNOPQRSTUVW"), std::string::npos) << screen();
  term->keys({"Enter"});
  expectScreen("BLACKJCK ABCDEFGHIJKLMNOPQRSTUV 1");

  // Bulletins keep 74: what one button of their page holds.
  loadList("M-b", "BLT.LST", true);
  ASSERT_TRUE(term->waitFor("RULES")) << screen();
  selectFirst();
  term->keys({"M-d"});
  ASSERT_TRUE(term->waitFor("Enter/Edit Description below")) << screen();
  expectScreen("Up to 74 characters");
  std::string text;
  for (int i = 0; i < 8; ++i) text += "Bulletin" + std::to_string(i) + ".";
  ASSERT_EQ(text.size(), 80u);
  term->type(text);
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Enter/Edit Description below")) << screen();
  term->keys({"M-s"});
  ASSERT_TRUE(term->waitFor("Enter filename to Save Converted file to")) << screen();
  term->type("BULLETS.CNV");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("BULLETS.CNV Saved")) << screen();
  const std::string expected = " 4\r\nBLT1     " + text.substr(0, 74) + "\r\nBLT2\r\nRULES\r\n";
  EXPECT_EQ(fileSoon("BULLETS.CNV", expected), expected);
}

// 8. A long BBS name gives up its end in a title that would not fit its box.
TEST_F(SafeKeysE2E, ALongTitleIsCutToItsBox) {
  // 3,169 directories: 100 pages of 32.
  std::string file = " 3\r\n";
  for (int n = 1; n <= 3169; ++n)
    file += padTo("Directory " + std::to_string(n), 36) + " " + std::to_string(n) + "\r\n";
  dir.write("DIRS.CNV", file);
  start(true);
  loadList("", "DIRS.CNV");  // the converted file is the kind the window offers
  ASSERT_TRUE(term->waitGone("Open File")) << screen();
  expectScreen("DIRS.CNV");
  term->keys({"M-r"});
  ASSERT_TRUE(term->waitFor("Enter Filename to Save to")) << screen();
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("Enter the Name of your BBS")) << screen();
  term->type("ABCDEFGHIJKLMNOPQRSTU");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("DirsR Created", 20s)) << screen();
  const std::string menu = dir.read("DirsR");
  // 45 characters fit: page 99 keeps the whole name, page 100 loses a letter.
  EXPECT_NE(menu.find("<>ABCDEFGHIJKLMNOPQRSTU File Directories 99-100<>"), std::string::npos);
  EXPECT_NE(menu.find("<>ABCDEFGHIJKLMNOPQRST File Directories 100-100<>"), std::string::npos);
  EXPECT_EQ(menu.find("ABCDEFGHIJKLMNOPQRSTU File Directories 100-100"), std::string::npos);
}

// 9. Home and End in every spelling, whatever TERM says; an unknown
// sequence is dropped alone and the key typed right after it counts.
TEST_F(SafeKeysE2E, HomeAndEndFromEveryTerminal) {
  const std::pair<const char*, const char*> homeEnd[] = {
      {"\x1b[H", "\x1b[F"}, {"\x1bOH", "\x1bOF"}, {"\x1b[1~", "\x1b[4~"}, {"\x1b[7~", "\x1b[8~"}};
  for (const char* termType : {"tmux-256color", "xterm-256color"}) {
    SCOPED_TRACE(termType);
    startAs(termType);
    term->keys({"M-c"});
    ASSERT_TRUE(term->waitFor("Enter the Name of your BBS")) << screen();
    term->type("abc");
    for (const auto& [home, end] : homeEnd) {
      term->type(home);
      term->type("X");
      term->type(end);
      term->type("Y");
    }
    term->type("\x1b[99~Z");  // unknown, and a key right behind it
    term->type("\x1b[5;7zW");
    expectScreen("XXXXabcYYYYZW");
    term->keys({"Escape"});
    ASSERT_TRUE(term->waitGone("Enter the Name of your BBS")) << screen();

    // In the list: End, then Home, each followed by Delete.
    loadDoors();
    term->type("\x1b[4~");
    term->keys({"M-t"});
    expectDoors({"BLACKJCK", "LORD", "ONELINER"});
    term->type("\x1bOH");
    term->keys({"M-t"});
    expectDoors({"LORD", "ONELINER"});
    term.reset();
  }
}

// 10. The messages of Save and Make Rip say where the file went.
TEST_F(SafeKeysE2E, SavedAndCreatedSayWhereTheFileWent) {
  start(true);
  loadDoors();
  selectFirst();
  describe("Card Games", "BLACKJCK Card Games");
  term->keys({"M-s"});
  ASSERT_TRUE(term->waitFor("Enter filename to Save Converted file to")) << screen();
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("Ripdoors Saved")) << screen();
  expectScreen(dir.path() + "/Ripdoors");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Ripdoors Saved")) << screen();

  term->keys({"M-r"});
  ASSERT_TRUE(term->waitFor("Enter Filename to Save to")) << screen();
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("Enter the Name of your BBS")) << screen();
  term->type("Owl BBS");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("DoorsR Created")) << screen();
  expectScreen(dir.path() + "/DoorsR");
}

// The keys in use are on screen: the main window's and the editor's bottom
// border, the colour menus' numbers; the file window's name is selected.
TEST_F(SafeKeysE2E, TheKeysAreShownOnScreen) {
  start(true);
  for (const char* hint :
       {"Alt+D Desc", "S Save", "R Rip", "I Ins", "T Del", "^Z Undo", "^Y Redo", "F5 Preview", "F10 Menu"})
    EXPECT_NE(row(24).find(hint), std::string::npos) << hint << "\n" << screen();
  EXPECT_EQ(row(24).find("Alt+ "), std::string::npos) << screen();

  // Each colour entry's number is its access key.
  term->keys({"F10", "Right", "Right", "Enter"});
  expectScreen("Item Color Scheme");
  term->keys({"Enter"});
  expectScreen("Brown Menu (6)");
  term->keys({"2"});
  expectScreen("Menu  Green");
  term->keys({"F10", "Right", "Right", "Enter", "Down", "Enter"});
  expectScreen("Gray Scheme (7)");
  term->keys({"7"});
  expectScreen("Item  Gray");

  // The file window opens with its name selected: typing replaces it.
  term->keys({"M-f"});
  expectScreen("Text Editor");
  term->keys({"t"});
  expectScreen("Open File");
  expectScreen("Tab Next  Enter Open  Esc Cancel");
  term->type("x.txt");
  expectScreen("File Name: \u2502 x.txt ");
  dir.write("x.txt", "abc\r\n");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("TALVOR File Editor")) << screen();
  for (const char* hint : {"Alt+S Save", "Alt+X Exit", "F10 Menu"})
    EXPECT_NE(row(24).find(hint), std::string::npos) << hint << "\n" << screen();
}

}  // namespace
}  // namespace talvor::e2e
