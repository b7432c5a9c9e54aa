#pragma once
// The one test the windows use to tell a key that types a character from a
// control, function or Alt key.
#include <final/final.h>

#include <cstdint>

namespace talvor::fc {

inline bool isCharacterKey(finalcut::FKey key) {
  const auto k = static_cast<std::uint32_t>(key);
  return k >= 0x20 && k != 0x7F && k <= 0x10FFFF;
}

}  // namespace talvor::fc
