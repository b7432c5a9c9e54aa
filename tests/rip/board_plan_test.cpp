// The plan of a whole board: from PCBOARD.DAT, CNAMES and PCBML.DAT on a
// hand-made board, every list found, every converted file and menu file
// named, and each conference's errors with their line of CNAMES.
#include "rip/board_plan.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "base/file_io.h"
#include "lists/pcbml_dat.h"
#include "lists/pcboard_dat.h"
#include "support/list_entries.h"
#include "support/table.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

namespace fs = std::filesystem;

// PCBOARD.DAT with the lines the plan reads, every other line "0".
std::string pcboardDatText() {
  std::vector<std::string> lines(kPcboardDatLastLine, "0");
  lines[0] = kPcboardDatVersion15;
  lines[23] = "C:\\PCB\\HELP\\";
  lines[26] = "C:\\PCB\\GEN\\PCBTEXT";
  // The file of conferences doubles as the join menu's list: the plan expects CNFN, named below,
  // to be made of Cnames.
  lines[30] = "C:\\PCB\\CNAMES";
  lines[41] = "C:\\PCB\\GEN\\CNFN";
  lines[48] = "PCBML.DAT";
  lines[93] = "Test Board";
  lines[107] = "3";
  return test::dosLines(lines);
}

// Four pairs of a menu and the list it is made from, as DOS paths. The tests fill them by
// position, so changing the order of the members would move paths to other menus without a compile
// error. An empty pair stands for a menu the conference does not have.
struct Menus {
  std::string doorsMenu, doorsList, bltMenu, bltList, scriptMenu, scriptList, dirMenu, dirList;
};

// Appends one conference as exactly 33 lines, so that conference n starts at line n * 33 + 1: 1,
// 34, 67 and 100 for the four below. The line numbers in the expected errors rest on that length
// and on the indices used here.
void appendConference(std::vector<std::string>& lines, const std::string& name, const Menus& m) {
  std::vector<std::string> record(33, "0");
  record[0] = name;
  record[19] = "-1";
  // Menu and list stand side by side, at 20 and 21 for doors, 23 and 24 for bulletins, 26 and 27
  // for scripts, 29 and 30 for directories. An error about a list thus names the line after its
  // menu's.
  record[20] = m.doorsMenu;
  record[21] = m.doorsList;
  record[23] = m.bltMenu;
  record[24] = m.bltList;
  record[25] = "";
  record[26] = m.scriptMenu;
  record[27] = m.scriptList;
  record[28] = "";
  record[29] = m.dirMenu;
  record[30] = m.dirList;
  record[31] = "";
  record[32] = "C:\\PCB\\MAIN\\DLPATH.LST";
  lines.insert(lines.end(), record.begin(), record.end());
}

