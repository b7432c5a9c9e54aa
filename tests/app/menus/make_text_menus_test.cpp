// File > Make Text Menus: its prompts and questions, and the two files it
// writes, in a directory of its own.
#include "app/menus/make_text_menus.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>

#include "app/app.h"
#include "base/text_helpers.h"
#include "menu_command_test.h"
#include "rip/text_menu.h"
#include "support/file_size_limit.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using test::ScriptedOperator;
using namespace test::menus;
// The title differs from Make Rip's, so the two commands can be told apart in a log.
const std::string kBusyOpen = "busy open \"Creating Text Menus...\"";

std::string namePrompt(const std::string& defaultName) {
  return "input \"Enter Filename of the plain Text Menu (the ANSI one adds G)\" title \"Save Text Menus As\" default "
         "\"" +
         defaultName + "\" path";
}
// The question of the ANSI menu's colour codes, as the log shows it.
const std::string kColourCodes =
    "message \"" + test::visible(kColourCodesQuestion) + "\" title \"Colour Codes\" yes/no default no";

// The question names the file by its full path and defaults to No.
std::string overwrite(const std::string& path) {
  // Takes a full path, and covers one file only; when both menus exist, a single question lists
  // two paths and the test builds that text itself.
  return "message \"File Exists. Overwrite?\\r\\n" + path + "\" title \"WARNING\" yes/no default no";
}

// The expected bytes come from writeTextMenus itself. These tests therefore check what the command
// passes to the writer and where the result goes, not the layout of a menu.
class MakeTextMenus : public test::menus::MenuCommandTest {
 protected:
  struct Menus {
    std::string ansi, plain;
  };

  void loadDoors() { load(kDoors, {door("CARDS", "Card Games", 1), door("CHESS", "Chess", 2)}); }

  // What the writer makes of the loaded list with these settings.
  Menus expected(const std::string& bbsName) const {
    // Collects the output in memory from the list and schemes the app holds now, so call it before
    // changing either. The BBS name must already be cut to 21 characters, as nothing here cuts it.
    // No colour codes are named, which matches the answer No.
    StringSink ansi, plain;
    const ListKind kind = app.state.FileType;
    writeTextMenus({&ansi, &plain}, *kindInfo(kind), {app.state.MenuScheme, app.state.ItemScheme}, bbsName,
                   app.main.listFor(kind).entries(), {});
    return {ansi.bytes(), plain.bytes()};
  }
};

TEST_F(MakeTextMenus, NothingLoadedOrNothingDescribed) {
  makeTextMenusCommand(app);
  EXPECT_EQ(op.takeLog(), Log({kClick, "focus de"}));
  // A door with a number but no description is refused, and the log then ends with the click: the
  // focus is not set as it is when nothing is loaded.
  load(kDoors, {door("CARDS", "", 1)});
  makeTextMenusCommand(app);
  EXPECT_EQ(op.takeLog(),
            Log({kClick, kWarning, okBox("No Descriptions entered. Enter a description(s) to continue"), kClick}));
  EXPECT_TRUE(files().empty());
}

TEST_F(MakeTextMenus, WritesBothFilesFromOneName) {
  loadDoors();
  app.state.MenuScheme = 4;
  app.state.ItemScheme = 2;
  dir.write("ripcfg.cfg", "The Owl's Nest of the Valley BBS\r\n");
  // The answers follow the order of the questions: file name, colour codes, BBS name. The BBS name
  // has 32 characters and is offered in full, since the cut comes after the prompt.
  op.answerInput("Doors").answerMessage(Answer::No).answerInput("The Owl's Nest of the Valley BBS");
  makeTextMenusCommand(app);
  const Log log = op.takeLog();
  ASSERT_GE(log.size(), 8u);
  EXPECT_EQ(Log(log.begin(), log.begin() + 4),
            Log({kClick, namePrompt("Doors"), kColourCodes, bbsNamePrompt("The Owl's Nest of the Valley BBS")}));
  EXPECT_EQ(log[4], kBusyOpen);
  // Only the end of the log is compared, so the animation frames in between may vary. One message
  // reports both files, the ANSI one first.
  EXPECT_EQ(
      Log(log.end() - 4, log.end()),
      Log({kBusyClose,
           okBox("DoorsG Created \\r\\n" + dir.path() + "/DoorsG\\r\\nDoors Created \\r\\n" + dir.path() + "/Doors"),
           kClick, "focus de"}));
  const Menus menus = expected("The Owl's Nest of the");  // the BBS name cut to 21
  EXPECT_EQ(dir.read("DoorsG"), menus.ansi);
  EXPECT_EQ(dir.read("Doors"), menus.plain);
  // Checks the title without help from the writer's own output: the name ends after "the", its
  // 21st character, and one blank follows.
  EXPECT_NE(menus.plain.find("The Owl's Nest of the Doors Menu 1-1"), std::string::npos);
  EXPECT_EQ(files(), (std::vector<std::string>{"Doors", "DoorsG", "ripcfg.cfg"}));
  // Fails if a scripted answer was left over, that is, if an expected question was not asked.
  op.expectScriptDone();
}

