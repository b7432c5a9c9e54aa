/*
 * Converts between CP437 bytes and Unicode through one table of 256 glyphs: by index towards
 * Unicode, by binary search in a sorted copy the other way. The string conversions run these one
 * character at a time through the UTF-8 encoder and decoder. A character without a CP437 byte
 * makes the whole conversion to CP437 fail, with no partial result.
 */
#include "base/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvor {
namespace {

constexpr std::array<char32_t, 256> kGlyphs = {
#include "base/cp437_table.inc"
};

// (code point, byte) pairs sorted by code point for the reverse lookup.
const std::array<std::pair<char32_t, unsigned char>, 256>& reverseTable() {
  // Built and sorted on the first call, then shared by all later ones.
  static const auto table = [] {
    std::array<std::pair<char32_t, unsigned char>, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = {kGlyphs[b], static_cast<unsigned char>(b)};
    std::sort(t.begin(), t.end());
    return t;
  }();
  return table;
}

}  // namespace

char32_t cp437ToUnicode(unsigned char byte) { return kGlyphs[byte]; }

std::optional<unsigned char> unicodeToCp437(char32_t ch) {
  if (ch >= 32 && ch < 127) return static_cast<unsigned char>(ch);
  const auto& t = reverseTable();
  // Byte 0 is the least partner a code point can have, so the search lands on the first pair for
  // ch, if there is one.
  auto it = std::lower_bound(t.begin(), t.end(), std::pair<char32_t, unsigned char>{ch, 0});
  if (it != t.end() && it->first == ch) return it->second;
  return std::nullopt;
}

void appendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    // U+2588 goes out as E2 96 88: the top 4 bits, then twice 6 bits.
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

// The caller must ensure pos < s.size(), as the first byte is read unchecked. Each call advances
// pos by at least one, so loops over bad input still end.
char32_t decodeUtf8(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos++]);
  if (b0 < 0x80) return b0;
  // Lead byte: how many bytes follow and the least value the whole may have.
  // Longer forms than needed (C0 AF for "/", C0 80 for NUL) are invalid.
  int extra;
  char32_t least;
  if (b0 >= 0xC2 && b0 <= 0xDF)
    extra = 1, least = 0x80;
  else if (b0 >= 0xE0 && b0 <= 0xEF)
    extra = 2, least = 0x800;
  else if (b0 >= 0xF0 && b0 <= 0xF4)
    extra = 3, least = 0x10000;
  else
    return 0xFFFD;  // a continuation byte, C0, C1 or F5-FF
  // The mask drops the length bits of the lead byte: 1F, 0F or 07 for one, two or three bytes to
  // follow. C3 A9 gives 3, then 3 << 6 | 29 hex = E9.
  char32_t ch = b0 & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    // The byte that breaks the sequence is not consumed: C3 41 gives U+FFFD, and the next call
    // reads "A".
    if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
    ch = (ch << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
  }
  if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return 0xFFFD;  // overlong, too big, surrogate
  return ch;
}

std::string cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  for (char c : bytes) appendUtf8(out, kGlyphs[static_cast<unsigned char>(c)]);
  return out;
}

std::optional<std::string> utf8ToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    auto b = unicodeToCp437(decodeUtf8(utf8, pos));
    if (!b) return std::nullopt;
    out.push_back(static_cast<char>(*b));
  }
  return out;
}

std::optional<unsigned char> typedCharToCp437(char32_t ch) {
  auto b = unicodeToCp437(ch);
  if (!b || *b < 32) return std::nullopt;
  return b;
}

}  // namespace talvor
