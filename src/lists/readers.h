#pragma once
// The five PCBoard list readers: pure functions from a file's bytes to the
// entries of the item list, in the order of the file. They touch no window
// and no file; the load command reads the file and fills the list.
//
// Every reader reads its input in one pass, a piece at a time when it comes
// so (a ByteSource): it holds no more than the piece and one line or
// record. A fault that remains a fault (a CNAMES cut inside a record) is
// thrown as FileError with its standard description and where = "Line N"
// (text files) or "Record N" (record files). No control byte (below 32, or
// DEL) ever reaches an entry: the converted file must carry every entry
// back unchanged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_source.h"
#include "base/entry_list.h"
#include "lists/list_kind.h"

namespace talvor {

// Called once per line of DOORS.LST, once per 33-line record of CNAMES and
// once per record of the binary lists, before that line or record is used.
using RecordTick = std::function<void()>;

inline constexpr std::size_t kCnamesLinesPerRecord = 33;
inline constexpr std::size_t kCnamesLevelLine = 23;
inline constexpr std::size_t kDirRecordSize = 96;
inline constexpr std::size_t kDirDescriptionOffset = 60;
inline constexpr std::size_t kDirDescriptionSize = 35;
inline constexpr std::size_t kBltRecordSize = 30;
inline constexpr std::size_t kScriptRecordSize = 60;
inline constexpr std::size_t kScriptPathSize = 30;

// DOORS.LST (text). The door number is the line number; every line uses up
// its number, whether it yields an entry or not. Field 1 (up to the first
// comma) is the name, field 3 the security level; a missing field is empty
// (level 0). A door yields "name padded to 31" + " n" when its level is at
// most maxLevel and its name is not empty.
std::vector<std::string> readDoorsList(std::string_view bytes, double maxLevel, const RecordTick& tick);

// CNAMES (text): 33 lines per conference, conference 0 first; line 1 the
// name, line 23 the level. Every record uses up its number; one with an
// empty name or a level above maxLevel yields no entry, the others
// "name padded to 22" + " n". Empty lines after the last complete record are
// ignored; a record cut short otherwise is "Input past end of file" at the
// first missing line.
std::vector<std::string> readConferences(std::string_view bytes, double maxLevel, const RecordTick& tick);

// The security level of every door (kDoors) or conference (kConferences)
// with a name, in file order, read as the two readers above read it; empty
// for the other kinds. Throws FileError as readConferences does.
std::vector<double> readItemLevels(ListKind kind, std::string_view bytes);

// DIR.LST: 96-byte records, the 35-byte description at offset 60. Every
// record yields "description padded to 36" + " n"; a final short record
// counts its missing bytes as blanks, and one made only of NUL and Ctrl-Z
// bytes yields nothing.
std::vector<std::string> readDirectories(std::string_view bytes, const RecordTick& tick);

// BLT.LST: 30-byte records, each a bulletin path; the entry is the file name
// (see nameFromPathField), empty when the record holds none, so that
// bulletin n stays entry n. A final short record as for DIR.LST.
std::vector<std::string> readBulletins(std::string_view bytes, const RecordTick& tick);

// SCRIPT.LST: 60-byte records, the first 30 bytes a questionnaire path;
// entries as for BLT.LST.
std::vector<std::string> readScripts(std::string_view bytes, const RecordTick& tick);

// The same readers on input read a piece at a time, each entry put into
// out as it is made (a FileError may come after some are).
void readDoorsList(ByteSource& in, double maxLevel, const RecordTick& tick, EntrySink& out);
void readConferences(ByteSource& in, double maxLevel, const RecordTick& tick, EntrySink& out);
void readDirectories(ByteSource& in, const RecordTick& tick, EntrySink& out);
void readBulletins(ByteSource& in, const RecordTick& tick, EntrySink& out);
void readScripts(ByteSource& in, const RecordTick& tick, EntrySink& out);

// A text field of a PCBoard file: up to its first NUL, every other control
// byte (below 32: CR, LF, Ctrl-Z, tab, ...; and DEL) made a blank, trailing
// blanks removed.
std::string pcbTextField(std::string_view field);

// The file name in a path field: the text field, then what follows the last
// "\", "/" or ":" ("C:\PCB\GEN\BLT1" gives "BLT1", "..\GEN\SCRIPT1" gives
// "SCRIPT1").
std::string nameFromPathField(std::string_view field);

}  // namespace talvor
