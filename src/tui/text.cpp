/*
 * Converts text between CP437 bytes, UTF-8 and the library's wide strings, one character at a
 * time.
 */
#include "tui/text.h"

#include "base/cp437.h"

namespace talvor::fc {

finalcut::FString fromCp437(std::string_view bytes) {
  std::wstring w;
  w.reserve(bytes.size());
  for (char c : bytes) w.push_back(static_cast<wchar_t>(cp437ToUnicode(static_cast<unsigned char>(c))));
  return finalcut::FString{w};
}

// Line breaks and tabs count as control characters here too, so text of several lines must be
// split before it is passed in.
finalcut::FString fromUtf8(std::string_view utf8) {
  std::wstring w;
  w.reserve(utf8.size());
  // The loop has no step of its own: decodeUtf8 moves pos past the bytes it has read.
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t ch = decodeUtf8(utf8, pos);
    // Control characters would move the cursor on the real terminal.
    w.push_back(ch < 32 || ch == 127 ? L'\uFFFD' : static_cast<wchar_t>(ch));
  }
  return finalcut::FString{w};
}

std::string toUtf8(const finalcut::FString& text) {
  std::string out;
  for (wchar_t ch : text.toWString()) appendUtf8(out, static_cast<char32_t>(ch));
  return out;
}

std::string toCp437(const finalcut::FString& text) {
  std::string out;
  for (wchar_t ch : text.toWString())
    if (auto b = unicodeToCp437(static_cast<char32_t>(ch))) out.push_back(static_cast<char>(*b));
  return out;
}

}  // namespace talvor::fc
