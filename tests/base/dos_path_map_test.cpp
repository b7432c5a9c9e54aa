// DOS paths of the board's files led to the Linux folders they are mounted from.
#include "base/dos_path_map.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "support/table.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using Outcome = DosPathResult::Outcome;

// The error of adding value, or "added DOS=LINUX".
std::string addOf(const std::string& value) {
  DosPathMap map;
  try {
    map.add(value);
  } catch (const DosMapError& e) {
    return e.what();
  }
  return "added " + map.mappings().front().dosFolder + "=" + map.mappings().front().linuxFolder;
}

TEST(DosPathMap, ParsesMapValues) {
  const test::Case<std::string, std::string> cases[] = {
      {"C:\\PCB=/srv/pcb", "added C:\\PCB=/srv/pcb"},
      {"c:/pcb/gen/=/srv/pcb/gen//", "added C:\\pcb\\gen=/srv/pcb/gen"},
      {"D:=/srv/d", "added D:=/srv/d"},
      {"D:\\=/", "added D:=/"},
      {"C:\\PCB=/srv/a=b", "added C:\\PCB=/srv/a=b"},  // the first "=" splits
      {"C:\\PCB", "the map 'C:\\PCB' has no '=': give DOS=LINUX, as in 'C:\\PCB=/srv/pcb'"},
      {"=/srv/pcb", "the map '=/srv/pcb' has no DOS folder before '='"},
      {"C:\\PCB=", "the map 'C:\\PCB=' has no Linux folder after '='"},
      {"C:\\PCB=srv/pcb", "the map 'C:\\PCB=srv/pcb': the Linux folder 'srv/pcb' is relative; give it from / on"},
      {"C:\\PCB=./pcb", "the map 'C:\\PCB=./pcb': the Linux folder './pcb' is relative; give it from / on"},
      {"\\PCB=/srv/pcb", "the map '\\PCB=/srv/pcb': the DOS folder starts with its drive and a '\\', as in C:\\PCB"},
      {"C:PCB=/srv/pcb", "the map 'C:PCB=/srv/pcb': the DOS folder starts with its drive and a '\\', as in C:\\PCB"},
      {"C:\\PCB\\..=/srv", "the map 'C:\\PCB\\..=/srv': the DOS folder holds '..'"},
  };
  test::expectTable(cases, addOf);
  DosPathMap twice;
  twice.add("C:\\PCB=/a");
  EXPECT_THROW(twice.add("c:\\pcb\\=/b"), DosMapError);
}

// A DOS tree on disk: /dos mounted as C:, PCBoard in C:\PCB.
class DosTree : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    for (const char* folder : {"c/pcb/gen", "c/pcb/main", "c/Other", "d/files", "pcbonly/help"})
      fs::create_directories(dir.file(folder));
    for (const char* file : {"c/pcb/gen/blt1", "c/pcb/main/DOORS.LST", "c/Other/x", "d/files/DIR.LST",
                             "c/pcb/main/Twice", "c/pcb/main/twice"})
      dir.write(file, "x");
  }
  // "FOUND linux path", or the outcome, the folder reached and the missing name.
  std::string resolved(const DosPathMap& map, const std::string& dosPath) const {
    const DosPathResult r = map.resolve(dosPath, "C:\\PCB");
    const std::string root = dir.path();
    auto shown = [&](std::string path) { return path.rfind(root, 0) == 0 ? "~" + path.substr(root.size()) : path; };
    switch (r.outcome) {
      case Outcome::Found: return "FOUND " + shown(r.linuxPath) + " (" + r.dosPath + ")";
      case Outcome::Missing: return "MISSING " + r.missing + " in " + shown(r.reached);
      case Outcome::Ambiguous: return "AMBIGUOUS " + r.missing + " in " + shown(r.reached);
      case Outcome::OutsideMaps: return "OUTSIDE " + r.dosPath;
      case Outcome::ClimbsOut: return "CLIMBS " + r.dosPath;
    }
    return "?";
  }
  test::TempDir dir;
};

