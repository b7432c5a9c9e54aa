// Loading lists on a real terminal: the Open File window and its lists, the
// five PCBoard kinds from the demo folder, the level prompt, cancelling,
// errors that keep the window open, and the item commands with Save and the
// converted-file load.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/text_helpers.h"
#include "e2e_support.h"
#include "support/list_entries.h"
#include "support/table.h"

namespace talvor::e2e {
namespace {

const std::string kDown = "\u2193";  // CP437 25 as the list header shows it

// Screen rows of the main window (from 0): title, header, first and last list row.
constexpr int kTitleRow = 1;
constexpr int kHeaderRow = 2;
constexpr int kFirstListRow = 3;
constexpr int kLastListRow = 20;
constexpr int kButtonRow = 22;
// The file window's file list: first row and a column inside it.
constexpr int kFirstFileRow = 13;
constexpr int kFileColumn = 8;
constexpr int kDirectoryColumn = 35;  // inside the directory list
// An input box: its title row and its text field (row, first column, width).
constexpr int kInputTitleRow = 8;
constexpr int kInputFieldRow = 12;
constexpr int kInputFieldColumn = 11;
constexpr int kInputFieldWidth = 60;

std::string trimmed(std::string s) {
  const auto notBlank = s.find_first_not_of(' ');
  if (notBlank == std::string::npos) return "";
  s.erase(0, notBlank);
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::string rtrimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Screen columns [from, from + count) of a row (UTF-8, one code point a column).
std::string columns(const std::string& row, int from, int count) {
  std::string out;
  int column = 0;
  for (std::size_t i = 0; i < row.size();) {
    std::size_t n = 1;
    const auto c = static_cast<unsigned char>(row[i]);
    if (c >= 0xF0)
      n = 4;
    else if (c >= 0xE0)
      n = 3;
    else if (c >= 0xC0)
      n = 2;
    if (column >= from && column < from + count) out.append(row, i, n);
    i += n;
    ++column;
  }
  return out;
}

// The screen column of the first text in row, or -1.
int columnOf(const std::string& row, const std::string& text) {
  const auto at = row.find(text);
  if (at == std::string::npos) return -1;
  int column = 0;
  for (std::size_t i = 0; i < at; ++i)
    if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++column;
  return column;
}

// Entry texts, laid out by hand.
using test::door;
std::string conference(const std::string& name, int number) { return padTo(name, 22) + " " + std::to_string(number); }
std::string directory(const std::string& description, int number) {
  return padTo(description, 36) + " " + std::to_string(number);
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
const std::string kDoorsHeader = blanks(9) + kDown + "    Description     " + kDown;
const std::string kConferencesHeader = kDown + "    Description     " + kDown;
const std::string kDirectoriesHeader = kDown + "           Description            " + kDown;
const std::string kListHeader = blanks(9) + kDown + blanks(25) + "Description" + blanks(25) + kDown;
const std::string kConvertedListHeader = blanks(9) + kDown + blanks(24) + "Description" + blanks(26) + kDown;

const std::vector<std::string> kDemoDoors = {door("BLACKJCK", "", 1), door("LORD", "", 3), door("ONELINER", "", 5),
                                             door("TRADEWAR", "", 2)};

class LoadE2E : public TalvorTest {
 protected:
  // Starts Talvor with HOME at dir/home, so that the drive list is known:
  // "/", that home, then the mount points.
  void startWithHome() {
    std::filesystem::create_directory(dir.file("home"));
    dir.write("home/HOMEFILE.TXT", "x\r\n");
    term = std::make_unique<TmuxTerminal>(dir.path(), 80, 25, "HOME=" + dir.file("home") + " " + talvorBinary());
    ASSERT_TRUE(term->waitFor("T A L V O R  for PC Board BBS")) << screen();
    term->keys({"M-o"});
    ASSERT_TRUE(term->waitFor("TAL VOR " TALVOR_RELEASE)) << screen();
  }

  void openFileWindow() {
    term->keys({"M-f"});
    ASSERT_TRUE(term->waitFor("Load File")) << screen();
    term->keys({"l"});
    ASSERT_TRUE(term->waitFor("File Name:")) << screen();
    ASSERT_TRUE(term->waitFor("Script.Lst (Questionaires)")) << screen();
  }

  // Empties the name box (it has the focus) and types name.
  void typeName(const std::string& name) {
    term->type(std::string(80, '\x7f'));
    ASSERT_TRUE(term->waitFor("File Name: \u2502                              \u2502")) << screen();
    term->type(name);
  }

  // Opens the window, picks the kind by its access key, types the name into
  // the name box and presses Enter there.
  void load(const std::string& kindKey, const std::string& name) {
    openFileWindow();
    term->keys({kindKey, "Tab"});  // from the kind to the name box
    typeName(name);
    term->keys({"Enter"});
  }

  void answerLevel(const std::string& level) {
    ASSERT_TRUE(term->waitFor("Enter the Maximum Security Level for this menu")) << screen();
    if (!level.empty()) term->type(level);  // replaces the default
    term->keys({"Enter"});
  }

  // What the name box shows (its tail when the name is longer than the box).
  std::string nameBox() const {
    const std::string marker = "File Name: \u2502";
    const std::string s = screen();
    const auto at = s.find(marker);
    if (at == std::string::npos) return "<no name box>";
    const auto from = at + marker.size();
    return trimmed(s.substr(from, s.find("\u2502", from) - from));
  }

  // Waits until the name box shows the end of name.
  void expectNameBox(const std::string& name) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::string shown;
    do {
      shown = nameBox();
      if (shown.size() >= std::min<std::size_t>(name.size(), 20) && name.size() >= shown.size() &&
          name.compare(name.size() - shown.size(), shown.size(), shown) == 0)
        return;
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    } while (std::chrono::steady_clock::now() < end);
    ADD_FAILURE() << "name box shows \"" << shown << "\", expected \"" << name << "\"\n" << screen();
  }

  // The entries shown by the main window's list, without trailing blanks
  // (and without the empty rows below the last one).
  std::vector<std::string> listRows() const {
    const auto all = term->rows();
    std::vector<std::string> out;
    for (int r = kFirstListRow; r <= kLastListRow && r < static_cast<int>(all.size()); ++r)
      out.push_back(rtrimmed(columns(all[static_cast<std::size_t>(r)], 2, 75)));
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  }

  void expectList(const std::vector<std::string>& entries) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (listRows() != entries && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_EQ(listRows(), entries) << screen();
  }

  // Waits up to 5 s for read() to give expected, then checks it: a screen
  // may still be on its way from the program.
  template <typename Read, typename Value>
  void expectSoon(Read read, const Value& expected) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!(read() == expected) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_EQ(read(), expected) << term->screenWithAttributes();
  }

  std::string row(int r) const {
    const auto all = term->rows();
    return r < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(r)] : "";
  }

