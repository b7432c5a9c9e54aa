#pragma once
// PCBOARD.DAT, the board's own configuration: text, one field a line. Only
// the lines that name the board's menus and lists are read, and nothing
// past the last of them (line 108), so that the lines later releases add
// at the end never matter. Line 1 must be a version identification this
// reader knows.
#include <cstddef>
#include <string>

#include "base/byte_source.h"

namespace talvor {

struct PcboardDat {
  std::string version;             // line 1, as found
  std::string helpFolder;          // line 24: the folder of the help files (a DOS path)
  std::string pcbTextPath;         // line 27: PCBTEXT
  std::string cnamesPath;          // line 31: CNAMES, the conference list
  std::string joinMenu;            // line 42: the conference join menu (CNFN)
  std::string languagesPath;       // line 49: PCBML.DAT
  std::string boardName;           // line 94
  unsigned highestConference = 0;  // line 108: conferences 0 to this
};

inline constexpr std::size_t kPcboardDatLastLine = 108;
inline constexpr unsigned kMaxHighestConference = 65534;
// No line of PCBOARD.DAT comes near this: a longer one is no PCBOARD.DAT.
inline constexpr std::size_t kPcboardDatMaxLineBytes = 1024;

// The version identifications of line 1: 14.5 and 15.x, and 14.0.
inline constexpr const char* kPcboardDatVersion15 = "*** PCBoard Version 14.5 & 15.0 data file ***";
inline constexpr const char* kPcboardDatVersion14 = "*** PCBoard Version 14.0 data file ***";

// Reads lines 1 to 108. Throws FileError with where = "line N": a line
// longer than kPcboardDatMaxLineBytes, a control byte other than a tab
// (binary data), an unknown line 1, the text ending before line 108, or
// line 108 not a number from 0 to 65534. Text fields lose their trailing
// blanks; paths their leading ones too.
PcboardDat readPcboardDat(ByteSource& in);

// The same from the file of that name (found in any case, as DOS would).
// Only a regular file is opened: a FIFO or a device is refused unopened
// (FileError), as is standard input ("-").
PcboardDat readPcboardDatFile(const std::string& name);

}  // namespace talvor
