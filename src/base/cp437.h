#pragma once
// The PC character set (code page 437) and Unicode. Files hold CP437 bytes;
// the terminal speaks UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace talvor {

char32_t cp437ToUnicode(unsigned char byte);
std::optional<unsigned char> unicodeToCp437(char32_t ch);

// Every byte as its glyph, UTF-8 encoded.
std::string cp437ToUtf8(std::string_view bytes);

// UTF-8 text to CP437 bytes; nullopt when a character has no CP437 code.
std::optional<std::string> utf8ToCp437(std::string_view utf8);

// What a typed character is stored as: nothing for a character CP437 lacks
// or one whose code is below 32 (those glyphs stand for control bytes).
std::optional<unsigned char> typedCharToCp437(char32_t ch);

// Appends ch as UTF-8.
void appendUtf8(std::string& out, char32_t ch);

// Decodes one UTF-8 character at text[pos], advancing pos; invalid bytes
// (also overlong forms, surrogates and values above U+10FFFF) give U+FFFD.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace talvor
