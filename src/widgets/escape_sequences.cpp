#include "widgets/escape_sequences.h"

#include <array>

namespace talvor {
namespace {

constexpr char kEsc = '\x1b';

constexpr std::array<KeySpelling, 8> kHomeEnd = {{
    {"\x1b[H", EscapeKind::Home},
    {"\x1bOH", EscapeKind::Home},
    {"\x1b[1~", EscapeKind::Home},
    {"\x1b[7~", EscapeKind::Home},
    {"\x1b[F", EscapeKind::End},
    {"\x1bOF", EscapeKind::End},
    {"\x1b[4~", EscapeKind::End},
    {"\x1b[8~", EscapeKind::End},
}};

bool isParameter(char c) { return c >= 0x30 && c <= 0x3F; }     // digits ; < = > ?
bool isIntermediate(char c) { return c >= 0x20 && c <= 0x2F; }  // blank ! " # ...
bool isFinal(char c) { return c >= 0x40 && c <= 0x7E; }

// Length of the control or single-shift sequence at the start of bytes
// (which start with ESC and '[' or 'O'), or 0 while it is incomplete.
std::size_t sequenceLength(std::string_view bytes) {
  std::size_t i = 2;
  while (i < bytes.size() && isParameter(bytes[i])) ++i;
  while (i < bytes.size() && isIntermediate(bytes[i])) ++i;
  if (i == bytes.size()) return 0;
  // A byte that cannot be part of it (Enter, say) ends it too; that byte
  // is a key of its own and stays.
  return isFinal(bytes[i]) ? i + 1 : i;
}

}  // namespace

EscapeScan scanEscapeSequence(std::string_view bytes) {
  if (bytes.size() < 2 || bytes[0] != kEsc || (bytes[1] != '[' && bytes[1] != 'O'))
    return {bytes.size() == 1 && bytes[0] == kEsc ? EscapeKind::Incomplete : EscapeKind::NotASequence, 0};
  for (const KeySpelling& s : kHomeEnd)
    if (bytes.substr(0, s.bytes.size()) == s.bytes) return {s.kind, s.bytes.size()};
  // The X11 mouse report is ESC [ M and three bytes of any value.
  if (bytes.substr(0, 3) == "\x1b[M")
    return bytes.size() >= 6 ? EscapeScan{EscapeKind::Complete, 6} : EscapeScan{EscapeKind::Incomplete, 0};
  const std::size_t n = sequenceLength(bytes);
  if (n == 0) return {EscapeKind::Incomplete, 0};
  return {EscapeKind::Complete, n};
}

std::span<const KeySpelling> homeEndSpellings() { return kHomeEnd; }

}  // namespace talvor
