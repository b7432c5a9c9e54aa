/*
 * Runs the main window's commands (exit, configuration, colour schemes, about box, busy window,
 * load file, text editor) on a fresh App and compares the state they leave and the operator's log
 * with what is expected. Answers are queued on the ScriptedOperator before the command runs, and
 * the log is compared in order, so a sound or box that moves fails a test. Tests that depend on
 * ripcfg.cfg first change into a scratch directory. Two of them run the command in a child process
 * and get its log back as one text.
 */
#include "app/shell_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>

#include "app/app.h"
#include "app/busy.h"
#include "app/windows.h"
#include "support/child_process.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using test::ScriptedOperator;
using Log = std::vector<std::string>;

TEST(Exit, EndsAtOnceWithoutUnsavedChanges) {
  ScriptedOperator op;
  App app(op);
  exitCommand(app);
  EXPECT_TRUE(app.quitRequested);
  EXPECT_EQ(op.log(), Log({"tone click"}));
}

// No is the default button and must leave the program running. Yes and No give the same log up to
// the closing click; only No then moves the focus back to a description box, de4 for bulletins.
TEST(Exit, AsksWhenADescriptionIsUnsaved) {
  for (Answer answer : {Answer::Yes, Answer::No}) {
    ScriptedOperator op;
    op.answerMessage(answer);
    App app(op);
    app.state.UnsavedChanges = 1;
    app.state.FileType = kBulletins;
    exitCommand(app);
    EXPECT_EQ(app.quitRequested, answer == Answer::Yes);
    Log expected = {"tone click", "tone warning",
                    "message \"Changes Not Saved, Exit Anyway?\" title \"WARNING\" yes/no default no", "tone click"};
    if (answer == Answer::No) expected.push_back("focus de4");
    EXPECT_EQ(op.log(), expected);
  }
}

TEST(Exit, ClosesABusyWindowLeftOpen) {
  ScriptedOperator op;
  App app(op);
  busyShow(app, kBusyCreating);
  // Empties the log, so that the line from opening the busy window is not counted among those of
  // the exit.
  op.takeLog();
  exitCommand(app);
  EXPECT_FALSE(app.busy.open);
  EXPECT_EQ(op.log(), Log({"tone click", "busy close"}));
}

TEST(Config, WritesTheNameAndOffersItNextTime) {
  test::TempDir dir;
  // configCommand is given no path, so the current directory decides which ripcfg.cfg it reads and
  // writes. Declared after dir, this object is destroyed before it.
  test::ChangeDirectory cd(dir.path());
  ScriptedOperator op;
  App app(op);

  op.answerInput("Sample BBS");
  configCommand(app);
  EXPECT_EQ(dir.read("ripcfg.cfg"), "Sample BBS\r\n");

  op.answerInput("");  // cleared or cancelled: the file stays
  configCommand(app);
  EXPECT_EQ(dir.read("ripcfg.cfg"), "Sample BBS\r\n");

  // Only the first line is offered as the default, all 36 characters of it. The write replaces the
  // whole file: the second line is gone and the bare line feed has become CR LF.
  dir.write("ripcfg.cfg", "Long Name of a Bulletin Board System\nsecond line\n");
  op.answerInput("Long Name of a Bulletin Board System");
  configCommand(app);
  EXPECT_EQ(dir.read("ripcfg.cfg"), "Long Name of a Bulletin Board System\r\n");

  EXPECT_EQ(op.log(), Log({
                          "input \"Enter the Name of your BBS\" title \"BBS Name\" default \"\"",
                          "input \"Enter the Name of your BBS\" title \"BBS Name\" default \"Sample BBS\"",
                          "input \"Enter the Name of your BBS\" title \"BBS Name\" default \"Long Name of a "
                          "Bulletin Board System\"",
                      }));
}

// Puts a line end after each entry, so that a log made in a child process and the expected one can
// be compared as plain text.
std::string joined(const Log& log) {
  std::string text;
  for (const auto& line : log) text += line + "\n";
  return text;
}

TEST(Config, AFailedWriteSaysWhyAndAsksAgainWithTheSameDefault) {
  test::TempDir dir;
  test::ChangeDirectory cd(dir.path());
  ::chmod(dir.path().c_str(), 0755);
  dir.write("ripcfg.cfg", "Old Name\r\n");
  ::chmod(dir.file("ripcfg.cfg").c_str(), 0444);  // the user may not write it
  // Root may write in spite of the file's mode, so the command runs as another user. The 0755
  // directory still lets that user read the old name, which is why both boxes offer it. The empty
  // second answer ends the asking.
  const auto result = test::runInChild(
      [] {
        ScriptedOperator op;
        App app(op);
        op.answerInput("New Name").answerInput("");
        configCommand(app);
        return joined(op.log());
      },
      test::RunAs::Nobody);
  EXPECT_EQ(dir.read("ripcfg.cfg"), "Old Name\r\n");
  const std::string box = "input \"Enter the Name of your BBS\" title \"BBS Name\" default \"Old Name\"";
  EXPECT_EQ(result.output,
            joined({box, "tone warning", "message \"Error!!!  Permission denied\" title \"\" ok", "tone click", box}));
}