  void expectTitleAndHeader(const std::string& title, const std::string& header) {
    ASSERT_TRUE(term->waitGone("Open File")) << screen();
    // The screen may still be on its way from the program.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((trimmed(row(kTitleRow)) != title || rtrimmed(columns(row(kHeaderRow), 1, 78)) != "   " + header) &&
           std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_EQ(trimmed(row(kTitleRow)), title) << screen();
    // The header label starts at column 4.
    EXPECT_EQ(rtrimmed(columns(row(kHeaderRow), 1, 78)), "   " + header) << screen();
  }

  // The title and the text field of the input box on screen.
  std::string inputTitle() const { return trimmed(columns(row(kInputTitleRow), 7, 66)); }
  std::string inputField() const { return rtrimmed(columns(row(kInputFieldRow), kInputFieldColumn, kInputFieldWidth)); }

  // An enabled button underlines its access key, so its caption is split
  // by escapes; a disabled one shows the plain caption.
  bool buttonEnabled(const std::string& caption) const {
    std::istringstream in(term->screenWithAttributes());
    std::string line;
    for (int r = 0; r <= kButtonRow && std::getline(in, line); ++r) {
    }
    return line.find(caption) == std::string::npos;
  }
};

TEST_F(LoadE2E, TheWindowOpensOnTheCurrentFolder) {
  start(true);
  openFileWindow();
  for (const char* text : {"Open File", "File Type", "(\u2022) TALVOR Converted File", "( ) Doors.Lst (Doors File)",
                           "( ) CNames (Conferences File)", "( ) Dir.Lst (File Directories)",
                           "( ) Blt.Lst (Bulletins File)", "( ) Script.Lst (Questionaires)", "OK", "Cancel"})
    expectScreen(text);
  expectNameBox(dir.path() + "/*.*");
  // The file list, sorted without regard to case, with its path label.
  const auto rows = term->rows();
  const std::vector<std::string> files = {"BLT.LST", "CNAMES", "DIR.LST", "DOORS.LST", "SCRIPT.LST"};
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(trimmed(columns(rows[kFirstFileRow + i], kFileColumn, 16)), files[i]) << screen();
  EXPECT_NE(rows[kFirstFileRow - 1].find(dir.path().substr(0, 41)), std::string::npos) << screen();
  // The directory list: the root, then each ancestor down to this folder.
  EXPECT_NE(rows[kFirstFileRow].find("\u25BE /"), std::string::npos) << screen();
  const std::string here = std::filesystem::path(dir.path()).filename().string();
  expectScreen("\u25BE " + here);
  // Esc closes it and nothing was loaded.
  term->keys({"Escape"});
  ASSERT_TRUE(term->waitGone("Open File")) << screen();
  EXPECT_EQ(trimmed(row(kTitleRow)), "TAL VOR " TALVOR_RELEASE);
  EXPECT_TRUE(listRows().empty()) << screen();
}

TEST_F(LoadE2E, MovesThroughDirectoriesAndDrives) {
  for (const char* d : {"Sub", "Sub/Inner", "alpha"}) std::filesystem::create_directory(dir.file(d));
  dir.write("Sub/NOTE.TXT", "note\r\n");
  dir.write("Sub/Inner/DEEP.TXT", "deep\r\n");
  startWithHome();
  openFileWindow();
  term->keys({"Tab", "Tab", "Tab"});  // drive list, file list, directory list
  // Subdirectories sorted without regard to case: alpha, home, Sub.
  term->keys({"Down"});
  expectNameBox(dir.file("alpha") + "/*.*");
  term->keys({"Down"});
  expectNameBox(dir.file("home") + "/*.*");
  term->keys({"Down"});
  expectNameBox(dir.file("Sub") + "/*.*");
  expectScreen("  NOTE.TXT ");
  EXPECT_EQ(screen().find("DOORS.LST"), std::string::npos) << screen();
  // A key opens the selected directory: the tree now shows it open with its own subdirectory.
  term->keys({"Enter"});
  expectScreen("\u25BE Sub");
  expectScreen("Inner");
  EXPECT_EQ(screen().find("alpha"), std::string::npos) << screen();
  term->keys({"Down"});
  expectNameBox(dir.file("Sub/Inner") + "/*.*");
  expectScreen("  DEEP.TXT ");
  // Back up to the demo folder: its files again.
  term->keys({"Up", "Up"});
  expectNameBox(dir.path() + "/*.*");
  expectScreen("  DOORS.LST ");
  // A double click opens it in the tree again.
  const int folderRow = kFirstFileRow + static_cast<int>(std::count(dir.path().begin(), dir.path().end(), '/'));
  term->click(kDirectoryColumn, folderRow);
  term->click(kDirectoryColumn, folderRow);
  expectScreen("alpha");
  EXPECT_TRUE(term->waitGone("Inner")) << screen();
  expectNameBox(dir.path() + "/*.*");

  // The drive list: "/" first, then the home directory.
  term->keys({"BTab", "BTab"});
  term->type("o");  // a letter does nothing here ("o" is not OK)
  term->keys({"Down"});
  for (int i = 0; i < 8; ++i) term->keys({"Up"});
  expectNameBox("/*.*");
  EXPECT_EQ(screen().find("Error!!!"), std::string::npos) << screen();
  term->keys({"Down"});
  expectNameBox(dir.file("home") + "/*.*");
  expectScreen("  HOMEFILE.TXT ");
  term->keys({"Escape"});  // from the drive list too
  EXPECT_TRUE(term->waitGone("Open File")) << screen();
}

TEST_F(LoadE2E, ClicksFillTheNameBoxAndLoadNothing) {
  start(true);
  openFileWindow();
  term->click(kFileColumn, kFirstFileRow + 1);  // CNAMES
  expectNameBox(dir.file("CNAMES"));
  // A double click on DOORS.LST: the box gets its name, nothing is loaded.
  term->click(kFileColumn, kFirstFileRow + 3);
  term->click(kFileColumn, kFirstFileRow + 3);
  expectNameBox(dir.file("DOORS.LST"));
  // Letters typed in the file list do nothing ("o" is not OK); Down still moves.
  term->type("o");
  term->keys({"Down"});
  expectNameBox(dir.file("SCRIPT.LST"));
  EXPECT_EQ(screen().find("Not a Valid Convert file!"), std::string::npos) << screen();
  EXPECT_EQ(screen().find("Enter the Maximum Security Level"), std::string::npos) << screen();
  expectScreen("Open File");
  // Up and OK with the doors kind load it.
  term->keys({"Up", "M-d", "M-o"});
  answerLevel("");
  expectTitleAndHeader(dir.file("DOORS.LST"), kDoorsHeader);
  expectList(kDemoDoors);
}

TEST_F(LoadE2E, ANameKeepsItsBytesAndWhatWasTypedStays) {
  // A name that is not UTF-8 (Latin-1 e acute) shows as U+FFFD but loads.
  dir.write("caf\xE9.LST", dir.read("BLT.LST"));
  start(true);
  openFileWindow();
  term->keys({"M-b", "Tab", "Tab", "Tab", "Down", "Down"});  // BLT.LST, caf?.LST
  expectNameBox(dir.path() + "/caf\uFFFD.LST");
  term->keys({"Enter"});
  expectTitleAndHeader(dir.path() + "/caf\uFFFD.LST", kListHeader);
  expectList({"BLT1", "BLT2", "RULES"});

  // A typed name stays in the box while another window's command runs.
  load("M-s", "SCRIPT.LST");
  expectTitleAndHeader("SCRIPT.LST", kListHeader);
  openFileWindow();
  term->keys({"M-b", "Tab"});
  typeName("BLT.LST");
  term->keys({"F10", "Right", "Enter"});  // Config
  ASSERT_TRUE(term->waitFor("Enter the Name of your BBS")) << screen();
  term->keys({"Escape"});
  ASSERT_TRUE(term->waitGone("Enter the Name of your BBS")) << screen();
  EXPECT_EQ(nameBox(), "BLT.LST") << screen();
  const int okRow = 9;
  const int okColumn = columnOf(row(okRow), " OK ");
  ASSERT_GT(okColumn, 0) << screen();
  term->click(okColumn + 1, okRow);
  expectTitleAndHeader("BLT.LST", kListHeader);
  expectList({"BLT1", "BLT2", "RULES"});
}

struct DemoKind {
  const char* accessKey;
  const char* file;
  int fileIndex;  // in the file list
  bool levelPrompt;
  const std::string* header;
  std::vector<std::string> entries;
  bool insertAndDelete;
};

TEST_F(LoadE2E, EachKindOfTheDemoFolder) {
  const std::vector<DemoKind> kinds = {
      {"M-d", "DOORS.LST", 3, true, &kDoorsHeader, kDemoDoors, true},
      {"M-b", "BLT.LST", 0, false, &kListHeader, {"BLT1", "BLT2", "RULES"}, false},
      // Conference 2 is over the level and 3 is unused: both keep their numbers.
      {"M-n",
       "CNAMES",
       1,
       true,
       &kConferencesHeader,
       {conference("Main Board", 0), conference("Programmers Corner", 1), conference("Retro Computing", 4)},
       true},
      {"M-s", "SCRIPT.LST", 4, false, &kListHeader, {"SCRIPT1", "NEWUSER.PPE"}, false},
      {"M-i",
       "DIR.LST",
       2,
       false,
       &kDirectoriesHeader,
       {directory("DOS Utilities", 2), directory("New Uploads", 1), directory("RIPscrip Icons and Scenes", 3),
        directory("Shareware Games for DOS and Windows", 4)},
       true},
  };
  start(true);
  expectSoon([this] { return buttonEnabled("Insert"); }, true);
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.file);
    openFileWindow();
    // The kind, then the file picked in the file list (so that the box holds
    // the full path) and Enter there.
    term->keys({k.accessKey, "Tab", "Tab", "Tab"});  // name box, drive list, file list
    for (int i = 0; i <= k.fileIndex; ++i) term->keys({"Down"});
    expectNameBox(dir.file(k.file));
    term->keys({"Enter"});
    if (k.levelPrompt) {
      ASSERT_TRUE(term->waitFor("Enter the Maximum Security Level for this menu")) << screen();
      expectSoon([this] { return inputTitle(); }, std::string("Level"));
      expectSoon([this] { return inputField(); }, std::string("30"));  // the default
      term->keys({"Enter"});
    }
    expectTitleAndHeader(dir.file(k.file), *k.header);
    expectList(k.entries);
    expectSoon([this] { return buttonEnabled("Insert"); }, k.insertAndDelete);
    expectSoon([this] { return buttonEnabled("Delete"); }, k.insertAndDelete);
  }
}

