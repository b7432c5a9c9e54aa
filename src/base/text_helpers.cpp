#include "base/text_helpers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace talvor {
namespace {

bool ignorable(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// The text with the ignorable bytes left out, one byte at a time (no copy:
// a level field may be any length).
class Significant {
 public:
  explicit Significant(std::string_view text) : text_(text) { skip(); }
  bool done() const { return at_ >= text_.size(); }
  char peek() const { return text_[at_]; }  // when !done()
  void advance() {
    ++at_;
    skip();
  }

 private:
  void skip() {
    while (at_ < text_.size() && ignorable(text_[at_])) ++at_;
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

bool isDigit(const Significant& s) { return !s.done() && s.peek() >= '0' && s.peek() <= '9'; }

}  // namespace

double numericValueOfAnyText(std::string_view text) {
  Significant s(text);
  if (!s.done() && s.peek() == '&') {
    Significant radix = s;
    radix.advance();
    const char r = radix.done() ? '\0' : radix.peek();
    if (r == 'H' || r == 'h' || r == 'O' || r == 'o') {
      const int base = (r == 'H' || r == 'h') ? 16 : 8;
      double v = 0;
      for (radix.advance(); !radix.done() && digitValue(radix.peek()) < base; radix.advance())
        v = v * base + digitValue(radix.peek());
      return v;
    }
  }

  double sign = 1;
  if (!s.done() && (s.peek() == '+' || s.peek() == '-')) {
    if (s.peek() == '-') sign = -1;
    s.advance();
  }
  double v = 0;
  for (; isDigit(s); s.advance()) v = v * 10 + (s.peek() - '0');
  if (!s.done() && s.peek() == '.') {
    double scale = 0.1;
    for (s.advance(); isDigit(s); s.advance(), scale /= 10) v += (s.peek() - '0') * scale;
  }
  return sign * v;
}

std::string numberText(double value) {
  char buf[400];  // room for every double written out in full
  const double magnitude = std::fabs(value);
  if (magnitude == std::floor(magnitude) && magnitude < 1e15) {
    // Whole numbers are exact as integers, and far quicker to write so:
    // the readers number every entry of a 65,535-conference CNAMES.
    *std::to_chars(buf, buf + sizeof buf - 1, static_cast<long long>(magnitude)).ptr = '\0';
  } else {
    std::snprintf(buf, sizeof buf, "%.15g", magnitude);
  }
  if (std::strchr(buf, 'e') != nullptr) {
    // Never an exponent, which would read back as its digits before the "e":
    // the same 15 digits written out in full.
    double rounded = std::strtod(buf, nullptr);
    if (!std::isfinite(rounded)) rounded = magnitude;  // rounding up past the largest double
    const auto end = std::to_chars(buf, buf + sizeof buf - 1, rounded, std::chars_format::fixed).ptr;
    *end = '\0';
  }
  std::string digits = buf;
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);  // " .5" as DOS writes it
  std::string text(1, value < 0 ? '-' : ' ');
  text += digits;
  return text;
}

std::string_view trimTrailingBlanksView(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return text.substr(0, n);
}

std::string trimTrailingBlanks(std::string_view text) { return std::string(trimTrailingBlanksView(text)); }

std::string normalizedNumberText(std::string_view typed) {
  std::size_t b = 0;
  while (b < typed.size() && typed[b] == ' ') ++b;
  std::string_view rest = trimTrailingBlanksView(typed.substr(b));
  if (rest.empty()) return {};
  std::string text(1, ' ');
  text += rest;
  return text;
}

std::string padTo(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

std::string_view fromColumn(std::string_view text, std::size_t column) {
  if (column == 0 || text.size() < column) return {};
  return text.substr(column - 1);
}

std::string upperAscii(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string lowerAscii(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

DosLines::DosLines(std::string_view text, CtrlZ ctrlZ) : text_(text) {
  if (ctrlZ == CtrlZ::EndsText && !text_.empty())
    if (const void* eof = std::memchr(text_.data(), '\x1A', text_.size()))
      text_ = text_.substr(0, static_cast<std::size_t>(static_cast<const char*>(eof) - text_.data()));
}

namespace {

// The first CR or LF from p on, or end. Eight bytes are looked at a time
// (a CNAMES has up to 2.2 million short lines): a byte equal to CR or LF
// turns into a zero byte of x ^ CR.., x ^ LF.., and the lowest zero byte of
// a word is found exactly by the borrow trick.
const char* lineEnd(const char* p, const char* end) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    for (; end - p >= 8; p += 8) {
      std::uint64_t x;
      std::memcpy(&x, p, 8);
      const std::uint64_t cr = x ^ (kOnes * '\r');
      const std::uint64_t lf = x ^ (kOnes * '\n');
      const std::uint64_t found = (((cr - kOnes) & ~cr) | ((lf - kOnes) & ~lf)) & kHighs;
      if (found != 0) return p + std::countr_zero(found) / 8;
    }
  }
  while (p != end && *p != '\r' && *p != '\n') ++p;
  return p;
}

}  // namespace

bool DosLines::next(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  const char* const begin = text_.data() + pos_;
  const char* const end = text_.data() + text_.size();
  const char* p = lineEnd(begin, end);
  line = std::string_view(begin, static_cast<std::size_t>(p - begin));
  if (p != end) {
    if (*p == '\r' && p + 1 != end && p[1] == '\n') ++p;
    ++p;
  }
  pos_ = static_cast<std::size_t>(p - text_.data());
  return true;
}

std::vector<std::string_view> splitTextLines(std::string_view text, CtrlZ ctrlZ) {
  std::vector<std::string_view> lines;
  DosLines reader(text, ctrlZ);
  for (std::string_view line; reader.next(line);) lines.push_back(line);
  return lines;
}

}  // namespace talvor
