#pragma once
// A 64-bit FNV-1a hash (Fowler, Noll, Vo: each byte is XORed into the hash,
// which is then multiplied by the FNV prime 2^40 + 2^8 + 0xb3, starting from
// the offset basis 0xcbf29ce484222325). Quick, a few lines, and good enough
// to tell a file's bytes from another version of them or to key a path;
// not meant to stand against someone who crafts collisions.
#include <cstdint>
#include <string>
#include <string_view>

namespace talvor {

inline constexpr std::uint64_t kFnv1aOffsetBasis = 0xcbf29ce484222325ULL;
inline constexpr std::uint64_t kFnv1aPrime = 0x100000001b3ULL;

// The hash of bytes, carried on from hash: hashing a text in pieces gives
// the hash of the whole.
constexpr std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = kFnv1aOffsetBasis) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= kFnv1aPrime;
  }
  return hash;
}

// The hash as 16 lower-case hexadecimal digits.
std::string hashHex(std::uint64_t hash);

// The hash of a regular file's bytes, read a piece at a time. Throws
// FileError (base/file_io.h's checks).
std::uint64_t fnv1aOfFile(const std::string& path);

}  // namespace talvor
