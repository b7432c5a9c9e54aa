#include "lists/pcboard_dat.h"

#include <array>

#include "base/bounded_line_reader.h"
#include "base/file_errors.h"
#include "base/input_file.h"
#include "lists/board_text.h"

namespace talvor {
namespace {

enum class Field { None, HelpFolder, PcbText, Cnames, JoinMenu, Languages, BoardName, Highest };

// Numbers count from 1, as the line reader's do. A case above kPcboardDatLastLine would never be
// reached, since reading stops there.
Field fieldOfLine(std::size_t line) {
  switch (line) {
    case 24: return Field::HelpFolder;
    case 27: return Field::PcbText;
    case 31: return Field::Cnames;
    case 42: return Field::JoinMenu;
    case 49: return Field::Languages;
    case 94: return Field::BoardName;
    case kPcboardDatLastLine: return Field::Highest;
    default: return Field::None;
  }
}

void checkVersion(std::string_view line) {
  const std::string found = boardTextField(line);
  if (found == kPcboardDatVersion15 || found == kPcboardDatVersion14) return;
  throw FileError("Not a PCBoard data file: its version line is " + quotedForMessage(found) + ", not \"" +
                      kPcboardDatVersion15 + "\"",
                  "line 1");
}

// Takes plain digits only: a sign, an inner blank or an empty field is refused, while leading
// zeros pass ("007" gives 7).
unsigned highestConferenceOf(std::string_view line) {
  const std::string text = boardPathField(line);
  unsigned value = 0;
  bool digits = !text.empty();
  for (const char c : text) {
    // The limit is tested before each further digit, so value never exceeds 655349 and cannot wrap
    // however long the text is. For "655360" the last digit finds 65536 and stops; "65535" has no
    // further digit and is caught by the test after the loop.
    if (c < '0' || c > '9' || value > kMaxHighestConference) {
      digits = false;
      break;
    }
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (!digits || value > kMaxHighestConference)
    throw FileError("The highest conference number is " + quotedForMessage(text) + ", not a number from 0 to " +
                        std::to_string(kMaxHighestConference),
                    "line " + std::to_string(kPcboardDatLastLine));
  return value;
}

}  // namespace

PcboardDat readPcboardDat(ByteSource& in) {
  BoundedLineReader lines(in, kPcboardDatMaxLineBytes);
  PcboardDat dat;
  std::string_view line;
  while (lines.lineNumber() < kPcboardDatLastLine) {
    if (!lines.next(line))
      throw FileError(std::string(errtext::kInputPastEnd) + ": a PCBoard data file has at least " +
                          std::to_string(kPcboardDatLastLine) + " lines, this one has " +
                          std::to_string(lines.lineNumber()),
                      "line " + std::to_string(lines.lineNumber() + 1));
    const std::size_t number = lines.lineNumber();
    // Applies to every line, including those whose field is not kept.
    checkNoBinaryBytes(line, number);
    if (number == 1) {
      checkVersion(line);
      dat.version = boardTextField(line);
    }
    switch (fieldOfLine(number)) {
      case Field::HelpFolder: dat.helpFolder = boardPathField(line); break;
      case Field::PcbText: dat.pcbTextPath = boardPathField(line); break;
      case Field::Cnames: dat.cnamesPath = boardPathField(line); break;
      case Field::JoinMenu: dat.joinMenu = boardPathField(line); break;
      case Field::Languages: dat.languagesPath = boardPathField(line); break;
      case Field::BoardName: dat.boardName = boardTextField(line); break;
      case Field::Highest: dat.highestConference = highestConferenceOf(line); break;
      case Field::None: break;
    }
  }
  return dat;
}

PcboardDat readPcboardDatFile(const std::string& name) {
  if (name == "-")
    throw FileError(std::string(errtext::kBadFileName) + ": PCBOARD.DAT is read from a file, not standard input");
  const InputFile file = InputFile::open(name);
  const auto bytes = file.bytes();
  return readPcboardDat(*bytes);
}

}  // namespace talvor