TEST_F(LoadE2E, TheLevelFilters) {
  start(true);
  load("M-d", "DOORS.LST");
  answerLevel("10");
  expectTitleAndHeader("DOORS.LST", kDoorsHeader);
  expectList({door("BLACKJCK", "", 1), door("LORD", "", 3), door("ONELINER", "", 5)});
  load("M-d", "DOORS.LST");
  answerLevel("100 or so");  // the number at the start counts
  expectTitleAndHeader("DOORS.LST", kDoorsHeader);
  expectList({door("BLACKJCK", "", 1), door("LORD", "", 3), door("ONELINER", "", 5), door("SYSOPDOR", "", 4),
              door("TRADEWAR", "", 2)});
  load("M-n", "CNAMES");
  answerLevel("0");
  expectTitleAndHeader("CNAMES", kConferencesHeader);
  expectList({conference("Main Board", 0)});
}

TEST_F(LoadE2E, TypingReplacesTheOfferedTextAndCtrlKeysClearIt) {
  start(true);
  openFileWindow();
  // The kind chosen, Tab back into the name box: the offered name is
  // selected, and the typed name replaces it.
  term->keys({"M-n", "Tab"});
  term->type("CNAMES");
  expectNameBox("CNAMES");
  // Another kind, back again: Ctrl+A selects the text again after a move,
  // Ctrl+U and Ctrl+K clear.
  term->keys({"M-d", "Tab", "Left", "C-a"});
  term->type("DOORS.LST");
  expectNameBox("DOORS.LST");
  term->keys({"C-u"});
  expectNameBox("");
  term->type("DOORS.LSTX");
  term->keys({"Left", "C-k"});
  expectNameBox("DOORS.LST");
  term->keys({"Enter"});
  // In an input box too: Ctrl+A after a move selects the offered level.
  ASSERT_TRUE(term->waitFor("Enter the Maximum Security Level for this menu")) << screen();
  term->keys({"End", "C-a"});
  term->type("10");
  term->keys({"Enter"});
  expectTitleAndHeader("DOORS.LST", kDoorsHeader);
  expectList({door("BLACKJCK", "", 1), door("LORD", "", 3), door("ONELINER", "", 5)});
}

