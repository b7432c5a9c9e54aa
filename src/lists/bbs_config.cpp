/*
 * Gets the BBS name from the configuration file or from UTF-8 text, and cuts it to what a menu
 * holds. Only bbsNameOfText converts and refuses characters.
 */
#include "lists/bbs_config.h"

#include <cstdio>
#include <optional>

#include "base/cp437.h"
#include "base/file_io.h"
#include "base/input_file.h"
#include "base/run_failures.h"

namespace talvor {

std::string storedBbsName() { return readFirstLine(kConfigFileName).value_or(""); }

std::string storedBbsName(const InputFile& config) {
  const std::unique_ptr<ByteSource> source = config.bytes();
  return readFirstLine(*source).value_or("");
}

std::string menuBbsName(std::string_view name) { return std::string(name.substr(0, kBbsNameLength)); }

std::string bbsNameOfText(std::string_view utf8) {
  std::string name;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t start = at;
    const char32_t ch = decodeUtf8(utf8, at);
    const std::optional<unsigned char> byte = typedCharToCp437(ch);
    if (byte) {
      name.push_back(static_cast<char>(*byte));
      continue;
    }
    // U+FFFD stands for broken bytes but is also a real character, written EF BF BD; the source
    // bytes tell them apart, and the real one gets the CP437 message below.
    if (ch == 0xFFFD && utf8.substr(start, at - start) != "\xEF\xBF\xBD")
      throw RunRefused("--bbs takes text of the locale (UTF-8): byte " + std::to_string(start + 1) +
                       " of the name is not UTF-8");
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
    std::string shown(code);
    // Control characters are named by code alone, to keep them out of the message: U+20AC is
    // followed by its character in quotes, U+0009 is not.
    if (ch >= 0x20 && ch != 0x7F && !(ch >= 0x80 && ch < 0xA0))
      shown += " '" + std::string(utf8.substr(start, at - start)) + "'";
    throw RunRefused("--bbs: " + shown + " is not a character of the PC character set (CP437)");
  }
  return name;
}

}  // namespace talvor