// A board over two drives, C: and D:, its folders in mixed case as a Linux
// copy of a DOS disk may have them.
class HandMadeBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    // Links in the temporary folder's own path are resolved first, so that a path the planner has
    // resolved still contains root and planLines can shorten it.
    root = fs::canonical(dir.path()).string();
    // The DOS paths say GEN and MAIN where the folders are Gen and Main, so on a case-sensitive
    // file system they are found only by a search in any case. D:\NOWHERE is left out on purpose,
    // for the error of conference 3.
    for (const char* folder : {"c/PCB/HELP", "c/PCB/Gen", "c/PCB/Main", "c/PCB/Games", "d/Files", "d/Conf2", "state"})
      fs::create_directories(root + "/" + folder);
    write("c/PCB/PCBOARD.DAT", pcboardDatText());
    // English has no extension and French has FRE, which is why the expected plan names each
    // display file twice, as in DOORSR and DOORSR.FRE.
    write("c/PCB/pcbml.dat", "English,,001,437,Y,N\r\nFrench,FRE,033,850,O,N\r\n");
    // Doors20.lst is the doors list for level 20 and becomes a level of the doors menu; blt50.lst
    // looks alike but must give only a warning. The plan shows paths alone, so one word of content
    // will do.
    for (const char* list : {"c/PCB/Main/DOORS.LST", "c/PCB/Main/Doors20.lst", "c/PCB/Main/BLT.LST",
                             "c/PCB/Main/blt50.lst", "d/Files/DIR.LST"})
      write(list, "list\r\n");
    // Display files made by hand, and a PPE of the doors menu's name.
    for (const char* made : {"c/PCB/Gen/DOORSG", "c/PCB/Gen/doors.ppe", "c/PCB/Gen/blt", "c/PCB/Gen/cnfng"})
      write(made, "by hand\r\n");

    std::vector<std::string> cnames;
    // GEN\BLT has no drive and is looked up under C:\PCB, the folder planLines hands to the
    // planner. The empty script pair must leave no trace in the plan.
    appendConference(cnames, "Main Board",
                     {"C:\\PCB\\GEN\\DOORS", "C:\\PCB\\MAIN\\DOORS.LST", "GEN\\BLT", "MAIN\\BLT.LST", "", "",
                      "d:\\files\\dir", "D:\\FILES\\DIR.LST"});
    // The same doors menu of the same list, in other case; a list that is not there.
    appendConference(cnames, "Games",
                     {"c:\\pcb\\gen\\doors", "c:\\pcb\\main\\doors.lst", "C:\\PCB\\GAMES\\BLT",
                      "C:\\PCB\\GAMES\\MISSING.LST", "", "", "", ""});
    // The shared doors list in a menu of its own; a folder for a list; the
    // doors menu of conference 0 named for another list.
    appendConference(cnames, "Files",
                     {"D:\\CONF2\\DOORS", "C:\\PCB\\MAIN\\DOORS.LST", "", "", "D:\\CONF2\\SCRIPT", "C:\\PCB",
                      "C:\\PCB\\GEN\\DOORS", "D:\\FILES\\DIR.LST"});
    // A drive no map has, PCBOARD.DAT for a list, a menu folder that is not there.
    appendConference(
        cnames, "Sysop",
        {"E:\\DOORS", "E:\\DOORS.LST", "BLTSYS", "PCBOARD.DAT", "", "", "D:\\NOWHERE\\DIR", "D:\\FILES\\DIR.LST"});
    write("c/PCB/Cnames", test::dosLines(cnames));

    // E: stays unmapped, so that the paths of conference 3 on that drive lead to no folder.
    map.add("C:=" + root + "/c");
    map.add("D:=" + root + "/d");
  }

  // The folder must exist already, since a stream that cannot open its file drops the bytes
  // without a word. Binary mode keeps CR LF as given, and the temporary stream closes the file
  // before the next statement reads it.
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(root + "/" + name, std::ios::binary) << bytes;
  }

  // The plan as text, the board's folder written <b>.
  std::vector<std::string> planLines() const {
    const PcboardDat dat = readPcboardDatFile(root + "/c/PCB/PCBOARD.DAT");
    FileByteSource langSource(root + "/c/PCB/pcbml.dat");
    // A single planner serves the join menu and all conferences, because it remembers the lists
    // and menu files already planned. The order of the calls therefore decides what reads as new,
    // as shared, or as made by an earlier conference.
    BoardPlanner planner(map, readBoardLanguages(langSource),
                         {root + "/c/PCB/PCBOARD.DAT", "C:\\PCB", root + "/state", true});
    std::vector<std::string> out;
    const JoinMenuPlan join = planner.planJoinMenu(dat);
    out.emplace_back("join menu");
    describe(join.menu, join.errors, out);
    FileByteSource cnames(root + "/c/PCB/Cnames");
    forEachConferencePlan(cnames, dat, planner, [&](const ConferencePlan& plan) {
      out.push_back("conference " + std::to_string(plan.number) + " " + plan.name + " from line " +
                    std::to_string(plan.firstLine));
      for (const PlannedMenu& menu : plan.menus) describe(menu, {}, out);
      for (const BoardProblem& error : plan.errors) out.push_back(" error " + boardProblemText(error));
    });
    // A converted file's path holds the root twice: with root /tmp/x,
    // /tmp/x/state/lists/tmp/x/c/PCB/Cnames becomes <b>/state/lists<b>/c/PCB/Cnames. The search
    // can start over each time because <b> contains no root, so the loop ends.
    for (std::string& line : out)
      for (std::size_t at; (at = line.find(root)) != std::string::npos;) line.replace(at, root.size(), "<b>");
    return out;
  }

  // Writes one menu with its levels, files and warnings as indented lines. Errors are passed in
  // for the join menu only; a conference keeps its errors for the whole plan, so planLines passes
  // none and adds them after the last menu.
  static void describe(const PlannedMenu& menu, const std::vector<BoardProblem>& errors,
                       std::vector<std::string>& out) {
    // An empty path means that no list was found, and problem then holds the reason.
    const auto list = [](const PlannedList& l) {
      if (l.path.empty()) return "no list: " + l.problem;
      return l.path + " -> " + l.converted + (l.firstUse ? " (new)" : " (shared)");
    };
    out.push_back(" menu " + menu.menu + " of " + list(menu.list));
    for (const LevelList& level : menu.levels)
      out.push_back("  level " + std::to_string(level.level) + " " + list(level.list));
    // A menu with the same files and the same list as an earlier one refers to that conference and
    // is expected to name no files of its own.
    if (menu.sameAs) out.push_back("  made by conference " + std::to_string(*menu.sameAs));
    std::string files = "  files";
    for (const PlannedFile& file : menu.files) files += " " + fs::path(file.path).filename().string();
    // Only the first file's folder is printed, so a file planned for another folder would not show
    // here. The check for an empty list must come before front().
    if (!menu.files.empty()) out.push_back(files + " in " + fs::path(menu.files.front().path).parent_path().string());
    for (const std::string& warning : menu.warnings) out.push_back("  warning " + warning);
    for (const BoardProblem& error : errors) out.push_back(" error " + boardProblemText(error));
  }

  // GoogleTest builds the fixture anew for each test, so a drive or link that one test adds is not
  // seen by the next.
  test::TempDir dir;
  std::string root;
  DosPathMap map;
};