// Shift+End selects from the cursor to the end and Shift+Home from the
// start to the cursor: what is typed then replaces that part alone.
TEST_F(LoadE2E, ShiftEndAndShiftHomeSelectAPartThatTypingReplaces) {
  start(true);
  openFileWindow();
  term->keys({"M-n", "Tab"});
  term->type("DOORS.LST");
  expectNameBox("DOORS.LST");
  term->keys({"Home", "Right", "Right", "Right", "Right", "Right", "S-End"});
  // The part selected shows in colours of its own: they change after DOORS.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (term->screenWithAttributes().find("DOORS\x1b[") == std::string::npos && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_NE(term->screenWithAttributes().find("DOORS\x1b["), std::string::npos) << term->screenWithAttributes();
  term->type("BAK");
  expectNameBox("DOORSBAK");
  term->keys({"Left", "Left", "Left", "S-Home"});
  term->type("CNAMES.");
  expectNameBox("CNAMES.BAK");
  term->keys({"C-u"});
  term->type("CNAMES");
  expectNameBox("CNAMES");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("Enter the Maximum Security Level for this menu")) << screen();
  // The same keys in an input box: 10 typed over the whole level, then its 1 over by 2.
  term->keys({"Home", "S-End"});
  term->type("10");
  term->keys({"End", "Left", "S-Home"});
  term->type("2");
  term->keys({"Enter"});
  expectTitleAndHeader("CNAMES", kConferencesHeader);
  expectList({conference("Main Board", 0), conference("Programmers Corner", 1), conference("Retro Computing", 4)});
}

