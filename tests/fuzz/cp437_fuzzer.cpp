// The PC character set both ways. Properties: every byte string comes back
// from its UTF-8 glyphs; UTF-8 that converts is exactly the UTF-8 of what it
// converts to (so no overlong form, surrogate or stray byte gets through);
// the decoder moves on by 1 to 4 bytes and gives a Unicode scalar value.
#include <cstdint>

#include "base/cp437.h"
#include "fuzz_support.h"

using namespace talvor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = cp437ToUtf8(bytes);
  const auto back = utf8ToCp437(utf8);
  FUZZ_CHECK(back && *back == bytes, fuzz::shown(bytes));

  if (const auto cp437 = utf8ToCp437(bytes)) {
    FUZZ_CHECK(cp437->size() <= bytes.size(), fuzz::shown(bytes));
    FUZZ_CHECK(cp437ToUtf8(*cp437) == bytes, "accepted as another text: " + fuzz::shown(bytes));
  }

  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t start = pos;
    const char32_t ch = decodeUtf8(bytes, pos);
    FUZZ_CHECK(pos > start && pos - start <= 4 && pos <= bytes.size(), fuzz::shown(bytes));
    FUZZ_CHECK(ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF), fuzz::shown(bytes));
    if (ch != 0xFFFD) {
      std::string again;
      appendUtf8(again, ch);
      FUZZ_CHECK(again == bytes.substr(start, pos - start), "decoded from a longer form: " + fuzz::shown(bytes));
    }
  }
  return 0;
}
