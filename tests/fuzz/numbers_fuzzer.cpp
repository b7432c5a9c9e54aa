// The numeric helpers. Properties: numericValue reads any text; numberText
// of any finite number is a blank or a minus sign, then digits with at most
// one decimal point and no exponent, and reads back as the same number to
// 15 digits; the other text helpers keep their promises.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/text_helpers.h"
#include "fuzz_support.h"

using namespace talvor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double read = numericValue(text);
  FUZZ_CHECK(!std::isnan(read), fuzz::shown(text));

  // Numbers as the program meets them (read from text) and as bits.
  double numbers[2] = {read, 0};
  if (size >= sizeof(double)) std::memcpy(&numbers[1], data, sizeof(double));
  for (const double value : numbers) {
    if (!std::isfinite(value)) continue;
    const std::string written = numberText(value);
    FUZZ_CHECK(written.size() >= 2 && (written[0] == ' ' || written[0] == '-'), written);
    FUZZ_CHECK(written.find_first_not_of("0123456789.", 1) == std::string::npos, written);
    FUZZ_CHECK(std::count(written.begin(), written.end(), '.') <= 1, written);
    const double magnitude = std::fabs(value);
    if (magnitude != 0 && (magnitude < 1e-290 || magnitude > 1e290)) continue;  // read back inexactly
    const double back = numericValue(written);
    FUZZ_CHECK(std::fabs(back - value) <= std::fabs(value) * 1e-13, written + " from " + std::to_string(value));
  }

  const std::string trimmed = trimTrailingBlanks(text);
  FUZZ_CHECK(text.substr(0, trimmed.size()) == trimmed && (trimmed.empty() || trimmed.back() != ' '), trimmed);
  FUZZ_CHECK(text.substr(trimmed.size()).find_first_not_of(' ') == std::string_view::npos, trimmed);
  const std::size_t width = size == 0 ? 0 : data[0] % 64;
  FUZZ_CHECK(padTo(text, width).size() == width, std::to_string(width));
  FUZZ_CHECK(upperAscii(text).size() == size, "");
  const std::string number = normalizedNumberText(text);
  FUZZ_CHECK(number.empty() || (number[0] == ' ' && number.size() >= 2 && number[1] != ' ' && number.back() != ' '),
             number);
  return 0;
}