TEST_F(LoadE2E, CancellingKeepsTheOldList) {
  start(true);
  load("M-d", "DOORS.LST");
  answerLevel("");
  expectTitleAndHeader("DOORS.LST", kDoorsHeader);
  expectList(kDemoDoors);

  // Esc at the level prompt, an emptied answer, then the window's Cancel and Esc.
  for (const std::vector<std::string>& atPrompt :
       {std::vector<std::string>{"Escape"}, std::vector<std::string>{"BSpace", "Enter"}}) {
    load("M-n", "CNAMES");
    ASSERT_TRUE(term->waitFor("Enter the Maximum Security Level for this menu")) << screen();
    term->keys(atPrompt);
    ASSERT_TRUE(term->waitGone("Enter the Maximum Security Level for this menu")) << screen();
    expectScreen("Open File");  // the window stays open
    EXPECT_EQ(nameBox(), "CNAMES");
    term->keys({"M-c"});
    expectTitleAndHeader("DOORS.LST", kDoorsHeader);
    expectList(kDemoDoors);
  }
  load("M-b", "BLT.LST");
  expectTitleAndHeader("BLT.LST", kListHeader);
  load("M-d", "DOORS.LST");
  term->keys({"Escape"});  // at the prompt
  ASSERT_TRUE(term->waitGone("Enter the Maximum Security Level for this menu")) << screen();
  term->keys({"Escape"});  // the window
  expectTitleAndHeader("BLT.LST", kListHeader);
  expectList({"BLT1", "BLT2", "RULES"});
  expectSoon([this] { return buttonEnabled("Insert"); }, false);
}

