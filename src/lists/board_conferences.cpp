/*
 * Walks CNAMES record by record and hands each completed conference to the visitor. fieldOf maps a
 * line's place in the record to the text field it fills; the public flag is handled apart, and the
 * remaining lines are read only to keep the count. One BoardConference is refilled for every
 * record, so a visitor that needs it later must copy it.
 */
#include "lists/board_conferences.h"

#include "base/bounded_line_reader.h"
#include "base/file_errors.h"
#include "base/text_helpers.h"
#include "lists/readers.h"

namespace talvor {
namespace {

// The lines of a CNAMES record that are read (1-based).
enum CnamesLine : std::size_t {
  kName = 1,
  kPublic = 20,
  kDoorsMenu = 21,
  kDoorsList = 22,
  kBulletinMenu = 24,
  kBulletinList = 25,
  kScriptMenu = 27,
  kScriptList = 28,
  kDirectoryMenu = 30,
  kDirectoryList = 31,
};

// Where a line of the record goes; nullptr for lines not read.
std::string* fieldOf(BoardConference& c, std::size_t line) {
  switch (line) {
    case kName: return &c.name;
    case kDoorsMenu: return &c.doors.menu;
    case kDoorsList: return &c.doors.list;
    case kBulletinMenu: return &c.bulletins.menu;
    case kBulletinList: return &c.bulletins.list;
    case kScriptMenu: return &c.scripts.menu;
    case kScriptList: return &c.scripts.list;
    case kDirectoryMenu: return &c.directories.menu;
    case kDirectoryList: return &c.directories.list;
    default: return nullptr;
  }
}

[[noreturn]] void throwShort(unsigned conference, std::size_t lineInRecord, std::size_t fileLine, unsigned highest) {
  // A record missing from its first line means the file simply ended: numbers start at 0, so the
  // missing conference's number is also the count of whole ones. Two records with highest 2 give
  // "holds 2 conferences" and "needs 3".
  const std::string what = lineInRecord == 1
                               ? "CNAMES holds " + std::to_string(conference) + " conference" +
                                     (conference == 1 ? "" : "s") + ", and PCBOARD.DAT's highest conference " +
                                     std::to_string(highest) + " needs " + std::to_string(std::size_t{highest} + 1)
                               : "the record of conference " + std::to_string(conference) + " is cut at its line " +
                                     std::to_string(lineInRecord) + " of " + std::to_string(kCnamesLinesPerRecord);
  throw FileError(std::string(errtext::kInputPastEnd) + ": " + what, "line " + std::to_string(fileLine));
}

}  // namespace

void forEachBoardConference(ByteSource& cnames, unsigned highest, const BoardConferenceVisit& visit) {
  BoundedLineReader lines(cnames, kCnamesMaxLineBytes);
  BoardConference conference;  // one record's room, used again for the next
  std::string_view line;
  for (unsigned number = 0;; ++number) {
    conference.number = number;
    for (std::size_t k = 1; k <= kCnamesLinesPerRecord; ++k) {
      if (!lines.next(line)) throwShort(number, k, lines.lineNumber() + 1, highest);
      if (std::string* field = fieldOf(conference, k))
        *field = pcbTextField(line);
      else if (k == kPublic)
        conference.isPublic = numericValue(line) != 0;
    }
    visit(conference);
    // Tested after the visit, so conference 0 is read even when highest is 0, and number never has
    // to go past highest.
    if (number == highest) return;
  }
}

}  // namespace talvor
