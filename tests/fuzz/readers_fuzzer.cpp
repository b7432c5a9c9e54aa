// A PCBoard list reader on any bytes (the reader is chosen when the target
// is built: TALVOR_FUZZ_KIND 1 doors to 5 scripts). Properties: the reader
// ends with entries or a standard error text; no entry holds a byte below
// 32 nor DEL; numbered entries keep their layout; and the entries come back
// unchanged through Save and the converted-file load; read a few bytes at a
// time (as files are), the reader gives the same entries or error.
#include <cstdint>
#include <set>

#include "base/file_errors.h"
#include "fuzz_support.h"
#include "lists/list_kind.h"
#include "lists/pcb_list.h"
#include "lists/readers.h"

using namespace talvor;
using talvor::fuzz::Entries;

namespace {

// The name column's width of numbered kinds; 0 for kinds numbered by position.
std::size_t numberedWidth(int kind) {
  const KindInfo& info = *kindInfo(kind);
  return info.numberedByPosition() ? 0 : info.numberColumn - 1;
}

// Pieces of 1 to 16 bytes, each in a buffer the next one overwrites.
class Pieces final : public ByteSource {
 public:
  explicit Pieces(std::string_view bytes)
      : bytes_(bytes), size_(bytes.empty() ? 1 : static_cast<unsigned char>(bytes[0]) % 16 + 1) {}
  std::string_view next() override {
    buffer_.assign(bytes_.substr(0, size_));
    bytes_.remove_prefix(buffer_.size());
    size_ = size_ % 16 + 1;
    return buffer_;
  }

 private:
  std::string_view bytes_;
  std::size_t size_;
  std::string buffer_;
};

double maxLevelOf(int kind, std::string_view& bytes) {
  // Doors and conferences take their maximum level from the first byte.
  const double maxLevel = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
  if (kind == kDoors || kind == kConferences) bytes.remove_prefix(bytes.empty() ? 0 : 1);
  return maxLevel;
}

// The entries read in pieces, or the error's description.
Entries readInPieces(int kind, std::string_view bytes, std::string& error) {
  const double maxLevel = maxLevelOf(kind, bytes);
  Entries entries;
  EntryStrings out(entries);
  Pieces in(bytes);
  try {
    readPcbList(*kindInfo(kind), in, maxLevel, {}, out);
  } catch (const FileError& e) {
    error = e.description() + e.where();
  }
  return entries;
}

Entries readAs(int kind, std::string_view bytes) {
  const double maxLevel = maxLevelOf(kind, bytes);
  switch (kind) {
    case kDoors: return readDoorsList(bytes, maxLevel, {});
    case kConferences: return readConferences(bytes, maxLevel, {});
    case kDirectories: return readDirectories(bytes, {});
    case kBulletins: return readBulletins(bytes, {});
    default: return readScripts(bytes, {});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr ListKind kind = static_cast<ListKind>(TALVOR_FUZZ_KIND);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Entries entries;
  std::string piecesError;
  const Entries inPieces = readInPieces(kind, bytes, piecesError);
  try {
    entries = readAs(kind, bytes);
  } catch (const FileError& e) {
    static const std::set<std::string> kTexts = {errtext::kInputPastEnd};
    FUZZ_CHECK(kTexts.count(e.description()) == 1, e.description());
    FUZZ_CHECK(piecesError == e.description() + e.where(), "read in pieces: " + piecesError);
    return 0;
  }
  FUZZ_CHECK(piecesError.empty() && inPieces == entries, "read in pieces: " + piecesError);
  const std::size_t width = numberedWidth(kind);
  for (const std::string& e : entries) {
    FUZZ_CHECK(!fuzz::holdsControlBytes(e), fuzz::shown(e));
    if (width == 0) continue;
    FUZZ_CHECK(e.size() >= width + 2 && e[width] == ' ', fuzz::shown(e));
    FUZZ_CHECK(e.find_first_not_of("0123456789", width + 1) == std::string::npos, fuzz::shown(e));
  }
  const fuzz::RoundTrip trip = fuzz::saveAndLoad(kind, entries);
  FUZZ_CHECK(trip.after == trip.before, "entries changed through the converted file: " + fuzz::shown(trip.bytes));
  return 0;
}