TEST_F(MakeTextMenus, YesGivesTheAnsiMenuPcBoardsColourCodes) {
  loadDoors();
  app.state.MenuScheme = 3;
  op.answerInput("Doors").answerMessage(Answer::Yes).answerInput("Owl");
  makeTextMenusCommand(app);
  EXPECT_EQ(op.log().at(2), kColourCodes);
  StringSink pcb;
  // Only the ANSI side is produced here, so the plain sink is null. The 3 is the menu scheme set
  // above; the 0 is the item scheme, which this test leaves alone.
  writeTextMenus({&pcb, nullptr, ColourCodes::PcBoard}, *kindInfo(kDoors), {3, 0}, "Owl",
                 app.main.listFor(kDoors).entries(), {});
  EXPECT_EQ(dir.read("DoorsG"), pcb.bytes());
  // PCBoard's codes replace the escape sequences completely, so not one escape character may
  // remain. The plain menu is the same whichever answer was given.
  EXPECT_EQ(dir.read("DoorsG").find('\x1b'), std::string::npos);
  EXPECT_EQ(dir.read("Doors"), expected("Owl").plain);
  op.expectScriptDone();
}

TEST_F(MakeTextMenus, ExistingFilesAreAskedAboutInOneQuestion) {
  loadDoors();
  dir.write("DoorsG", "drawn by hand");
  dir.write("Doors", "old plain menu");
  // One question lists both paths, the ANSI file first, so a single answer decides for both.
  const std::string both = "message \"File Exists. Overwrite?\\r\\n" + dir.file("DoorsG") + "\\r\\n" +
                           dir.file("Doors") + "\" title \"WARNING\" yes/no default no";
  // No: neither is replaced, and the command ends without asking for the BBS name.
  op.answerInput("Doors").answerMessage(Answer::No);
  makeTextMenusCommand(app);
  EXPECT_EQ(op.takeLog(), Log({kClick, namePrompt("Doors"), kWarning, both, kClick, "focus de"}));
  EXPECT_EQ(dir.read("DoorsG"), "drawn by hand");
  EXPECT_EQ(dir.read("Doors"), "old plain menu");

  // Yes: both are new.
  op.answerInput("Doors").answerMessage(Answer::Yes).answerMessage(Answer::No).answerInput("Owl");
  // The two message answers go to different questions: Yes replaces the files, No declines
  // PCBoard's colour codes.
  makeTextMenusCommand(app);
  const Log log = op.takeLog();
  EXPECT_EQ(Log(log.begin(), log.begin() + 6),
            Log({kClick, namePrompt("Doors"), kWarning, both, kClick, kColourCodes}));
  EXPECT_EQ(dir.read("Doors"), expected("Owl").plain);
  EXPECT_NE(dir.read("DoorsG"), "drawn by hand");

  // Only the file changed by hand since this run wrote it is asked about;
  // on No the other is written all the same.
  dir.write("Doors", "edited by hand");
  // The first No keeps the edited Doors, the second is for the colour codes. DoorsG is unchanged
  // since this run wrote it and is not mentioned.
  op.answerInput("Doors").answerMessage(Answer::No).answerMessage(Answer::No).answerInput("Owl");
  makeTextMenusCommand(app);
  EXPECT_EQ(Log(op.takeLog()).at(3), overwrite(dir.file("Doors")));
  EXPECT_EQ(dir.read("Doors"), "edited by hand");
  // With the script used up, the BBS name was asked for as well: refusing one file of two does not
  // end the command, unlike refusing both.
  op.expectScriptDone();
}

