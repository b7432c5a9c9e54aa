/*
 * Cleans the fields of a text line and words raw bytes for error messages; the test that rejects a
 * binary line also picks the bytes a message shows in hex.
 */
#include "lists/board_text.h"

#include <algorithm>

#include "base/file_errors.h"
#include "base/text_helpers.h"

namespace talvor {
namespace {

constexpr std::size_t kShownBytes = 60;

bool binaryByte(char c) {
  // Where char is signed, CP437 bytes from 128 up are negative and would count as control bytes
  // without this cast.
  const auto b = static_cast<unsigned char>(c);
  return (b < 32 && c != '\t') || b == 0x7F;
}

std::string hexByte(unsigned char b) {
  constexpr const char* kDigits = "0123456789ABCDEF";
  return std::string("\\x") + kDigits[b >> 4] + kDigits[b & 15];
}

}  // namespace

std::string boardTextField(std::string_view line) {
  std::string text(line);
  std::replace(text.begin(), text.end(), '\t', ' ');
  text.resize(trimTrailingBlanksView(text).size());
  return text;
}

std::string boardPathField(std::string_view line) {
  std::string text = boardTextField(line);
  // For an empty text npos is cut down to its size, 0, so nothing is erased.
  text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
  return text;
}

void checkNoBinaryBytes(std::string_view line, std::size_t lineNumber) {
  const auto found = std::find_if(line.begin(), line.end(), binaryByte);
  if (found == line.end()) return;
  throw FileError("Binary data (byte " + hexByte(static_cast<unsigned char>(*found)) + ") in a text file",
                  "line " + std::to_string(lineNumber));
}

std::string quotedForMessage(std::string_view text) {
  std::string out = "\"";
  for (const char c : text.substr(0, kShownBytes)) {
    if (binaryByte(c))
      out += hexByte(static_cast<unsigned char>(c));
    else
      out += c;
  }
  // The limit counts bytes before escaping: 60 control bytes show as 240 characters, with no dots.
  out += text.size() > kShownBytes ? "...\"" : "\"";
  return out;
}

}  // namespace talvor
