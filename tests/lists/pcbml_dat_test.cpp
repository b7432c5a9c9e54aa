// PCBML.DAT: the board's languages, in the six-field layout.
#include "lists/pcbml_dat.h"

#include <gtest/gtest.h>

#include "base/file_errors.h"
#include "support/piece_source.h"
#include "support/table.h"

namespace talvor {
namespace {

// "EXT yes no|" for each language (the default as "-"), or the error as
// "where: description".
std::string languagesOf(const std::string& bytes) {
  // The bytes arrive in pieces of three, so fields and CR LF pairs fall across piece ends; the
  // result must not depend on where a piece stops.
  test::PieceSource in(bytes, {3});
  try {
    std::string out;
    for (const BoardLanguage& l : readBoardLanguages(in))
      out += (l.isDefault() ? "-" : l.extension) + " " + l.yes + l.no + " " + l.name + "|";
    return out;
  } catch (const FileError& e) {
    return e.where() + ": " + e.description();
  }
}

const std::string kBad = "Not a PCBoard language file (name,extension,country,code page,Yes,No): ";

// Letters and extensions keep the case of the file, blanks around a field go, and blank lines make
// no language. An extension of blanks alone marks the default just as an empty one does. Ctrl-Z
// ends the text, so the "garbage" behind it is not refused for lacking six fields.
TEST(PcbmlDat, ReadsEachLanguageWithItsExtensionAndLetters) {
  const test::Case<std::string, std::string> cases[] = {
      {"English,,001,437,Y,N\r\nFrench,FRE,033,850,O,N\r\n", "- YN English|FRE ON French|"},
      {"French , .fre , 033 , 850 , o , n\nEnglish,   ,1,437,Y,N", "fre on French|- YN English|"},
      {"\r\nEnglish,,1,437,Y,N\r\n\r\n  \r\nDeutsch,GER,49,437,J,N\r\n\x1A"
       "garbage",
       "- YN English|GER JN Deutsch|"},
      // A tab is a blank: no control byte reaches a name.
      {"Old\tEnglish\t,\t,1,437,Y,N", "- YN Old English|"},
      {"Espa\xA4ol,SPA,34,437,S,N\rEnglish,,1,437,Y,N\r", "SPA SN Espa\xA4ol|- YN English|"},
  };
  test::expectTable(cases, languagesOf);
}

TEST(PcbmlDat, RefusesAnotherLayoutOrNoDefaultNamingTheLine) {
  const std::string english = "English,,1,437,Y,N\r\n";
  const test::Case<std::string, std::string> cases[] = {
      {"", "line 1: No default language (one with a blank extension): PCBoard needs one"},
      {"French,FRE,033,850,O,N\r\n", "line 2: No default language (one with a blank extension): PCBoard needs one"},
      {english + "French,FRE,033,850,O\r\n", "line 2: " + kBad + "\"French,FRE,033,850,O\" does not have six fields"},
      {english + "French,FRE,033,850,O,N,X\r\n",
       "line 2: " + kBad + "\"French,FRE,033,850,O,N,X\" does not have six fields"},
      {"English                       " + std::string("\0\0", 2), "line 1: Binary data (byte \\x00) in a text file"},
      {english + "French,FREN,33,850,O,N",
       "line 2: " + kBad + "the extension is \"FREN\", not up to three letters or digits"},
      {english + "French,F\\R,33,850,O,N",
       "line 2: " + kBad + "the extension is \"F\\R\", not up to three letters or digits"},
      {english + "French,FRE,33,850,Oui,N", "line 2: " + kBad + "the Yes field is \"Oui\", not one letter"},
      {english + "French,FRE,33,850,O,", "line 2: " + kBad + "the No field is \"\", not one letter"},
      {english + "French,FRE,33,850,O,N\r\nFran\x87"
                 "ais,fre,33,850,O,N",
       "line 3: " + kBad + "a second language of extension fre"},
      {english + english, "line 2: " + kBad + "a second default language (blank extension)"},
      {std::string(600, 'E'), "line 1: Line longer than 512 bytes: not a PCBoard text file"},
  };
  test::expectTable(cases, languagesOf);
}

TEST(PcbmlDat, HoldsABoundedNumberOfLanguages) {
  std::string bytes = "English,,1,437,Y,N\r\n";
  // English is the first language, so i from 1 to 255 fills the list to 256. The letters from i /
  // 26 and i % 26 keep the extensions distinct, from XAB for 1 to XJV for 255; a repeat would be
  // refused as a duplicate first.
  for (std::size_t i = 1; i < kPcbmlMaxLanguages; ++i)
    bytes += std::string("L,X") + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26) + ",1,437,Y,N\r\n";
  EXPECT_EQ(languagesOf(bytes).substr(0, 8), "- YN Eng");
  EXPECT_EQ(languagesOf(bytes + "L,Z,1,437,Y,N\r\n"), "line 257: " + kBad + "more than 256 languages");
}

}  // namespace
}  // namespace talvor
