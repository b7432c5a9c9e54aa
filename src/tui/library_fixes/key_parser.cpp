// Keys from every common terminal, and no key lost behind one we do not know.
//
// FINAL CUT 0.8.0 knows the Home and End keys only as the terminal type's
// description spells them, and it takes an escape sequence it does not
// know for the start of a longer one: it waits for the keypress timeout and
// then empties its buffer, with the keys typed in the meantime. This
// definition takes the place of the library's FKeyboard::parseKeyString()
// (the library calls it through its symbol table, like FTermDetection::
// detect() in fc_quick_start.cpp) and runs before the library's own:
//   - every spelling of Home and End becomes that key, whatever TERM says;
//   - a whole sequence the library leaves waiting is dropped alone, and
//     the keys behind it are parsed at once.
// The library's buffer is a NUL-terminated byte array with its length in
// fifo_offset; its parser is called for everything else.
#include <final/final.h>

#include <dlfcn.h>

#include <cstring>
#include <string_view>

#include "widgets/escape_sequences.h"

namespace finalcut {
namespace {

using ParseKeyString = FKey (*)(FKeyboard*);

// The library's own parser, found behind this one.
ParseKeyString libraryParser() {
  static const auto parser =
      reinterpret_cast<ParseKeyString>(dlsym(RTLD_NEXT, "_ZN8finalcut9FKeyboard14parseKeyStringEv"));
  return parser;
}

}  // namespace

FKey FKeyboard::parseKeyString() {
  using talvor::EscapeKind;
  const auto drop = [this](std::size_t n) {
    std::memmove(fifo_buf, fifo_buf + n, FIFO_BUF_SIZE - n);
    std::memset(fifo_buf + FIFO_BUF_SIZE - n, 0, n);
    fifo_offset -= static_cast<int>(n);
    unprocessed_buffer_data = fifo_offset > 0;
  };
  const auto buffered = [this] { return std::string_view(fifo_buf, static_cast<std::size_t>(fifo_offset)); };

  const talvor::EscapeScan scan = talvor::scanEscapeSequence(buffered());
  if (scan.kind == EscapeKind::Home || scan.kind == EscapeKind::End) {
    drop(scan.length);
    return scan.kind == EscapeKind::Home ? FKey::Home : FKey::End;
  }
  const ParseKeyString parser = libraryParser();
  if (!parser) return getSingleKey();
  const FKey parsed = parser(this);
  if (parsed != FKey::Incomplete) return parsed;
  // The library waits for more bytes; a whole sequence never gets them.
  const talvor::EscapeScan waiting = talvor::scanEscapeSequence(buffered());
  if (waiting.kind != EscapeKind::Complete) return parsed;
  drop(waiting.length);
  return fifo_offset > 0 ? parseKeyString() : FKey::Incomplete;
}

}  // namespace finalcut
