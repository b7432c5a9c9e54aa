/*
 * Writes a hash as hexadecimal text, and hashes a file through one fixed buffer by passing the
 * running value from piece to piece.
 */
#include "base/fnv1a_hash.h"

#include <array>

#include "base/file_io.h"

namespace talvor {

std::string hashHex(std::uint64_t hash) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  // Filled from the right, lowest four bits first: 0x1f gives fourteen zeros, then "1f".
  for (std::size_t i = 16; i-- > 0; hash >>= 4) text[i] = kDigits[hash & 0xf];
  return text;
}

std::uint64_t fnv1aOfFile(const std::string& path) {
  FileReader file(path);
  constexpr std::size_t kPieceBytes = 64 * 1024;
  std::array<char, kPieceBytes> buffer{};
  std::uint64_t hash = kFnv1aOffsetBasis;
  for (std::size_t got; (got = file.read(buffer.data(), buffer.size())) > 0;)
    hash = fnv1a(std::string_view(buffer.data(), got), hash);
  return hash;
}

}  // namespace talvor
