#pragma once
// What an escape sequence from the keyboard is, by its bytes alone. Home
// and End come in four spellings, depending on the terminal and its mode:
//   ESC [ H / ESC [ F    xterm and most others
//   ESC O H / ESC O F    the same in application cursor mode
//   ESC [ 1 ~ / ESC [ 4 ~  tmux, screen, the Linux console
//   ESC [ 7 ~ / ESC [ 8 ~  rxvt
// A control sequence (ESC [ parameters final byte) or a single shift
// (ESC O final byte) is complete at its final byte; the key parser drops
// one it does not know, and only that one.
#include <cstddef>
#include <span>
#include <string_view>

namespace talvor {

enum class EscapeKind {
  NotASequence,  // does not start with ESC [ or ESC O (ESC alone, an Alt key ...)
  Incomplete,    // the start of a sequence: more bytes are to come
  Home,
  End,
  Complete,  // any other whole sequence
};

struct EscapeScan {
  EscapeKind kind;
  std::size_t length;  // bytes of the sequence (Home, End, Complete); 0 otherwise
};

// Reads the sequence at the start of bytes.
EscapeScan scanEscapeSequence(std::string_view bytes);

// A whole sequence (Home, End or any other): more bytes cannot extend it.
inline bool isWholeSequence(const EscapeScan& scan) { return scan.length > 0; }

struct KeySpelling {
  std::string_view bytes;
  EscapeKind kind;  // Home or End
};

// The spellings of Home and End above, for the key map of the terminal.
std::span<const KeySpelling> homeEndSpellings();

}  // namespace talvor
