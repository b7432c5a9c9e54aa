/*
 * Encodes numbers and text for RIPscrip commands, where some characters have a meaning of their
 * own.
 */
#include "ripgen/rip_text.h"

#include <stdexcept>

namespace talvor {

std::string megaNum(unsigned value, std::size_t digits) {
  static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string out(digits, '0');
  // Digits are filled from the right: 37 in two digits gives "11". Anything left over did not fit
  // and throws.
  for (std::size_t i = digits; i-- > 0;) {
    out[i] = kDigits[value % 36];
    value /= 36;
  }
  if (value != 0) throw std::out_of_range("mega-number too large for its field");
  return out;
}

// For example, a|b becomes a\|b and <> becomes < >, so a label cannot end its own field.
std::string ripText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 4);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' || c == '|' || c == '!') {
      out.push_back('\\');
      out.push_back(c);
    } else if (static_cast<unsigned char>(c) < 32) {
      out.push_back(' ');
    } else if (c == '<' && i + 1 < text.size() && text[i + 1] == '>') {
      out += "< ";  // the '>' follows on the next round
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace talvor
