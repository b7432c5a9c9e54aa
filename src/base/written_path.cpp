/*
 * Builds the two-line text that reports a write: a name and a word, then the full path.
 * withWrittenPath takes the path from fullPathOf and has shortenedInMiddle cut both lines. Widths
 * count characters by skipping UTF-8 continuation bytes, so a cut falls between characters.
 */
#include "base/written_path.h"

#include <filesystem>
#include <system_error>

namespace talvor {
namespace {

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t characterCount(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) n += continuationByte(c) ? 0 : 1;
  return n;
}

// The byte index where character number count starts.
std::size_t byteIndexOf(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t seen = 0; i < text.size(); ++i) {
    if (continuationByte(text[i])) continue;
    if (seen++ == count) return i;
  }
  return i;
}

}  // namespace

std::string fullPathOf(const std::string& name) {
  if (name.empty()) return name;
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(name, ec);
  if (ec) return name;
  // Normalised as text alone: "a/.." drops out without a look at the disk.
  return absolute.lexically_normal().string();
}

std::string shortenedInMiddle(std::string_view text, std::size_t width) {
  const std::size_t count = characterCount(text);
  if (count <= width) return std::string(text);
  constexpr std::string_view kGap = "...";
  // Up to width 3 only dots fit; returning here also keeps the unsigned subtraction below from
  // wrapping.
  if (width <= kGap.size()) return std::string(kGap.substr(0, width));
  const std::size_t kept = width - kGap.size();
  // Width 10 keeps 7 characters, 3 before and 4 after the gap: "abcdefghijkl" becomes
  // "abc...ijkl".
  const std::size_t head = kept / 2;
  const std::size_t tail = kept - head;
  return std::string(text.substr(0, byteIndexOf(text, head))) + std::string(kGap) +
         std::string(text.substr(byteIndexOf(text, count - tail)));
}

std::string withWrittenPath(const std::string& name, std::string_view word) {
  // The 1 is the blank before word: "Saved" takes 6 of 74 characters, leaving 68 to the name.
  const std::size_t wordWidth = characterCount(word) + 1;
  const std::size_t nameWidth = kMessageLineWidth > wordWidth ? kMessageLineWidth - wordWidth : 0;
  return shortenedInMiddle(name, nameWidth) + " " + std::string(word) + "\r\n" +
         shortenedInMiddle(fullPathOf(name), kMessageLineWidth);
}

}  // namespace talvor
