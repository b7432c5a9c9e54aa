#pragma once
// PCBML.DAT, the board's languages. The layout read: text, one language a
// line, six comma-separated fields: name, extension, country, code page,
// the Yes letter, the No letter ("French,FRE,033,850,O,N"). Blank lines
// are passed over. The default language is the one with a blank
// extension; a board has exactly one. A file in another layout (fixed
// records, fewer fields) is refused at its first line that does not fit,
// never half read.
#include <cstddef>
#include <string>
#include <vector>

#include "base/byte_source.h"

namespace talvor {

struct BoardLanguage {
  std::string name;       // "French"
  std::string extension;  // "FRE", without a dot; empty for the default language
  char yes = 'Y';
  char no = 'N';
  bool isDefault() const { return extension.empty(); }
};

// Bounds no real PCBML.DAT comes near.
inline constexpr std::size_t kPcbmlMaxLineBytes = 512;
inline constexpr std::size_t kPcbmlMaxLanguages = 256;

// The languages in file order. Throws FileError with where = "line N": a
// line of other than six fields, an extension that is not up to three
// letters or digits (an optional leading dot is dropped), a Yes or No field
// that is not one letter, two languages of one extension (the default
// included), binary bytes, a line longer than kPcbmlMaxLineBytes, more than
// kPcbmlMaxLanguages languages; and "line N" after the last line when no
// language is the default.
std::vector<BoardLanguage> readBoardLanguages(ByteSource& in);

}  // namespace talvor