TEST_F(LoadE2E, ErrorsKeepTheWindowOpen) {
  std::filesystem::create_directory(dir.file("Sub"));
  start(true);
  load("M-d", "DOORS.LST");
  answerLevel("");
  expectTitleAndHeader("DOORS.LST", kDoorsHeader);

  // The kind's key, the name, whether the level is asked; the message's lines.
  using Row = test::Case<std::tuple<std::string, std::string, bool>, std::vector<std::string>>;
  const Row cases[] = {
      {{"M-t", "NOPE.LST", false}, {"Error!!!  File not found"}},
      {{"M-d", "/no-such-dir-here/DOORS.LST", false}, {"Error!!!  Path not found"}},
      {{"M-b", "Sub", false}, {"Error!!!  Path/File access error"}},
      // After the busy window: a CNAMES cut inside its first record.
      {{"M-n", "DOORS.LST", true}, {"Error!!!  Input past end of file", "Line 6"}},
      {{"M-t", "DOORS.LST", false}, {"DOORS.LST Not a Valid Convert file!"}},
  };
  test::forEachCase(cases, [this](const auto& input, const std::vector<std::string>& message) {
    const auto& [kindKey, name, levelPrompt] = input;
    load(kindKey, name);
    if (levelPrompt) answerLevel("");
    for (const auto& line : message) expectScreen(line);
    term->keys({"Enter"});
    ASSERT_TRUE(term->waitGone(message.front())) << screen();
    // The window is still open, on top, with the keys: Esc closes it.
    expectScreen("Open File");
    expectNameBox(name);
    term->keys({"Escape"});
    expectTitleAndHeader("DOORS.LST", kDoorsHeader);
    expectList(kDemoDoors);
  });
}

TEST_F(LoadE2E, ANameInAnotherCaseOpensTheOneFileWrittenSo) {
  std::filesystem::rename(dir.file("DOORS.LST"), dir.file("doors.lst"));
  start(true);
  load("M-d", "DOORS.LST");
  answerLevel("");
  expectTitleAndHeader("doors.lst", kDoorsHeader);
  expectList(kDemoDoors);
  // A second file of that name in another case: neither is opened.
  dir.write("Doors.Lst", "ZORK,,0\r\n");
  load("M-d", "DOORS.LST");
  expectScreen("DOORS.LST was not found.");
  expectScreen("These names differ from it only in case:");
  expectScreen("  Doors.Lst");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("differ from it only in case")) << screen();
  expectScreen("Open File");
  expectNameBox("DOORS.LST");
  term->keys({"Escape"});
  expectTitleAndHeader("doors.lst", kDoorsHeader);
  expectList(kDemoDoors);
}

