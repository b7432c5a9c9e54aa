/*
 * Turns the bytes of a font file into 256 glyphs in CP437 order. parseFont8x8 picks the format
 * from the first bytes, or failing that the size, and hands over to psf1, psf2 or straight to
 * assemble. The PSF readers check the header and glyph sizes first, then build a map from
 * character to glyph number if the font has a Unicode table. All three ways end in assemble, which
 * fills gaps from the built-in font. Bad input leaves through refuse, which throws, so no partly
 * filled font is returned.
 */
#include "rip/font_file.h"

#include <map>
#include <vector>

#include "base/cp437.h"

namespace talvor {
namespace {

// Little-endian, without a length check: the caller must have made sure that at + 1 is inside b.
std::uint32_t le16(std::string_view b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::uint32_t le32(std::string_view b, std::size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

[[noreturn]] void refuse(const std::string& why) { throw std::runtime_error(why); }

// Where each character's glyph is: the first glyph listing it.
using CharacterGlyphs = std::map<char32_t, std::size_t>;

// The font's glyphs for the CP437 bytes: by character when it maps them,
// else in order.
LoadedFont assemble(std::string_view glyphBytes, std::size_t count, const CharacterGlyphs* characters) {
  LoadedFont font;
  const Font8x8& builtIn = pcFont8x8();
  for (std::size_t b = 0; b < 256; ++b) {
    std::size_t index = b;
    if (characters != nullptr) {
      const char32_t ch = b == 0 || b == 255 ? U' ' : cp437ToUnicode(static_cast<unsigned char>(b));
      const auto it = characters->find(ch);
      // count is one past the last glyph, so it marks a character the font lacks and leads to the
      // built-in glyph below.
      index = it == characters->end() ? count : it->second;
    }
    // Also met without a table when the font is short: with 128 glyphs, bytes 128 to 255 stay
    // built-in and builtIn ends at 128.
    if (index >= count) {
      font.glyphs[b] = builtIn[b];
      ++font.builtIn;
      continue;
    }
    for (std::size_t r = 0; r < 8; ++r) font.glyphs[b][r] = static_cast<std::uint8_t>(glyphBytes[index * 8 + r]);
  }
  return font;
}

LoadedFont psf1(std::string_view bytes) {
  if (bytes.size() < 4) refuse("cut short in its PSF1 header");
  const auto mode = static_cast<unsigned char>(bytes[2]);
  const auto height = static_cast<unsigned char>(bytes[3]);
  if (height != 8) refuse("a PSF1 font of 8 x " + std::to_string(height) + " glyphs, not 8 x 8");
  const std::size_t count = (mode & 1) ? 512 : 256;
  // With 512 glyphs this is 4 + 4096 = 4100, where the Unicode table starts if there is one.
  const std::size_t end = 4 + count * 8;
  if (bytes.size() < end) refuse("cut short in its glyphs");
  if ((mode & 6) == 0) return assemble(bytes.substr(4), count, nullptr);
  // The table: per glyph 16-bit characters up to 0xFFFF; 0xFFFE starts
  // sequences of several characters, which stand for no one byte.
  CharacterGlyphs characters;
  std::size_t at = end;
  for (std::size_t g = 0; g < count; ++g) {
    bool sequences = false;
    for (;;) {
      if (at + 2 > bytes.size()) refuse("cut short in its Unicode table");
      const std::uint32_t u = le16(bytes, at);
      at += 2;
      if (u == 0xFFFF) break;
      if (u == 0xFFFE) sequences = true;
      // emplace leaves an existing entry alone, which is what makes the first glyph listing a
      // character win. Once sequences is set, the rest of this glyph's entry is read only to reach
      // its 0xFFFF.
      if (!sequences) characters.emplace(static_cast<char32_t>(u), g);
    }
  }
  return assemble(bytes.substr(4), count, &characters);
}

LoadedFont psf2(std::string_view bytes) {
  if (bytes.size() < 32) refuse("cut short in its PSF2 header");
  const std::uint32_t headerSize = le32(bytes, 8), flags = le32(bytes, 12), count = le32(bytes, 16);
  const std::uint32_t charSize = le32(bytes, 20), height = le32(bytes, 24), width = le32(bytes, 28);
  if (width != 8 || height != 8)
    refuse("a PSF2 font of " + std::to_string(width) + " x " + std::to_string(height) + " glyphs, not 8 x 8");
  // The bound on count also keeps count * 8 within kLargestFontFile.
  if (charSize != 8 || headerSize < 32 || count == 0 || count > kLargestFontFile / 8)
    refuse("a PSF2 header that does not add up");
  const std::size_t end = headerSize + static_cast<std::size_t>(count) * 8;
  if (bytes.size() < end) refuse("cut short in its glyphs");
  // The glyphs start where the header says it ends, which may be past the 32 bytes read here.
  const std::string_view glyphs = bytes.substr(headerSize);
  if ((flags & 1) == 0) return assemble(glyphs, count, nullptr);
  // The table: per glyph UTF-8 characters up to 0xFF; 0xFE starts sequences.
  CharacterGlyphs characters;
  std::size_t at = end;
  for (std::size_t g = 0; g < count; ++g) {
    // The byte 0xFF never occurs in UTF-8, so the search cannot stop inside a character.
    const std::size_t stop = bytes.find('\xFF', at);
    if (stop == std::string_view::npos) refuse("cut short in its Unicode table");
    std::string_view entry = bytes.substr(at, stop - at);
    entry = entry.substr(0, entry.find('\xFE'));
    // decodeUtf8 moves pos on; the loop has no step of its own.
    for (std::size_t pos = 0; pos < entry.size();) characters.emplace(decodeUtf8(entry, pos), g);
    at = stop + 1;
  }
  return assemble(glyphs, count, &characters);
}

}  // namespace

LoadedFont parseFont8x8(std::string_view bytes) {
  if (bytes.size() >= 2 && bytes[0] == '\x36' && bytes[1] == '\x04') return psf1(bytes);
  if (bytes.size() >= 4 && bytes.substr(0, 4) == std::string_view("\x72\xb5\x4a\x86", 4)) return psf2(bytes);
  if (bytes.size() == kRawFont8x8Size) return assemble(bytes, 256, nullptr);
  refuse("not a PSF font, nor a table of 256 glyphs of 8 bytes (2,048 bytes; this has " + std::to_string(bytes.size()) +
         ")");
}

}  // namespace talvor
