// The conferences of CNAMES with their menus and lists, one at a time.
#include "lists/board_conferences.h"

#include <gtest/gtest.h>

#include "base/file_errors.h"
#include "board_files.h"
#include "support/piece_source.h"
#include "support/table.h"

namespace talvor {
namespace {

// Each conference visited as "number name public doors-menu doors-list ..."
// lines, then the error as "where: description" when there is one.
std::string visitsOf(const std::string& cnames, unsigned highest, std::size_t piece = 5) {
  test::PieceSource in(cnames, {piece});
  std::string out;
  try {
    forEachBoardConference(in, highest, [&](const BoardConference& c) {
      out += std::to_string(c.number) + " " + c.name + (c.isPublic ? " public" : " private");
      for (const ConferenceMenu* m : {&c.doors, &c.bulletins, &c.scripts, &c.directories})
        out += " " + m->menu + "=" + m->list;
      out += "\n";
    });
  } catch (const FileError& e) {
    out += e.where() + ": " + e.description();
  }
  return out;
}

// The first n CR LF lines of text.
std::string firstLines(const std::string& text, std::size_t n) {
  std::size_t end = 0;
  for (std::size_t i = 0; i < n; ++i) end = text.find("\r\n", end) + 2;
  return text.substr(0, end);
}

TEST(BoardConferences, GivesEachConferenceUpToTheHighestWithItsMenusAndLists) {
  const std::string cnames = test::boardConferenceRecord("MAIN") + test::boardConferenceRecord("", false) +
                             test::boardConferenceRecord("SYSOP", false) + test::boardConferenceRecord("MORE");
  const std::string firstThree =
      "0 MAIN public MAIND=C:\\PCB\\MAIN\\DOORS.LST MAINB=MAIN\\BLT.LST MAINS=..\\MAIN\\SCRIPT.LST "
      "MAINF=D:\\MAIN\\DIR.LST\n"
      "1  private D=C:\\PCB\\\\DOORS.LST B=\\BLT.LST S=..\\\\SCRIPT.LST F=D:\\\\DIR.LST\n"  // unused: keeps its place
      "2 SYSOP private SYSOPD=C:\\PCB\\SYSOP\\DOORS.LST SYSOPB=SYSOP\\BLT.LST SYSOPS=..\\SYSOP\\SCRIPT.LST "
      "SYSOPF=D:\\SYSOP\\DIR.LST\n";
  for (const std::size_t piece : {1u, 7u, 100000u}) {
    EXPECT_EQ(visitsOf(cnames, 2, piece), firstThree);
    // The records past the highest are not read, whatever they hold.
    EXPECT_EQ(visitsOf(cnames.substr(0, cnames.size() - 10), 2, piece), firstThree);
    EXPECT_EQ(visitsOf(cnames + std::string(5000, '\0'), 2, piece), firstThree);
  }
  EXPECT_EQ(visitsOf(cnames, 0).substr(0, 7), "0 MAIN ");
}

TEST(BoardConferences, TrimsFieldsAsTheListReadersDo) {
  // Blanks after a name, a control byte in a menu name, any non-zero public
  // flag; LF-only and CR-only records.
  std::string record = test::boardConferenceRecord("X", true, "\n");
  record.replace(0, 1, "Main Board   ");
  record.replace(record.find("XD\n"), 2, "X\tD");
  record.replace(record.find("-1\n"), 2, "1");
  const std::string visits = visitsOf(record + test::boardConferenceRecord("Y", false, "\r"), 1);
  EXPECT_EQ(visits.substr(0, visits.find('\n') + 1),
            "0 Main Board public X D=C:\\PCB\\X\\DOORS.LST XB=X\\BLT.LST XS=..\\X\\SCRIPT.LST XF=D:\\X\\DIR.LST\n");
  EXPECT_EQ(visits.substr(visits.find('\n') + 1, 10), "1 Y privat");
}

TEST(BoardConferences, TooFewRecordsOrOneCutShortNamesTheFirstMissingLine) {
  const std::string two = test::boardConferenceRecord("A") + test::boardConferenceRecord("B");
  const std::string cutInB = firstLines(two, 63);  // 30 lines of B
  const test::Case<std::tuple<std::string, unsigned>, std::string> cases[] = {
      {{"", 0},
       "line 1: Input past end of file: CNAMES holds 0 conferences, and PCBOARD.DAT's highest "
       "conference 0 needs 1"},
      {{two, 2},
       "line 67: Input past end of file: CNAMES holds 2 conferences, and PCBOARD.DAT's highest "
       "conference 2 needs 3"},
      {{firstLines(two, 33), 2},
       "line 34: Input past end of file: CNAMES holds 1 conference, and "
       "PCBOARD.DAT's highest conference 2 needs 3"},
      {{cutInB, 1}, "line 64: Input past end of file: the record of conference 1 is cut at its line 31 of 33"},
      {{"A\r\n\x1A" + two, 0},
       "line 2: Input past end of file: the record of conference 0 is cut at its line 2 "
       "of 33"},
      {{test::boardConferenceRecord("A") + std::string(2000, 'n'), 1},
       "line 34: Line longer than 1024 bytes: not a PCBoard text file"},
  };
  test::expectTable(cases, [](const std::string& bytes, unsigned highest) {
    const std::string visits = visitsOf(bytes, highest);
    // What was whole was visited first; only the error is compared.
    return visits.substr(visits.rfind('\n') + 1);
  });
}

TEST(BoardConferences, VisitsEveryConferenceOfTheLargestBoard) {
  // 65,535 conferences (about 2.2 million lines), numbered in order, the
  // unused ones keeping their places; the source hands them out in pieces.
  std::string cnames;
  for (int i = 0; i < 65535; ++i) cnames += test::boardConferenceRecord(i % 2 ? "" : "C");
  test::PieceSource in(cnames, {4096});
  unsigned next = 0;
  forEachBoardConference(in, 65534, [&](const BoardConference& c) {
    ASSERT_EQ(c.number, next++);
    ASSERT_EQ(c.name, c.number % 2 ? "" : "C");
  });
  EXPECT_EQ(next, 65535u);
}

}  // namespace
}  // namespace talvor
