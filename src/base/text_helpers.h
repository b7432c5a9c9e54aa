#pragma once
// Text helpers shared by every subsystem. Texts are byte strings in the PC
// character set unless a name says otherwise.
#include <string>
#include <string_view>
#include <vector>

namespace talvor {

// Value of the number at the start of a text. Blanks, tabs and line feeds
// anywhere are ignored; "&H" and "&O" read hexadecimal and octal digits;
// a text without a leading number gives 0.
double numericValueOfAnyText(std::string_view text);  // every case; numericValue is quicker
inline double numericValue(std::string_view text) {
  // Up to 15 plain digits, as levels mostly are, here: summed as a whole
  // number they are the same double as summed digit by digit.
  constexpr std::size_t kExactDigits = 15;
  if (text.size() > kExactDigits) return numericValueOfAnyText(text);
  unsigned long long plain = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return numericValueOfAnyText(text);
    plain = plain * 10 + static_cast<unsigned>(c - '0');
  }
  return static_cast<double>(plain);
}

// A number 0 or more as one blank and its digits (" 7"); a negative number
// carries its sign instead of the blank. Whole numbers below 1e15 have all
// their digits and no decimal point, others 15 significant digits; no number
// is written with an exponent (numericValue could not read it).
std::string numberText(double value);

// Removes spaces (code 32) at the end only.
std::string trimTrailingBlanks(std::string_view text);
std::string_view trimTrailingBlanksView(std::string_view text);

// Blanks removed from both ends, then one blank in front (" 12").
std::string normalizedNumberText(std::string_view typed);

// text padded with blanks, or cut, to exactly width bytes.
std::string padTo(std::string_view text, std::size_t width);

// The text from 1-based column `column` on; empty when shorter.
std::string_view fromColumn(std::string_view text, std::size_t column);

// Letters a-z to A-Z, every other byte unchanged.
std::string upperAscii(std::string_view text);
// Letters A-Z to a-z, every other byte unchanged (words typed in any case).
std::string lowerAscii(std::string_view text);

// DOS text, one line at a time: CR LF, LF alone or CR alone end a line;
// with CtrlZ::EndsText the first Ctrl-Z ends the text. A last line without
// a line end still counts. Nothing is copied.
enum class CtrlZ { EndsText, IsData };
class DosLines {
 public:
  DosLines(std::string_view text, CtrlZ ctrlZ);
  bool next(std::string_view& line);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// All lines of DOS text, as DosLines reads them.
std::vector<std::string_view> splitTextLines(std::string_view text, CtrlZ ctrlZ = CtrlZ::EndsText);

}  // namespace talvor
