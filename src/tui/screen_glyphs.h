#pragma once
// Glyphs on a terminal without UTF-8. In a locale that is not UTF-8 the
// library draws frames with the terminal's line-drawing set (or ASCII),
// but sends a character it has no stand-in for as its low byte: the
// program's CP437 glyphs would arrive as stray bytes.

namespace talvor::fc {

// True when the locale (set from the environment here) is UTF-8.
bool localeIsUtf8();

// After the terminal is initialised: when it is not drawn in UTF-8, every
// glyph the program shows that the library cannot draw gets the ASCII
// stand-in of widgets/ascii_glyphs.h. The texts keep their characters.
void addAsciiStandIns();

// The desktop's pattern: the light shade, or where the terminal cannot
// show it the medium one (the line-drawing set's checkerboard).
wchar_t desktopPattern();

}  // namespace talvor::fc
