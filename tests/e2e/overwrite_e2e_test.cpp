// The real program never replaces a file the operator cares about without a
// question that names it: Save offers the converted file the list came from,
// a file changed on disk since it was loaded is asked about, the editor saves
// PCBoard's lists byte for byte, and Refresh offers the list and level the
// list was read with.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "e2e_support.h"

namespace talvor::e2e {
namespace {

const std::string kRipdoors =
    " 1\r\n"
    "BLACKJCK Card Games             1\r\n"
    "LORD                            3\r\n";
const std::string kRipdoors2 =
    " 1\r\n"
    "TRADEWAR                        2\r\n";

ino_t inodeOf(const std::string& path) {
  struct stat st = {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class OverwriteE2E : public TalvorTest {
 protected:
  // Loads a converted file from the file list (downs = its place there).
  void loadConverted(int downs, const std::string& name, const std::string& shownEntry) {
    load(downs, name, "");
    ASSERT_TRUE(term->waitGone("Open File")) << screen();
    expectScreen(shownEntry);
  }
  // File > Text Editor with the file's full name typed in the name box.
  void openInEditor(const std::string& name) {
    term->keys({"M-f"});
    expectScreen("Text Editor");
    term->keys({"t"});
    expectScreen("Open File");
    term->repeat("BSpace", 80);
    term->type(dir.file(name));
    term->keys({"Enter"});
  }
  void save() {
    term->keys({"M-s"});
    expectScreen("Enter filename to Save Converted file to");
    term->keys({"Enter"});
  }
};

TEST_F(OverwriteE2E, TwoEntersOnSaveReplaceOnlyTheFileTheListCameFrom) {
  dir.write("Ripdoors", kRipdoors);
  dir.write("Ripdoors2", kRipdoors2);
  start(true);
  // BLT.LST CNAMES DIR.LST DOORS.LST Ripdoors Ripdoors2
  loadConverted(6, "Ripdoors2", "TRADEWAR");
  describe(0, "Trade Wars", "TRADEWAR Trade Wars");
  save();
  expectScreen("Ripdoors2 Saved");
  EXPECT_EQ(fileSoon("Ripdoors2", " 1\r\nTRADEWAR Trade Wars             2\r\n"),
            " 1\r\nTRADEWAR Trade Wars             2\r\n");
  EXPECT_EQ(dir.read("Ripdoors"), kRipdoors);
}

TEST_F(OverwriteE2E, AConvertedFileChangedOnDiskIsKeptUnlessTheOperatorSaysYes) {
  dir.write("Ripdoors", kRipdoors);
  start(true);
  loadConverted(5, "Ripdoors", "BLACKJCK");
  describe(1, "Legend", "LORD     Legend");
  const std::string cron = kRipdoors + "ZORK                            9\r\n";
  dir.write("Ripdoors", cron);  // a cron run added a door meanwhile
  save();
  expectScreen("changed on disk since it was loaded");
  term->keys({"Enter"});  // No is the default
  ASSERT_TRUE(term->waitGone("changed on disk")) << screen();
  EXPECT_EQ(dir.read("Ripdoors"), cron);
}

TEST_F(OverwriteE2E, TheEditorSavesPcboardListsByteForByte) {
  start(true);
  const std::string dirList = dir.read("DIR.LST");
  const ino_t inode = inodeOf(dir.file("DIR.LST"));
  openInEditor("DIR.LST");
  // Its records hold control bytes: opened on Yes.
  expectScreen("saving it as text can damage it. Open anyway?");
  term->keys({"M-y"});
  expectScreen("TALVOR File Editor");
  term->keys({"M-s"});
  ASSERT_TRUE(term->waitGone("TALVOR File Editor")) << screen();
  EXPECT_EQ(dir.read("DIR.LST"), dirList);  // no line end added, nothing written
  EXPECT_EQ(inodeOf(dir.file("DIR.LST")), inode);

  // BLT.LST holds NULs: No keeps the file window.
  openInEditor("BLT.LST");
  expectScreen("BLT.LST holds binary data;");
  expectScreen("saving it as text can damage it. Open anyway?");
  term->keys({"Enter"});  // No
  ASSERT_TRUE(term->waitGone("holds binary data")) << screen();
  expectScreen("Open File");
  EXPECT_EQ(screen().find("TALVOR File Editor"), std::string::npos) << screen();
}

TEST_F(OverwriteE2E, RefreshOffersTheListAndTheLevelItWasReadWith) {
  start(true);
  load(4, "DOORS.LST", "M-d");
  expectScreen("Enter the Maximum Security Level for this menu");
  term->repeat("BSpace", 4);
  term->type("255");
  term->keys({"Enter"});
  expectScreen("SYSOPDOR");
  term->keys({"M-f"});
  expectScreen("Refresh from PCBoard List");
  term->keys({"r"});
  expectScreen("(\u2022) Doors.Lst (Doors File)");
  expectScreen("/DOORS.LST");
  term->keys({"Enter"});
  expectScreen("Enter the Maximum Security Level for this menu");
  expectScreen("255");
  term->keys({"Enter"});
  expectScreen("5 kept, 0 added, 0 dropped");
}

}  // namespace
}  // namespace talvor::e2e