TEST(Config, AHugeRipcfgIsReadOnlyToItsFirstLine) {
  test::TempDir dir;
  test::ChangeDirectory cd(dir.path());
  // 100 GB without another line end (a sparse file: no disk is used).
  dir.write("ripcfg.cfg", "Big BBS\r\n");
  // 100LL << 30 is 107,374,182,400 bytes; without LL the shift would overflow a 32-bit int. The
  // added part reads as zero bytes and holds no line end.
  ASSERT_EQ(::truncate(dir.file("ripcfg.cfg").c_str(), 100LL << 30), 0);
  const auto result = test::runInChild([] {
    ScriptedOperator op;
    App app(op);
    op.answerInput("");
    configCommand(app);
    return joined(op.log());
  });
  // A child that ran out of memory and was killed would show its signal here, and the test program
  // itself would go on.
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.output, "input \"Enter the Name of your BBS\" title \"BBS Name\" default \"Big BBS\"\n");
}

TEST(ColourSchemes, SetTheNumberAndTheLabel) {
  ScriptedOperator op;
  App app(op);
  chooseMenuScheme(app, 2);
  chooseItemScheme(app, 3);
  EXPECT_EQ(app.state.MenuScheme, 2);
  EXPECT_EQ(app.main.menucolour, "Green");
  EXPECT_EQ(app.state.ItemScheme, 3);
  EXPECT_EQ(app.main.itemcolour, "Cyan");
  // The item scheme takes 7, while the menu scheme ignores it and keeps its 2.
  chooseItemScheme(app, 7);
  EXPECT_EQ(app.main.itemcolour, "Gray");
  chooseMenuScheme(app, 7);  // the menu scheme has no grey
  EXPECT_EQ(app.state.MenuScheme, 2);
  EXPECT_TRUE(op.log().empty());
}

TEST(About, InfoShowsThirteenLinesBetweenClicks) {
  ScriptedOperator op;
  App app(op);
  aboutInfo(app, "");
  const std::string text = aboutInfoText("");
  // Counting starts at 1 because line ends only separate the lines: 12 of them make 13 lines. The
  // step of 2 passes over the CR LF just found.
  int lines = 1;
  for (std::size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
  EXPECT_EQ(lines, 13);
  // The closing note is 57 characters long, and nothing follows it, not even a line end, when
  // there is no library notice.
  EXPECT_EQ(text.substr(text.size() - 57), "*Note - Must have PC Board 15.0 or higher for RIP SCRIPT.");
  ASSERT_EQ(op.log().size(), 3u);
  EXPECT_EQ(op.log()[0], "tone click");
  EXPECT_EQ(op.log()[2], "tone click");
}

TEST(About, TheLibraryNoticeFollowsAfterAnEmptyLine) {
  ScriptedOperator op;
  App app(op);
  const std::string own = aboutInfoText("");
  const std::string notice = "Built on a library,\r\nunder its licence.";
  const std::string text = aboutInfoText(notice);
  // The first CR LF ends the program's own last line and the second makes the empty one.
  EXPECT_EQ(text, own + "\r\n\r\n" + notice);
  aboutInfo(app, notice);
  ASSERT_EQ(op.log().size(), 3u);
  // The box shows the whole text, notice and all, under the release's title.
  EXPECT_NE(op.log()[1].find("under its licence.\" title \"" + aboutInfoTitle() + "\" ok"), std::string::npos)
      << op.log()[1];
}

TEST(BusyWindow, FramesContinueAcrossUses) {
  ScriptedOperator op;
  App app(op);
  busyShow(app);
  EXPECT_EQ(app.busy.label, "Loading, Please Wait...");
  EXPECT_EQ(app.busy.text, "");
  // Ten frames make a round, so the eleventh tick shows frame 1 again.
  for (int i = 0; i < 11; ++i) busyTick(app);
  EXPECT_EQ(op.framesShown(), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
  EXPECT_EQ(app.busy.text, "\x10    ");
  busyClose(app);
  busyShow(app, kBusySaving);
  busyTick(app);
  // Closing and reopening does not restart the round: the last frame was 1, so this tick shows 2,
  // and four more lead to frame 6.
  EXPECT_EQ(app.busy.index, 2);
  EXPECT_EQ(app.busy.text, " \x10   ");
  for (int i = 0; i < 4; ++i) busyTick(app);
  EXPECT_EQ(app.busy.text, "    \x11");  // frame 6
  busyClose(app);
  busyClose(app);  // closing a closed window does nothing
  busyShow(app);
  EXPECT_EQ(app.busy.label, "Loading, Please Wait...");  // the message is not carried over
  EXPECT_EQ(op.log(), Log({"busy open \"Loading, Please Wait...\"", "busy frames 1 2 3 4 5 6 7 8 9 10 1", "busy close",
                           "busy open \"Saving, Please Wait...\"", "busy frames 2 3 4 5 6", "busy close",
                           "busy open \"Loading, Please Wait...\""}));
}

// A second show without a label would bring back the Loading text if it started afresh. While the
// window is open, both the label and the frame stay.
TEST(BusyWindow, ShowingItAgainWhileOpenKeepsItsTexts) {
  ScriptedOperator op;
  App app(op);
  busyShow(app, kBusyCreating);
  busyTick(app);
  busyShow(app);
  EXPECT_EQ(app.busy.label, "Creating RIP Menu...");
  EXPECT_EQ(app.busy.text, "\x10    ");
}

}  // namespace
}  // namespace talvor