TEST_F(LoadE2E, DoorsEditedSavedAndLoadedAgain) {
  start(true);
  load("M-d", "DOORS.LST");
  answerLevel("");
  expectList(kDemoDoors);

  // Description of the first door (a load selects it).
  term->keys({"M-d"});
  ASSERT_TRUE(term->waitFor("Enter/Edit Description below")) << screen();
  term->type("Casino Blackjack");
  term->keys({"Enter"});
  expectList(
      {door("BLACKJCK", "Casino Blackjack", 1), door("LORD", "", 3), door("ONELINER", "", 5), door("TRADEWAR", "", 2)});
  // A load now asks first; No keeps the list.
  term->keys({"M-f"});
  ASSERT_TRUE(term->waitFor("Load File")) << screen();
  term->keys({"l"});
  ASSERT_TRUE(term->waitFor("Changes Not Saved, Load New File Anyway?")) << screen();
  term->keys({"M-n"});
  ASSERT_TRUE(term->waitGone("Changes Not Saved, Load New File Anyway?")) << screen();
  EXPECT_EQ(screen().find("Open File"), std::string::npos) << screen();
  expectList(
      {door("BLACKJCK", "Casino Blackjack", 1), door("LORD", "", 3), door("ONELINER", "", 5), door("TRADEWAR", "", 2)});

  // Insert: the file name cut to 8 and in capitals, the next number offered.
  term->keys({"M-i"});
  ASSERT_TRUE(term->waitFor("Enter Filename")) << screen();
  term->type("usurper2x");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("Enter Number that will Choose this option")) << screen();
  expectSoon([this] { return inputTitle(); }, std::string("Number"));
  expectSoon([this] { return inputField(); }, std::string(" 6"));
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("Enter Description")) << screen();
  term->type("Usurper the Game");
  term->keys({"Enter"});
  expectList({door("BLACKJCK", "Casino Blackjack", 1), door("LORD", "", 3), door("ONELINER", "", 5),
              door("TRADEWAR", "", 2), door("USURPER2", "Usurper the Game", 6)});

  // Delete LORD.
  term->keys({"Home", "Down", "M-t"});
  const std::vector<std::string> edited = {door("BLACKJCK", "Casino Blackjack", 1), door("ONELINER", "", 5),
                                           door("TRADEWAR", "", 2), door("USURPER2", "Usurper the Game", 6)};
  expectList(edited);

  // Save under the offered name.
  term->keys({"M-s"});
  ASSERT_TRUE(term->waitFor("Enter filename to Save Converted file to")) << screen();
  expectScreen("Ripdoors");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("Ripdoors Saved")) << screen();
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Ripdoors Saved")) << screen();
  const std::string expected =
      " 1\r\n"
      "BLACKJCK Casino Blackjack       1\r\n"
      "ONELINER                        5\r\n"
      "TRADEWAR                        2\r\n"
      "USURPER2 Usurper the Game       6\r\n";
  EXPECT_EQ(dir.read("Ripdoors"), expected);

  // Load a bulletin list over it, then the converted file back.
  load("M-b", "BLT.LST");
  expectTitleAndHeader("BLT.LST", kListHeader);
  load("M-t", "Ripdoors");
  expectTitleAndHeader("Ripdoors", kDoorsHeader);
  expectList(edited);
  expectSoon([this] { return buttonEnabled("Insert"); }, true);

  // Saving over another file asks first; No leaves the file alone.
  dir.write("Ripdoors.old", expected);
  term->keys({"M-s"});
  ASSERT_TRUE(term->waitFor("Enter filename to Save Converted file to")) << screen();
  term->type("Ripdoors.old");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("File Exsists, Overwrite?")) << screen();
  expectScreen("WARNING!");
  term->keys({"M-n"});
  ASSERT_TRUE(term->waitGone("File Exsists, Overwrite?")) << screen();
  EXPECT_EQ(screen().find("Saved"), std::string::npos) << screen();
  EXPECT_EQ(dir.read("Ripdoors.old"), expected);
}

