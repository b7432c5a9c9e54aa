/*
 * Renders bytes as a quoted, C-like literal for failure messages, so that control and non-ASCII
 * bytes can be told apart on a terminal.
 */
#include "support/table.h"

#include <cstdio>

namespace talvor::test {

std::string printable(std::string_view bytes) {
  std::string out = "\"";
  for (const char ch : bytes) {
    // Without the unsigned cast, 0x82 could be negative and print with extra F digits instead of
    // \x82.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      default:
        if (c >= 32 && c < 127) {
          out += ch;
        } else {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", c);
          out += hex;
        }
    }
  }
  return out + "\"";
}

}  // namespace talvor::test
