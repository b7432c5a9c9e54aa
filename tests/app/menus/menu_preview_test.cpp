#include "app/menus/menu_preview.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/menus/make_rip.h"
#include "app/menus/make_text_menus.h"
#include "app/windows.h"
#include "base/text_helpers.h"
#include "menu_command_test.h"
#include "rip/cell_checks.h"
#include "support/table.h"

namespace talvor {
namespace {

using test::expectColours;
using test::textAt;

using namespace test::menus;

// The whole screen as text, one row a line: to look for a text anywhere.
std::string screenText(const CellPicture& cells) {
  std::string out;
  for (int row = 0; row < kCellRows; ++row) out += textAt(cells, row, 0, kCellColumns - 1) + "\n";
  return out;
}

class MenuPreviewTest : public test::menus::MenuCommandTest {
 protected:
  MenuPreviewTest() { dir.write("ripcfg.cfg", "Owl BBS\r\n"); }

  // The pages the command opens the preview window on; the window closes again.
  MenuPreview preview() {
    EXPECT_TRUE(previewMenuCommand(app));
    EXPECT_EQ(op.takeLog(), Log({"tone click"}));
    EXPECT_EQ(app.windows.top(), OpenWindow::preview());
    MenuPreview p = std::move(app.preview).value_or(MenuPreview(*kindInfo(kDoors), {}, "", {}));
    closeWindow(app, WindowKind::Preview);
    return p;
  }
};

TEST_F(MenuPreviewTest, WithoutADescriptionOnlyMakeRipsMessageShows) {
  const std::tuple<ListKind, std::vector<std::string>> table[] = {
      {kNone, {}},                                             // nothing loaded
      {kDoors, {door("CARDS", "", 1), door("CHESS", "", 2)}},  // doors without descriptions
      {kBulletins, {"NEWS", "RULES"}},
  };
  test::forEachCase(table, [this](const auto& row) {
    const auto& [fileType, entries] = row;
    load(fileType, entries);
    EXPECT_TRUE(previewMenuCommand(app));
    EXPECT_TRUE(app.windows.mainWindowOnTop());
    EXPECT_EQ(
        op.takeLog(),
        Log({"tone click", "tone warning",
             "message \"No Descriptions entered. Enter a description(s) to continue\" title \"\" ok", "tone click"}));
  });
  EXPECT_FALSE(dir.exists("DoorsR"));
}

TEST_F(MenuPreviewTest, TheBytesAreThoseMakeRipWrites) {
  std::vector<std::string> doors;
  for (int i = 1; i <= 50; ++i) doors.push_back(door("D" + std::to_string(i), "Door number " + std::to_string(i), i));
  load(kDoors, doors);
  app.state.MenuScheme = 4;
  app.state.ItemScheme = 5;
  const MenuPreview p = preview();
  EXPECT_EQ(p.pageCount(), 2u);
  EXPECT_EQ(dir.read("DoorsR"), "");  // nothing written
  op.answerInput("DoorsR").answerInput("Owl BBS");
  makeRipCommand(app);
  EXPECT_EQ(p.bytes(), dir.read("DoorsR"));
}

TEST_F(MenuPreviewTest, ATalvorPageShowsItsLabelsInTheirCells) {
  load(kDoors, {door("CARDS", "Card Games", 1), door("CHESS", "Chess", 2), door("TRADE", "Trade Wars", 3)});
  app.state.ItemScheme = 3;  // white labels on cyan faces
  const PreviewPage page = preview().page(1);
  EXPECT_EQ(page.number, 1u);
  EXPECT_EQ(page.count, 1u);
  EXPECT_TRUE(page.problems.empty());
  const CellPicture& c = page.cells;
  // Row 1 (y 14-27): the title, light blue on gray, centred in the box at
  // x 20-379 from x 112; "Main Menu", black on gray, from x 534 in 520-619.
  EXPECT_EQ(textAt(c, 1, 14, 35), "Owl BBS Doors Menu 1-1");
  expectColours(c, 1, 14, 35, 9, 7);
  EXPECT_EQ(textAt(c, 1, 67, 75), "Main Menu");
  expectColours(c, 1, 67, 75, 0, 7);
  // Row 2 (y 28-41): the first row of buttons, faces at x 14, 219 and 424, 200 wide.
  EXPECT_EQ(textAt(c, 2, 9, 18), "Card Games");   // from x 74
  EXPECT_EQ(textAt(c, 2, 37, 41), "Chess");       // from x 299
  EXPECT_EQ(textAt(c, 2, 61, 70), "Trade Wars");  // from x 484
  expectColours(c, 2, 9, 18, 15, 3);
  expectColours(c, 2, 37, 41, 15, 3);
  // Beside a label, the face as blocks: its lower half (y 35-41) is all face.
  EXPECT_EQ(c.at(2, 8).ch, kUpperHalfBlock);
  EXPECT_EQ(c.at(2, 8).bg, 3);
  EXPECT_EQ(screenText(c).find("Next Page"), std::string::npos);  // one page only
  EXPECT_EQ(textAt(c, 24, 0, 79), padTo(" RIP page 1 of 1  PgDn PgUp Home End: pages  Tab: ANSI  Esc: close", 80));
  expectColours(c, 24, 0, 79, 0, 7);
}

TEST_F(MenuPreviewTest, PagesFollowTheListAndStayWithinIt) {
  std::vector<std::string> doors;
  // Names that sort as their numbers: the doors list is kept sorted.
  for (int i = 1; i <= 49; ++i)
    doors.push_back(door((i < 10 ? "D0" : "D") + std::to_string(i), "Door " + std::to_string(i), i));
  load(kDoors, doors);
  const MenuPreview p = preview();
  ASSERT_EQ(p.pageCount(), 2u);
  // Page 1: doors 1-48, the last at position 48 (row 16 of buttons, column 3:
  // y 257, label y 259, cell row 18; "Door 48" from x 424 + 72 = 496).
  const PreviewPage first = p.page(1);
  EXPECT_EQ(textAt(first.cells, 1, 14, 35), "Owl BBS Doors Menu 1-2");
  EXPECT_EQ(textAt(first.cells, 1, 52, 60), "Next Page");  // from x 414 in the face at 400
  EXPECT_EQ(textAt(first.cells, 2, 11, 16), "Door 1");     // from x 14 + 76 = 90
  EXPECT_EQ(textAt(first.cells, 18, 62, 68), "Door 48");
  EXPECT_NE(screenText(first.cells).find("RIP page 1 of 2"), std::string::npos);
  // Page 2: door 49 alone, no Next Page.
  const PreviewPage second = p.page(2);
  EXPECT_EQ(second.number, 2u);
  EXPECT_EQ(textAt(second.cells, 1, 14, 35), "Owl BBS Doors Menu 2-2");
  EXPECT_EQ(screenText(second.cells).find("Next Page"), std::string::npos);
  EXPECT_NE(screenText(second.cells).find("Door 49"), std::string::npos);
  EXPECT_NE(screenText(second.cells).find("RIP page 2 of 2"), std::string::npos);
  // Beyond either end: the nearest page.
  EXPECT_EQ(p.page(3).number, 2u);
  EXPECT_EQ(p.page(0).number, 1u);
}

TEST_F(MenuPreviewTest, ALabelWiderThanItsButtonIsMarkedAndNamed) {
  // A one-column button is 610 pixels wide: 76 characters fit, 77 do not.
  const std::string fits(76, 'F');
  const std::string tooWide = "Welcome to the board, " + std::string(55, 'W');  // 77
  load(kBulletins, {padTo("NEWS", 9) + fits, padTo("RULES", 9) + tooWide});
  const MenuPreview p = preview();
  const PreviewPage page = p.page(1);
  ASSERT_EQ(page.problems.size(), 1u);
  const std::string message = "Label wider than its button (616 > 610 pixels): " + tooWide;
  EXPECT_EQ(page.problems[0].message, message.substr(0, 77) + "...");
  // The second button: face x 14-623, y 46-57 (row 3); the label from x 11
  // to 626, its glyph middles in columns 1-77.
  EXPECT_EQ(page.problems[0].cells, (CellRect{3, 1, 3, 77}));
  EXPECT_EQ(textAt(page.cells, 3, 1, 77), tooWide);
  expectColours(page.cells, 3, 1, 77, kWarningFg, kWarningBg);
  // The first one fits: from x 14, columns 2-77, in the Normal colours (10 on 0).
  EXPECT_EQ(textAt(page.cells, 2, 2, 77), fits);
  expectColours(page.cells, 2, 2, 77, 10, 0);
  // The line naming the problem stands just above the status line.
  EXPECT_EQ(textAt(page.cells, 23, 0, 79), message.substr(0, 77) + "...");
  expectColours(page.cells, 23, 0, 79, kWarningFg, kWarningBg);
  EXPECT_NE(page.cells.at(22, 0).bg, kWarningBg);
}

TEST_F(MenuPreviewTest, TheLongestTitleStillFitsItsBox) {
  // 21 characters of BBS name (of the 25 in ripcfg.cfg) and "File
  // Directories": "100-100" would make 46 characters in a box of 45 (360
  // pixels), so the name gives up one more letter there, and nothing is
  // marked on any page.
  dir.write("ripcfg.cfg", "ABCDEFGHIJKLMNOPQRSTUVWXY\r\n");
  std::vector<std::string> dirs;
  for (int i = 1; i <= 3200; ++i)
    dirs.push_back(padTo("Dir " + std::to_string(10000 + i), 36) + " " + std::to_string(i));
  load(kDirectories, dirs);
  const MenuPreview p = preview();
  ASSERT_EQ(p.pageCount(), 100u);
  EXPECT_TRUE(p.page(1).problems.empty());
  const PreviewPage last = p.page(100);
  EXPECT_TRUE(last.problems.empty());
  // Centred in the box from x 20: (360 - 360) / 2, columns 3-47 of row 1.
  EXPECT_EQ(textAt(last.cells, 1, 3, 47), "ABCDEFGHIJKLMNOPQRST File Directories 100-100");
}

TEST_F(MenuPreviewTest, ManyProblemsLeaveTheirCountInTheLastLine) {
  std::vector<std::string> bulletins;
  for (int i = 0; i < 5; ++i)
    bulletins.push_back(padTo("B" + std::to_string(i), 9) + std::string(80, static_cast<char>('a' + i)));
  load(kBulletins, bulletins);
  const PreviewPage page = preview().page(1);
  ASSERT_EQ(page.problems.size(), 5u);
  EXPECT_EQ(textAt(page.cells, 21, 0, 79), page.problems[0].message);
  EXPECT_EQ(textAt(page.cells, 22, 0, 79), page.problems[1].message);
  EXPECT_EQ(textAt(page.cells, 23, 0, 79), padTo("... and 3 more labels that do not fit", 80));
  EXPECT_NE(page.cells.at(20, 0).bg, kWarningBg);
}

TEST_F(MenuPreviewTest, TabShowsTheSamePageOfTheTextMenus) {
  std::vector<std::string> doors;
  for (int i = 1; i <= 49; ++i)
    doors.push_back(door((i < 10 ? "D0" : "D") + std::to_string(i), "Door " + std::to_string(i), i));
  load(kDoors, doors);
  app.state.MenuScheme = 2;
  const MenuPreview p = preview();
  EXPECT_EQ(nextView(PreviewView::Rip), PreviewView::Ansi);
  EXPECT_EQ(nextView(PreviewView::Ansi), PreviewView::Plain);
  EXPECT_EQ(nextView(PreviewView::Plain), PreviewView::Rip);
  // The bytes are those Make Text Menus writes.
  op.answerInput("Doors").answerMessage(Answer::No).answerInput("Owl BBS");
  makeTextMenusCommand(app);
  EXPECT_EQ(p.textMenuBytes(PreviewView::Ansi), dir.read("DoorsG"));
  EXPECT_EQ(p.textMenuBytes(PreviewView::Plain), dir.read("Doors"));
  for (PreviewView view : {PreviewView::Ansi, PreviewView::Plain}) {
    const bool ansi = view == PreviewView::Ansi;
    SCOPED_TRACE(ansi ? "ANSI" : "plain");
    const PreviewPage first = p.page(view, 1);
    EXPECT_EQ(first.number, 1u);
    EXPECT_EQ(first.count, 2u);
    EXPECT_TRUE(first.problems.empty());
    // The title, the doors in the grid's cells, the prompt below them.
    EXPECT_EQ(textAt(first.cells, 0, 0, 21), "Owl BBS Doors Menu 1-2");
    EXPECT_EQ(textAt(first.cells, 2, 0, 9), " 1  Door 1");
    EXPECT_EQ(textAt(first.cells, 17, 52, 62), "48  Door 48");
    EXPECT_EQ(textAt(first.cells, 19, 0, 4), "More?");
    if (ansi)
      expectColours(first.cells, 1, 0, 76, 10, 2);  // the Green panel's rule
    else
      expectColours(first.cells, 1, 0, 76, 7, 0);
    EXPECT_EQ(textAt(first.cells, 24, 0, 79),
              padTo(std::string(ansi ? " ANSI" : " Plain") +
                        " page 1 of 2  PgDn PgUp Home End: pages  Tab: " + (ansi ? "plain" : "RIP") + "  Esc: close",
                    80));
    const PreviewPage last = p.page(view, 9);
    EXPECT_EQ(last.number, 2u);
    EXPECT_EQ(textAt(last.cells, 2, 0, 11), "49  Door 49 ");
    EXPECT_EQ(textAt(last.cells, 19, 0, 4), "     ");  // the last page asks nothing
    EXPECT_EQ(screenText(last.cells).find('@'), std::string::npos);
  }
}

}  // namespace
}  // namespace talvor