TEST_F(HandMadeBoard, PlansEveryMenuOfEveryConference) {
  // The list's full Linux path is repeated under state/lists, so every DOS spelling of one list
  // leads to the same converted file.
  const std::string doorsConverted = "<b>/state/lists<b>/c/PCB/Main/DOORS.LST/Ripdoors";
  const std::string doors20Converted = "<b>/state/lists<b>/c/PCB/Main/Doors20.lst/Ripdoors";
  const std::string dirConverted = "<b>/state/lists<b>/d/Files/DIR.LST/RipDirs";
  const std::string missing =
      "C:\\PCB\\GAMES\\MISSING.LST leads nowhere: <b>/c/PCB/Games holds no MISSING.LST (in any case)";
  const std::string folder = "C:\\PCB (<b>/c/PCB) is a folder, not a list";
  const std::string outside = "E:\\DOORS.LST is in no mapped folder (mapped: C:, D:): map its folder with DOS=LINUX";
  const std::string board = "PCBOARD.DAT (<b>/c/PCB/PCBOARD.DAT) is the board's PCBOARD.DAT, not a list";
  // An error's line is the conference's first line plus the index in its record: the missing
  // bulletin list of conference 1 is at 34 + 24 = 58, the clashing directory menu of conference 2
  // at 67 + 29 = 96. File names follow the case of a display file already there, so blt gives bltr
  // and bltg.
  const std::vector<std::string> expected = {
      "join menu",
      " menu C:\\PCB\\GEN\\CNFN of <b>/c/PCB/Cnames -> <b>/state/lists<b>/c/PCB/Cnames/Ripconfs (new)",
      "  files cnfnr cnfng cnfn cnfnr.fre cnfng.fre cnfn.fre in <b>/c/PCB/Gen",
      "conference 0 Main Board from line 1",
      " menu C:\\PCB\\GEN\\DOORS of <b>/c/PCB/Main/DOORS.LST -> " + doorsConverted + " (new)",
      "  level 20 <b>/c/PCB/Main/Doors20.lst -> " + doors20Converted + " (new)",
      "  files DOORSR DOORSG DOORS DOORSR.FRE DOORSG.FRE DOORS.FRE DOORS20R DOORS20G DOORS20 DOORS20R.FRE "
      "DOORS20G.FRE DOORS20.FRE in <b>/c/PCB/Gen",
      "  warning doors.ppe exists beside the doors menu DOORS: Icy Board runs it instead of the menu",
      " menu GEN\\BLT of <b>/c/PCB/Main/BLT.LST -> <b>/state/lists<b>/c/PCB/Main/BLT.LST/RipBlt (new)",
      "  files bltr bltg blt bltr.fre bltg.fre blt.fre in <b>/c/PCB/Gen",
      "  warning blt50.lst exists, but the bulletin menu cannot be level-specific: level 50 callers see the menu "
      "of BLT.LST",
      " menu d:\\files\\dir of <b>/d/Files/DIR.LST -> " + dirConverted + " (new)",
      "  files DIRR DIRG DIR DIRR.FRE DIRG.FRE DIR.FRE in <b>/d/Files",
      "conference 1 Games from line 34",
      " menu c:\\pcb\\gen\\doors of <b>/c/PCB/Main/DOORS.LST -> " + doorsConverted + " (shared)",
      "  level 20 <b>/c/PCB/Main/Doors20.lst -> " + doors20Converted + " (shared)",
      "  made by conference 0",
      " menu C:\\PCB\\GAMES\\BLT of no list: " + missing,
      " error CNAMES line 58 (conference 1): the bulletin menu C:\\PCB\\GAMES\\BLT: its list " + missing,
      "conference 2 Files from line 67",
      " menu D:\\CONF2\\DOORS of <b>/c/PCB/Main/DOORS.LST -> " + doorsConverted + " (shared)",
      "  level 20 <b>/c/PCB/Main/Doors20.lst -> " + doors20Converted + " (shared)",
      "  files DOORSR DOORSG DOORS DOORSR.FRE DOORSG.FRE DOORS.FRE DOORS20R DOORS20G DOORS20 DOORS20R.FRE "
      "DOORS20G.FRE DOORS20.FRE in <b>/d/Conf2",
      " menu D:\\CONF2\\SCRIPT of no list: " + folder,
      " menu C:\\PCB\\GEN\\DOORS of <b>/d/Files/DIR.LST -> " + dirConverted + " (shared)",
      " error CNAMES line 94 (conference 2): the script menu D:\\CONF2\\SCRIPT: its list " + folder,
      " error CNAMES line 96 (conference 2): the directory menu C:\\PCB\\GEN\\DOORS: its files are those of a "
      "menu of conference 0 (CNAMES line 21), made from another list",
      "conference 3 Sysop from line 100",
      " menu E:\\DOORS of no list: " + outside,
      " menu BLTSYS of no list: " + board,
      " menu D:\\NOWHERE\\DIR of <b>/d/Files/DIR.LST -> " + dirConverted + " (shared)",
      " error CNAMES line 121 (conference 3): the doors menu E:\\DOORS: its list " + outside,
      " error CNAMES line 124 (conference 3): the bulletin menu BLTSYS: its list " + board,
      " error CNAMES line 129 (conference 3): the directory menu D:\\NOWHERE\\DIR: D:\\NOWHERE\\DIR leads nowhere: "
      "<b>/d holds no folder NOWHERE (in any case)",
  };
  const std::vector<std::string> got = planLines();
  // Runs to the longer of the two, so that a missing or surplus line is reported against "(none)"
  // instead of being read past the end. One inserted line makes the lines after it differ too; the
  // first failure is the one to look at.
  for (std::size_t i = 0; i < std::max(got.size(), expected.size()); ++i)
    EXPECT_EQ(i < got.size() ? got[i] : "(none)", i < expected.size() ? expected[i] : "(none)") << "line " << i;
}