TEST_F(MakeTextMenus, AnExtensionIsDroppedAndTheKindGivesTheDefault) {
  load(kBulletins, {"BLT1     System News"});
  op.answerInput("news.text").answerMessage(Answer::No).answerInput("Owl");
  makeTextMenusCommand(app);
  // The offered name has no R at its end, unlike the "BltR" of Make Rip; the G is added to the
  // ANSI file's name only.
  EXPECT_EQ(op.log().at(1), namePrompt("Blt"));
  EXPECT_EQ(op.log().back(), "focus de4");
  EXPECT_EQ(files(), (std::vector<std::string>{"news", "newsG"}));
}

// .SPA is kept as a language extension while .text in the test before is dropped. The G goes
// before it, giving BltG.SPA rather than Blt.SPAG, so that the name still ends in the language.
TEST_F(MakeTextMenus, ALanguageExtensionStaysAndGGoesBeforeIt) {
  load(kBulletins, {"BLT1     System News"});
  op.answerInput("Blt.SPA").answerMessage(Answer::No).answerInput("Owl");
  makeTextMenusCommand(app);
  EXPECT_EQ(op.log().at(op.log().size() - 3), okBox("BltG.SPA Created \\r\\n" + dir.path() +
                                                    "/BltG.SPA\\r\\nBlt.SPA Created \\r\\n" + dir.path() + "/Blt.SPA"));
  EXPECT_EQ(files(), (std::vector<std::string>{"Blt.SPA", "BltG.SPA"}));
}

TEST_F(MakeTextMenus, EmptyAnswersEndWithoutWriting) {
  loadDoors();
  // Here a name of blanks ends the command at once, like an empty one; Make Rip would still ask
  // for the BBS name.
  for (const char* answer : {"", "   "}) {
    op.answerInput(answer);
    makeTextMenusCommand(app);
    EXPECT_EQ(op.takeLog(), Log({kClick, namePrompt("Doors"), "focus de"})) << '"' << answer << '"';
  }
  op.answerInput("Doors").answerMessage(Answer::No).answerInput("");  // no BBS name: said why
  makeTextMenusCommand(app);
  EXPECT_EQ(op.takeLog(),
            lines({{kClick, namePrompt("Doors"), kColourCodes, bbsNamePrompt("")}, kNoBbsName, {"focus de"}}));
  EXPECT_TRUE(files().empty());
}

TEST_F(MakeTextMenus, AnInvalidNameIsToldAndAskedAgain) {
  loadDoors();
  // The good answers carry the command as far as opening the files, where the missing folder
  // shows. The last, empty answer ends it at the repeated file name prompt.
  op.answerInput("nodir/menu").answerMessage(Answer::No).answerInput("Owl").answerInput("");
  makeTextMenusCommand(app);
  const Log log = op.takeLog();
  const Log expectedLog = {kClick,    namePrompt("Doors"), kColourCodes, bbsNamePrompt(""),
                           kBusyOpen, kBusyClose,          kWarning,     okBox("nodir/menu Is invalid Path/File Name"),
                           kClick,    namePrompt("Doors"), "focus de"};
  // The message names the plain menu as typed, without the G, even though two files were to be
  // written.
  EXPECT_EQ(log, expectedLog);
  EXPECT_TRUE(files().empty());  // no temporary file left either
}

TEST_F(MakeTextMenus, AFullDiskIsSaidAsSuchNotAsABadName) {
  loadDoors();
  dir.write("Doors", "old menu\r\n");
  op.answerInput("Doors").answerMessage(Answer::Yes).answerMessage(Answer::No).answerInput("Owl").answerInput("");
  {
    // Set after the old menu is in place and lifted at the end of the block, so it affects the
    // command's writes alone.
    const test::FileSizeLimit limit(20);  // the writes fail part way
    makeTextMenusCommand(app);
  }

  const Log log = op.takeLog();
  EXPECT_NE(std::find(log.begin(), log.end(), okBox("Error!!!  Disk full")), log.end());
  // Both failures come up while writing, so the test also rules out the wrong message: blaming the
  // name would send the user off to change a good one.
  EXPECT_EQ(std::find(log.begin(), log.end(), okBox("Doors Is invalid Path/File Name")), log.end());
  EXPECT_EQ(dir.read("Doors"), "old menu\r\n");
  // Neither a DoorsG nor a temporary file may remain: a run that fails part way leaves the
  // directory as it found it.
  EXPECT_EQ(files(), std::vector<std::string>({"Doors"}));
}

}  // namespace
}  // namespace talvor