TEST_F(LoadE2E, BulletinsDescribedSavedAndLoadedAgain) {
  start(true);
  load("M-b", "BLT.LST");
  expectList({"BLT1", "BLT2", "RULES"});

  // A letter CP437 has is stored as its PC byte; one it lacks is refused.
  term->keys({"M-d"});
  ASSERT_TRUE(term->waitFor("Enter/Edit Description below")) << screen();
  term->type("Caf\u00e9 \u20ac news");
  term->keys({"Enter"});
  expectList({"BLT1     Caf\u00e9  news", "BLT2", "RULES"});
  // Edited again: the description is offered.
  term->keys({"M-d"});
  ASSERT_TRUE(term->waitFor("Enter/Edit Description below")) << screen();
  expectSoon([this] { return inputField(); }, std::string("Caf\u00e9  news"));
  term->type("Welcome bulletin");
  term->keys({"Enter"});
  expectList({"BLT1     Welcome bulletin", "BLT2", "RULES"});
  term->keys({"Down", "M-d"});
  ASSERT_TRUE(term->waitFor("Enter/Edit Description below")) << screen();
  term->type("R\u00e8gles");
  term->keys({"Enter"});
  expectList({"BLT1     Welcome bulletin", "BLT2     R\u00e8gles", "RULES"});
  // Insert and Delete are not offered for bulletins.
  term->keys({"M-t", "M-i"});
  EXPECT_FALSE(term->waitFor("Enter Filename", std::chrono::milliseconds(300))) << screen();
  expectList({"BLT1     Welcome bulletin", "BLT2     R\u00e8gles", "RULES"});

  term->keys({"M-s"});
  ASSERT_TRUE(term->waitFor("Enter filename to Save Converted file to")) << screen();
  expectScreen("RipBlt");
  term->type("\x7f");  // the default is selected: Backspace empties it
  term->type("BULLETS.CNV");
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitFor("BULLETS.CNV Saved")) << screen();
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("BULLETS.CNV Saved")) << screen();
  EXPECT_EQ(dir.read("BULLETS.CNV"), " 4\r\nBLT1     Welcome bulletin\r\nBLT2     R\x8Agles\r\nRULES\r\n");

  load("M-d", "DOORS.LST");
  answerLevel("");
  expectList(kDemoDoors);
  load("M-t", "BULLETS.CNV");
  // The converted file's header of kinds 4 and 5 has its word one column on.
  expectTitleAndHeader("BULLETS.CNV", kConvertedListHeader);
  expectList({"BLT1     Welcome bulletin", "BLT2     R\u00e8gles", "RULES"});
  expectSoon([this] { return buttonEnabled("Insert"); }, false);
  expectSoon([this] { return buttonEnabled("Delete"); }, false);
}

}  // namespace
}  // namespace talvor::e2e

namespace talvor::e2e {
namespace {

// The drive list by the mouse: its button opens the list, a click picks a
// drive; the keys still move it afterwards.
TEST_F(LoadE2E, TheDriveListByTheMouseThenTheKeys) {
  startWithHome();
  openFileWindow();
  constexpr int kDriveRow = kFirstFileRow - 1;
  term->click(24, kDriveRow);  // its button
  // The list opens below it: "/" first, then home.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (term->rows()[kDriveRow + 2].find("\u2502 / ") == std::string::npos && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  ASSERT_NE(term->rows()[kDriveRow + 2].find("\u2502 / "), std::string::npos) << screen();
  term->click(11, kDriveRow + 3);
  expectNameBox(dir.file("home") + "/*.*");
  expectScreen("  HOMEFILE.TXT ");
  term->keys({"Up"});
  expectNameBox("/*.*");
  term->keys({"Down"});
  expectNameBox(dir.file("home") + "/*.*");
  term->keys({"Tab"});  // on to the file list
  term->keys({"Down"});
  expectNameBox(dir.file("home/HOMEFILE.TXT"));
}

}  // namespace
}  // namespace talvor::e2e
