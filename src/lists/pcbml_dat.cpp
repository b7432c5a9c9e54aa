/*
 * Turns the language file into a list in one pass, one line at a time. Each line is checked for
 * binary bytes, split into six trimmed fields and validated before its language joins the list,
 * where it is also compared with those already there. The first fault throws with its line number,
 * so a caller gets the whole list or none of it. That one language is the default can be known
 * only after the last line.
 */
#include "lists/pcbml_dat.h"

#include <algorithm>
#include <array>

#include "base/bounded_line_reader.h"
#include "base/file_errors.h"
#include "base/text_helpers.h"
#include "lists/board_text.h"

namespace talvor {
namespace {

constexpr std::size_t kFields = 6;
constexpr std::size_t kMaxExtension = 3;

// Fields 2 and 3, the country and code page, must be present but are neither checked nor kept.
enum FieldIndex : std::size_t { kName = 0, kExtension = 1, kYes = 4, kNo = 5 };

[[noreturn]] void refuse(const std::string& what, std::size_t line) {
  throw FileError("Not a PCBoard language file (name,extension,country,code page,Yes,No): " + what,
                  "line " + std::to_string(line));
}

bool letterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Up to six fields; false when the line has another number of them.
bool splitFields(std::string_view line, std::array<std::string, kFields>& fields) {
  std::size_t count = 0;
  for (;;) {
    const std::size_t comma = line.find(',');
    // Tested before the store, so a seventh field never writes past the array:
    // "French,FRE,033,850,O,N," fails on the empty field after its last comma.
    if (count == kFields) return false;
    fields[count++] = boardPathField(line.substr(0, comma));
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return count == kFields;
}

char letterOf(std::string_view field, const char* which, std::size_t line) {
  // Any one byte: the letter may be one of the PC character set's.
  if (field.size() != 1)
    refuse(std::string("the ") + which + " field is " + quotedForMessage(field) + ", not one letter", line);
  return field[0];
}

std::string extensionOf(std::string_view field, std::size_t line) {
  std::string_view ext = field;
  // A lone "." becomes empty here and so stands for the default language.
  if (!ext.empty() && ext[0] == '.') ext.remove_prefix(1);
  if (ext.size() > kMaxExtension || !std::all_of(ext.begin(), ext.end(), letterOrDigit))
    refuse("the extension is " + quotedForMessage(field) + ", not up to three letters or digits", line);
  return std::string(ext);
}

}  // namespace

std::vector<BoardLanguage> readBoardLanguages(ByteSource& in) {
  BoundedLineReader lines(in, kPcbmlMaxLineBytes);
  std::vector<BoardLanguage> languages;
  // Shared by all lines: splitFields gives true only after storing all six, so no field of an
  // earlier line is left in use.
  std::array<std::string, kFields> fields;
  std::string_view line;
  while (lines.next(line)) {
    const std::size_t number = lines.lineNumber();
    checkNoBinaryBytes(line, number);
    if (boardPathField(line).empty()) continue;
    if (!splitFields(line, fields)) refuse(quotedForMessage(line) + " does not have six fields", number);
    if (languages.size() == kPcbmlMaxLanguages)
      refuse("more than " + std::to_string(kPcbmlMaxLanguages) + " languages", number);
    BoardLanguage language;
    language.name = fields[kName];
    language.extension = extensionOf(fields[kExtension], number);
    language.yes = letterOf(fields[kYes], "Yes", number);
    language.no = letterOf(fields[kNo], "No", number);
    // Extensions are compared without regard to case, so "fre" clashes with "FRE". Blank
    // extensions have equal, empty keys, which is how a second default is caught.
    const std::string key = upperAscii(language.extension);
    for (const BoardLanguage& earlier : languages)
      if (upperAscii(earlier.extension) == key)
        refuse(language.isDefault() ? "a second default language (blank extension)"
                                    : "a second language of extension " + language.extension,
               number);
    languages.push_back(std::move(language));
  }
  // Also true of an empty list, so a file with no languages is refused here.
  if (std::none_of(languages.begin(), languages.end(), [](const BoardLanguage& l) { return l.isDefault(); }))
    throw FileError("No default language (one with a blank extension): PCBoard needs one",
                    "line " + std::to_string(lines.lineNumber() + 1));
  return languages;
}

}  // namespace talvor