namespace talvor {
namespace {

TEST(LoadFile, OpensTheFileWindowAtOnceWithoutUnsavedChanges) {
  test::TempDir dir;
  test::ChangeDirectory cd(dir.path());
  test::ScriptedOperator op;
  App app(op);
  // Opening for the editor turns Frame1 off, so the check below fails if the load command reuses
  // what that opening left. The cancel matters too: a window still open would only change its
  // purpose.
  openFileWindow(app, WindowPurpose::EditText);  // an earlier use, for the editor
  cancelFileWindow(app);
  op.takeLog();
  loadFileCommand(app);
  EXPECT_EQ(app.windows.fileWindowPurpose(), WindowPurpose::LoadList);
  EXPECT_TRUE(app.fileWindow.frame1Enabled);  // opened afresh, for a list
  EXPECT_EQ(app.fileWindow.lblOpenPath, dir.path());
  EXPECT_TRUE(op.log().empty());
}

// Unlike exit, this command starts with the short warning and no click. After No the file window
// stays closed and the focus returns to de, the doors' description box.
TEST(LoadFile, AsksWithTheShortWarningWhenADescriptionIsUnsaved) {
  for (Answer answer : {Answer::Yes, Answer::No}) {
    test::ScriptedOperator op;
    op.answerMessage(answer);
    App app(op);
    app.state.UnsavedChanges = 1;
    app.state.FileType = kDoors;
    loadFileCommand(app);
    EXPECT_EQ(app.windows.isOpen(WindowKind::FileWindow), answer == Answer::Yes);
    std::vector<std::string> expected = {
        "tone short warning",
        "message \"Changes Not Saved, Load New File Anyway?\" title \"WARNING\" yes/no default no", "tone click"};
    if (answer == Answer::No) expected.push_back("focus de");
    EXPECT_EQ(op.log(), expected);
  }
}

TEST(TextEditor, OpensTheFileWindowForTheEditorSilently) {
  test::TempDir dir;
  test::ChangeDirectory cd(dir.path());
  test::ScriptedOperator op;
  App app(op);
  // Unsaved descriptions raise no question here, as the empty log shows; loading a list with the
  // same flag set does ask.
  app.state.UnsavedChanges = 1;
  textEditorCommand(app);
  EXPECT_EQ(app.windows.fileWindowPurpose(), WindowPurpose::EditText);
  EXPECT_FALSE(app.fileWindow.frame1Enabled);
  EXPECT_TRUE(op.log().empty());
}

TEST(Config, AWriteThatFailsEvenForRootAsksAgain) {
  test::TempDir dir;
  test::ChangeDirectory cd(dir.path());
  std::filesystem::create_directory(dir.file("ripcfg.cfg"));  // cannot be replaced by a file
  test::ScriptedOperator op;
  App app(op);
  // Two names fail and the empty answer ends the asking. The box's default stays empty throughout:
  // a name that could not be written is not offered again.
  op.answerInput("Name").answerInput("Name").answerInput("");
  configCommand(app);
  const std::string box = "input \"Enter the Name of your BBS\" title \"BBS Name\" default \"\"";
  const std::vector<std::string> said = {"tone warning", "message \"Error!!!  Path/File access error\" title \"\" ok",
                                         "tone click"};
  std::vector<std::string> expected = {box};
  // Each failure adds the three lines of its message and then the next box, so two failures make 1
  // + 2 * 4 = 9 log lines.
  for (int i = 0; i < 2; ++i) {
    expected.insert(expected.end(), said.begin(), said.end());
    expected.push_back(box);
  }
  EXPECT_EQ(op.log(), expected);  // the reason first, then the box again
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("ripcfg.cfg")));
}

}  // namespace
}  // namespace talvor