TEST_F(DosTree, LeadsThroughTheLongestPrefixInAnyCase) {
  DosPathMap map;
  map.add("C:\\=" + dir.file("c"));
  map.add("c:\\PCB\\MAIN=" + dir.file("c/pcb/main"));
  map.add("D:=" + dir.file("d"));
  const test::Case<std::string, std::string> cases[] = {
      {"C:\\PCB\\GEN\\BLT1", "FOUND ~/c/pcb/gen/blt1 (C:\\PCB\\GEN\\BLT1)"},
      {"c:/pcb/gen/BLT1", "FOUND ~/c/pcb/gen/blt1 (C:\\pcb\\gen\\BLT1)"},
      {"..\\PCB\\GEN\\BLT1", "FOUND ~/c/pcb/gen/blt1 (C:\\PCB\\GEN\\BLT1)"},  // from PCBoard's folder
      {"GEN\\.\\BLT1", "FOUND ~/c/pcb/gen/blt1 (C:\\PCB\\GEN\\BLT1)"},
      {"\\OTHER\\X", "FOUND ~/c/Other/x (C:\\OTHER\\X)"},  // PCBoard's drive
      {"C:\\PCB\\MAIN\\doors.lst", "FOUND ~/c/pcb/main/DOORS.LST (C:\\PCB\\MAIN\\doors.lst)"},
      {"D:\\FILES\\DIR.LST", "FOUND ~/d/files/DIR.LST (D:\\FILES\\DIR.LST)"},
      {"D:FILES\\DIR.LST", "FOUND ~/d/files/DIR.LST (D:\\FILES\\DIR.LST)"},  // another drive: from its root
      {"C:\\", "FOUND ~/c (C:\\)"},
      // Leading nowhere: the name missing and the last folder found.
      {"C:\\PCB\\GEN\\BLT2", "MISSING BLT2 in ~/c/pcb/gen"},
      {"C:\\PCB\\NOPE\\BLT1", "MISSING NOPE in ~/c/pcb"},
      {"C:\\PCB\\GEN\\BLT1\\X", "MISSING BLT1 in ~/c/pcb/gen"},  // a file is no folder
      {"C:\\PCB\\MAIN\\TWICE", "AMBIGUOUS TWICE in ~/c/pcb/main"},
      {"E:\\X", "OUTSIDE E:\\X"},
      {"..\\..\\..\\X", "CLIMBS ..\\..\\..\\X"},
  };
  test::expectTable(cases, [&](const std::string& p) { return resolved(map, p); });
  EXPECT_NE(map.resolve("C:\\PCB\\GEN\\BLT2", "C:\\PCB").message.find("holds no BLT2"), std::string::npos);
  EXPECT_NE(map.resolve("GEN\\BLT1\\X", "C:\\PCB").message.find("holds no folder BLT1"), std::string::npos);
  // Only a missing last name leaves its folder found (for a file to write).
  EXPECT_TRUE(map.resolve("GEN\\BLT2", "C:\\PCB").lastNameMissing);
  EXPECT_FALSE(map.resolve("GEN\\BLT1\\X", "C:\\PCB").lastNameMissing);
  EXPECT_FALSE(map.resolve("NOPE\\BLT1", "C:\\PCB").lastNameMissing);
}

TEST_F(DosTree, RefusesDotDotOutOfEveryMappedFolder) {
  DosPathMap map;
  map.add("C:\\PCB=" + dir.file("c/pcb"));
  const test::Case<std::string, std::string> cases[] = {
      {"..\\OTHER\\X", "OUTSIDE C:\\OTHER\\X"},  // the folder beside PCBoard's is not mapped
      {"GEN\\..\\..\\OTHER\\X", "OUTSIDE C:\\OTHER\\X"},
      {"C:\\PCB\\GEN\\..\\..\\..\\..", "CLIMBS C:\\PCB\\GEN\\..\\..\\..\\.."},
      {"GEN\\..\\GEN\\BLT1", "FOUND ~/c/pcb/gen/blt1 (C:\\PCB\\GEN\\BLT1)"},  // in and out again is fine
  };
  test::expectTable(cases, [&](const std::string& p) { return resolved(map, p); });
  const DosPathResult outside = map.resolve("..\\OTHER\\X", "C:\\PCB");
  EXPECT_EQ(outside.message, "C:\\OTHER\\X is in no mapped folder (mapped: C:\\PCB): map its folder with DOS=LINUX");
  // A mapped folder that is not there leads nowhere.
  DosPathMap gone;
  gone.add("C:\\PCB=" + dir.file("nothing"));
  EXPECT_EQ(gone.resolve("GEN", "C:\\PCB").outcome, Outcome::Missing);
}

TEST_F(DosTree, GuessesFromTheHelpFolder) {
  // PCBOARD.DAT's folder holds the help folder (in any case): it is the
  // help folder's DOS parent.
  const auto guessed = guessDosPathMap(dir.file("c/pcb/"), "C:\\PCB\\GEN\\");
  ASSERT_TRUE(guessed.has_value());
  ASSERT_EQ(guessed->mappings().size(), 1u);
  EXPECT_EQ(guessed->mappings()[0].dosFolder, "C:\\PCB");
  EXPECT_EQ(guessed->mappings()[0].linuxFolder, dir.file("c/pcb"));
  EXPECT_EQ(resolved(*guessed, "..\\PCB\\MAIN\\DOORS.LST"), "FOUND ~/c/pcb/main/DOORS.LST (C:\\PCB\\MAIN\\DOORS.LST)");
  EXPECT_EQ(guessDosPathMap(dir.file("pcbonly"), "d:\\HELP")->mappings()[0].dosFolder, "D:");
  // No guess fits: a relative or driveless help folder, a drive's root, or
  // no folder of that name beside PCBOARD.DAT.
  for (const char* help : {"HELP\\", "\\PCB\\HELP", "C:\\", "", "C:\\PCB\\..\\HELP"})
    EXPECT_FALSE(guessDosPathMap(dir.file("pcbonly"), help).has_value()) << help;
  EXPECT_FALSE(guessDosPathMap(dir.file("c/pcb"), "C:\\PCB\\HELP").has_value());
}

TEST_F(DosTree, NamesTheDosFolderOfALinuxFolder) {
  DosPathMap map;
  map.add("C:\\=" + dir.file("c"));
  map.add("C:\\PCB=" + dir.file("c/pcb"));
  EXPECT_EQ(map.dosFolderOf(dir.file("c/pcb/gen/")), "C:\\PCB\\gen");
  EXPECT_EQ(map.dosFolderOf(dir.file("c")), "C:\\");
  EXPECT_EQ(map.dosFolderOf(dir.file("c/Other")), "C:\\Other");
  EXPECT_FALSE(map.dosFolderOf(dir.file("cc")).has_value());  // a prefix of the name is no folder of it
  EXPECT_FALSE(map.dosFolderOf("/").has_value());
}

}  // namespace
}  // namespace talvor
