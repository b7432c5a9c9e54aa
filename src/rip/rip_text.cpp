#include "rip/rip_text.h"

#include <array>
#include <stdexcept>

namespace talvor {

std::string megaNum(unsigned value, std::size_t digits) {
  static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string out(digits, '0');
  for (std::size_t i = digits; i-- > 0;) {
    out[i] = kDigits[value % 36];
    value /= 36;
  }
  if (value != 0) throw std::out_of_range("mega-number too large for its field");
  return out;
}

std::string ripText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 4);
  appendRipText(out, text);
  return out;
}

namespace {

// The bytes that stand for themselves in a text parameter, one look-up each:
// every button of a menu of thousands passes through here.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (std::size_t c = 32; c < plain.size(); ++c) plain[c] = c != '\\' && c != '|' && c != '!' && c != '<';
  return plain;
}();

bool plain(char c) { return kPlain[static_cast<unsigned char>(c)]; }

}  // namespace

void appendRipText(std::string& out, std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = i;
    while (j < text.size() && plain(text[j])) ++j;
    out.append(text, i, j - i);
    if (j == text.size()) break;
    const char c = text[j];
    if (c == '\\' || c == '|' || c == '!') {
      out.push_back('\\');
      out.push_back(c);
    } else if (c == '<') {
      out.push_back('<');
      if (j + 1 < text.size() && text[j + 1] == '>') out.push_back(' ');  // the '>' follows as it is
    } else {
      out.push_back(' ');  // a control character
    }
    i = j + 1;
  }
}

}  // namespace talvor