// With the last option false, the ANSI and plain files drop out and only the names ending in R
// remain. The empty set of languages still leaves the files without an extension.
TEST_F(HandMadeBoard, ListsAskedForOnlyRipMenus) {
  const PcboardDat dat = readPcboardDatFile(root + "/c/PCB/PCBOARD.DAT");
  BoardPlanner planner(map, {}, {root + "/c/PCB/PCBOARD.DAT", "C:\\PCB", root + "/state", false});
  BoardConference main;
  main.name = "Main Board";
  main.doors = {"C:\\PCB\\GEN\\DOORS", "C:\\PCB\\MAIN\\DOORS.LST"};
  const ConferencePlan plan = planner.plan(main);
  ASSERT_EQ(plan.menus.size(), 1U);
  std::vector<std::string> names;
  for (const PlannedFile& file : plan.menus[0].files)
    names.push_back(fs::path(file.path).filename().string() + " level " + std::to_string(file.level));
  EXPECT_EQ(names, (std::vector<std::string>{"DOORSR level 0", "DOORS20R level 20"}));
  // An unused conference plans nothing, whatever its lines hold.
  BoardConference unused = main;
  // The doors menu is kept and only the name is emptied, which shows that the name alone decides
  // whether a conference is used.
  unused.number = 1;
  unused.name.clear();
  EXPECT_TRUE(planner.plan(unused).menus.empty());
}

// F:\DOORS and C:\PCB\GEN\DOORS are spelled differently but would write the same files through the
// link. As their lists differ, the second menu must be refused, not shared.
TEST_F(HandMadeBoard, OneFolderThroughTwoDrivesIsOneFolder) {
  fs::create_directory_symlink(root + "/c/PCB/Gen", root + "/gen-link");
  map.add("F:=" + root + "/gen-link");
  BoardPlanner planner(map, {}, {root + "/c/PCB/PCBOARD.DAT", "C:\\PCB", root + "/state", false});
  BoardConference first;
  first.name = "Main Board";
  first.doors = {"C:\\PCB\\GEN\\DOORS", "C:\\PCB\\MAIN\\DOORS.LST"};
  BoardConference second;
  second.number = 1;
  second.name = "Linked";
  second.bulletins = {"F:\\DOORS", "C:\\PCB\\MAIN\\BLT.LST"};
  // This call also records the first menu's files in the planner; without it the second conference
  // would have nothing to clash with.
  EXPECT_TRUE(planner.plan(first).errors.empty());
  const ConferencePlan plan = planner.plan(second);
  ASSERT_EQ(plan.errors.size(), 1U);
  EXPECT_EQ(boardProblemText(plan.errors[0]),
            "CNAMES line 57 (conference 1): the bulletin menu F:\\DOORS: its files are those of a menu of "
            "conference 0 (CNAMES line 21), made from another list");
}

}  // namespace
}  // namespace talvor
