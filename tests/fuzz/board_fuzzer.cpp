// The readers of the board's configuration on any bytes: PCBOARD.DAT,
// the conference records of CNAMES (the highest conference taken from the
// first byte) and PCBML.DAT. Properties: each ends with its result or a
// FileError at "line N" within the text; no field holds a line end or
// another control byte; the conferences come numbered from 0 up to the
// highest; the languages have one default and extensions of up to three
// letters or digits, each once; read a few bytes at a time (as files
// are), each gives the same result or error.
#include <algorithm>
#include <cstdint>
#include <set>

#include "base/file_errors.h"
#include "fuzz_support.h"
#include "lists/board_conferences.h"
#include "lists/pcbml_dat.h"
#include "lists/pcboard_dat.h"

using namespace talvor;

namespace {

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

// The result of read as text, or "error where: description", checking
// that the error names a line of the text (or the one after its end).
template <typename Read>
std::string outcomeOf(std::string_view bytes, Read read) {
  try {
    return read();
  } catch (const FileError& e) {
    FUZZ_CHECK(e.where().rfind("line ", 0) == 0, e.where());
    const std::string digits = e.where().substr(5);
    FUZZ_CHECK(!digits.empty() && digits.size() < 9 && digits.find_first_not_of("0123456789") == std::string::npos,
               e.where());
    const std::size_t line = std::stoul(digits);
    const std::size_t lineEnds = static_cast<std::size_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; }));
    FUZZ_CHECK(line >= 1 && line <= lineEnds + 2, e.where());
    return "error " + e.where() + ": " + e.description();
  }
}

void checkField(const std::string& field) { FUZZ_CHECK(!fuzz::holdsControlBytes(field), fuzz::shown(field)); }

std::string pcboardDatText(ByteSource& in) {
  const PcboardDat dat = readPcboardDat(in);
  for (const std::string* f : {&dat.version, &dat.helpFolder, &dat.pcbTextPath, &dat.cnamesPath, &dat.joinMenu,
                               &dat.languagesPath, &dat.boardName})
    checkField(*f);
  FUZZ_CHECK(dat.highestConference <= kMaxHighestConference, std::to_string(dat.highestConference));
  return dat.helpFolder + "|" + dat.pcbTextPath + "|" + dat.cnamesPath + "|" + dat.joinMenu + "|" + dat.languagesPath +
         "|" + dat.boardName + "|" + std::to_string(dat.highestConference);
}

std::string conferencesText(ByteSource& in, unsigned highest) {
  std::string out;
  unsigned next = 0;
  forEachBoardConference(in, highest, [&](const BoardConference& c) {
    FUZZ_CHECK(c.number == next && c.number <= highest, std::to_string(c.number));
    ++next;
    checkField(c.name);
    out += c.name + (c.isPublic ? "+" : "-");
    for (const ConferenceMenu* m : {&c.doors, &c.bulletins, &c.scripts, &c.directories}) {
      checkField(m->menu);
      checkField(m->list);
      out += m->menu + "=" + m->list + ";";
    }
  });
  FUZZ_CHECK(next == highest + 1, std::to_string(next));
  return out;
}

std::string languagesText(ByteSource& in) {
  const std::vector<BoardLanguage> languages = readBoardLanguages(in);
  FUZZ_CHECK(languages.size() <= kPcbmlMaxLanguages, std::to_string(languages.size()));
  std::set<std::string> extensions;
  std::string out;
  for (const BoardLanguage& l : languages) {
    checkField(l.name);
    FUZZ_CHECK(l.extension.size() <= 3, l.extension);
    std::string upper = l.extension;
    for (char& c : upper) {
      FUZZ_CHECK(std::isalnum(static_cast<unsigned char>(c)) != 0, fuzz::shown(l.extension));
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    FUZZ_CHECK(extensions.insert(upper).second, "extension twice: " + upper);
    FUZZ_CHECK(static_cast<unsigned char>(l.yes) > ' ' && static_cast<unsigned char>(l.no) > ' ', l.name);
    out += l.name + "," + l.extension + "," + l.yes + l.no + "|";
  }
  FUZZ_CHECK(extensions.count("") == 1, "no default language");
  return out;
}

// Read whole and in pieces: the same outcome.
template <typename Read>
void checkBothWays(std::string_view bytes, Read read) {
  const std::string whole = outcomeOf(bytes, [&] {
    MemorySource in(bytes);
    return read(in);
  });
  const std::string pieces = outcomeOf(bytes, [&] {
    Pieces in(bytes);
    return read(in);
  });
  FUZZ_CHECK(whole == pieces, "whole: " + fuzz::shown(whole) + ", in pieces: " + fuzz::shown(pieces));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto start = std::chrono::steady_clock::now();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkBothWays(bytes, [](ByteSource& in) { return pcboardDatText(in); });
  checkBothWays(bytes, [](ByteSource& in) { return languagesText(in); });
  // The first byte: the highest conference, 0 to 7 (a few records).
  const unsigned highest = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 8;
  if (!bytes.empty()) bytes.remove_prefix(1);
  checkBothWays(bytes, [&](ByteSource& in) { return conferencesText(in, highest); });
  fuzz::checkTime(start, size);
  return 0;
}
