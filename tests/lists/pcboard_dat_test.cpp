// PCBOARD.DAT: the lines that name the board's menus and lists, checked.
#include "lists/pcboard_dat.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/file_errors.h"
#include "board_files.h"
#include "support/piece_source.h"
#include "support/table.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

// "where: description" of the error reading bytes, or "read".
std::string errorOf(const std::string& bytes) {
  test::PieceSource in(bytes, {7});
  try {
    readPcboardDat(in);
    return "read";
  } catch (const FileError& e) {
    return e.where() + ": " + e.description();
  }
}

const std::map<std::size_t, std::string> kBoardLines = {
    {24, "C:\\PCB\\HELP\\"},
    {27, "C:\\PCB\\GEN\\PCBTEXT"},
    {31, " C:\\PCB\\CNAMES  "},
    {42, "C:\\PCB\\GEN\\CNFN"},
    {49, "C:\\PCB\\PCBML.DAT"},
    {94, "  The \x8A Board  "},
    {108, " 12 "},
};

TEST(PcboardDat, ReadsTheMenuLinesInAnyLineEndsAndPieces) {
  for (const std::string eol : {"\r\n", "\n", "\r"}) {
    for (const std::size_t piece : {1u, 13u, 4096u}) {
      const std::string bytes = test::pcboardDat(kBoardLines, 272, eol);
      test::PieceSource in(bytes, {piece});
      const PcboardDat dat = readPcboardDat(in);
      EXPECT_EQ(dat.version, kPcboardDatVersion15);
      EXPECT_EQ(dat.helpFolder, "C:\\PCB\\HELP\\");
      EXPECT_EQ(dat.pcbTextPath, "C:\\PCB\\GEN\\PCBTEXT");
      EXPECT_EQ(dat.cnamesPath, "C:\\PCB\\CNAMES");
      EXPECT_EQ(dat.joinMenu, "C:\\PCB\\GEN\\CNFN");
      EXPECT_EQ(dat.languagesPath, "C:\\PCB\\PCBML.DAT");
      EXPECT_EQ(dat.boardName, "  The \x8A Board");  // leading blanks are the sysop's
      EXPECT_EQ(dat.highestConference, 12u);
    }
  }
}

TEST(PcboardDat, ReadsNoFurtherThanLine108) {
  // Past line 108 anything may follow (later releases add lines): binary
  // bytes, or a line longer than any of PCBOARD.DAT, are never read.
  const std::string tail = std::string(1 << 20, '\0');
  EXPECT_EQ(errorOf(test::pcboardDat({}, 108) + tail), "read");
  EXPECT_EQ(errorOf(test::pcboardDat({{1, kPcboardDatVersion14}}, 108)), "read");
  // Nor is a Ctrl-Z after it, while one before it ends the text.
  EXPECT_EQ(errorOf(test::pcboardDat({}, 108) + "\x1A"), "read");
  EXPECT_EQ(errorOf(test::pcboardDat({{50, "x\x1A"}}, 108)),
            "line 51: Input past end of file: a PCBoard data file has at least 108 lines, this one has 50");
}

TEST(PcboardDat, RefusesWhatIsNoPcboardDatNamingTheLine) {
  const std::string longLine(kPcboardDatMaxLineBytes + 1, 'x');
  const test::Case<std::string, std::string> cases[] = {
      {"", "line 1: Input past end of file: a PCBoard data file has at least 108 lines, this one has 0"},
      {test::pcboardDat({}, 107),
       "line 108: Input past end of file: a PCBoard data file has at least 108 lines, this one has 107"},
      {test::pcboardDat({{1, "*** PCBoard Version 16.0 data file ***"}}),
       "line 1: Not a PCBoard data file: its version line is \"*** PCBoard Version 16.0 data file ***\", not \"*** "
       "PCBoard Version 14.5 & 15.0 data file ***\""},
      {test::pcboardDat({{1, "MZ\x90"}}),
       "line 1: Not a PCBoard data file: its version line is \"MZ\x90\", not \"*** "
       "PCBoard Version 14.5 & 15.0 data file ***\""},
      {test::pcboardDat({{1, std::string(70, 'v')}}),
       "line 1: Not a PCBoard data file: its version line is \"" + std::string(60, 'v') +
           "...\", not \"*** PCBoard Version 14.5 & 15.0 data file ***\""},
      // Binary: a NUL or another control byte, wherever it is read.
      {std::string("MZ\0\0\x01\x02", 6), "line 1: Binary data (byte \\x00) in a text file"},
      {test::pcboardDat({{60, "a\x1B[0m"}}), "line 60: Binary data (byte \\x1B) in a text file"},
      // Huge: a line without end is refused at the bound, not read whole.
      {test::pcboardDat({}, 2) + longLine + std::string(1 << 20, 'x'),
       "line 3: Line longer than 1024 bytes: not a PCBoard text file"},
      // The highest conference number.
      {test::pcboardDat({{108, "65535"}}),
       "line 108: The highest conference number is \"65535\", not a number from 0 to 65534"},
      {test::pcboardDat({{108, "-1"}}),
       "line 108: The highest conference number is \"-1\", not a number from 0 to 65534"},
      {test::pcboardDat({{108, ""}}), "line 108: The highest conference number is \"\", not a number from 0 to 65534"},
      {test::pcboardDat({{108, "12a"}}),
       "line 108: The highest conference number is \"12a\", not a number from 0 to 65534"},
      {test::pcboardDat({{108, "99999999999999999999"}}),
       "line 108: The highest conference number is \"99999999999999999999\", not a number from 0 to 65534"},
  };
  test::expectTable(cases, errorOf);
  EXPECT_EQ(errorOf(test::pcboardDat({{108, "65534"}})), "read");
  EXPECT_EQ(errorOf(test::pcboardDat({{1, std::string(kPcboardDatVersion15) + "  "}})), "read");
}

TEST(PcboardDat, MakesTabsBlanks) {
  // No control byte reaches a field: the board name goes onto menus.
  const std::string bytes = test::pcboardDat(
      {{1, std::string(kPcboardDatVersion15) + "\t"}, {94, "Big\tBoard\t"}, {31, "\tC:\\PCB\\CNAMES\t"}, {108, "\t3"}});
  test::PieceSource in(bytes, {});
  const PcboardDat dat = readPcboardDat(in);
  EXPECT_EQ(dat.boardName, "Big Board");
  EXPECT_EQ(dat.cnamesPath, "C:\\PCB\\CNAMES");
  EXPECT_EQ(dat.highestConference, 3u);
}

TEST(PcboardDat, OpensARegularFileAloneInAnyCase) {
  test::TempDir dir;
  dir.write("pcboard.dat", test::pcboardDat({{94, "Board"}}));
  EXPECT_EQ(readPcboardDatFile(dir.file("PCBOARD.DAT")).boardName, "Board");
  // A FIFO is refused unopened: opening one with no writer would wait forever.
  const std::string fifo = dir.file("FIFO.DAT");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& name : {fifo, dir.path(), std::string("/dev/zero"), std::string("-")})
    EXPECT_THROW(readPcboardDatFile(name), FileError) << name;
  EXPECT_THROW(readPcboardDatFile(dir.file("MISSING.DAT")), FileError);
}

}  // namespace
}  // namespace talvor
