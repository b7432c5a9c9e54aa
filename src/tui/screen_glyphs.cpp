#include "tui/screen_glyphs.h"

#include <final/final.h>

#include <langinfo.h>
#include <clocale>
#include <cstring>

#include "base/cp437.h"
#include "widgets/ascii_glyphs.h"

namespace talvor::fc {
namespace {

bool drawnInUtf8() { return finalcut::FTermData::getInstance().getTerminalEncoding() == finalcut::Encoding::UTF8; }

}  // namespace

bool localeIsUtf8() {
  std::setlocale(LC_ALL, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

void addAsciiStandIns() {
  if (drawnInUtf8()) return;
  auto& substitutions = finalcut::FTermData::getInstance().getCharSubstitutionMap();
  const auto standIn = [&substitutions](wchar_t glyph, char ascii) {
    // What the library draws itself (in its line-drawing set, or as its own ASCII) stays its own.
    if (glyph >= 0x80 && finalcut::FTerm::charEncode(glyph) == glyph)
      substitutions.setCharMapping({glyph, static_cast<wchar_t>(ascii)});
  };
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    standIn(static_cast<wchar_t>(cp437ToUnicode(byte)), asciiStandIn(byte));
  }
  standIn(L'\uFFFD', '?');  // a byte of a file name that is not UTF-8
  standIn(L'\u25BE', 'v');  // an open directory in the file window
}

wchar_t desktopPattern() { return drawnInUtf8() ? L'\u2591' : L'\u2592'; }

}  // namespace talvor::fc
