// No key lost behind an escape sequence the library does not know.
//
// FINAL CUT 0.8.0 takes an escape sequence it does not know for the start
// of a longer one: it waits for the keypress timeout and then empties its
// buffer, with the keys typed in the meantime. This definition takes the
// place of the library's FKeyboard::parseKeyString() (the library calls it
// through its symbol table, like FTermDetection::detect() in
// quick_start.cpp) and runs the library's own parser first; a whole
// sequence the library leaves waiting is dropped alone, and the keys behind
// it are parsed at once. The library's buffer is a NUL-terminated byte
// array with its length in fifo_offset (key_parser_0.9.1.cpp: a ring).
#include <final/final.h>

#include <cstring>
#include <string_view>

#include "tui/library_fixes/library_release.h"
#include "widgets/escape_sequences.h"

static_assert(std::string_view{F_VERSION} == "0.8.0",
              "written for the key buffer of FINAL CUT 0.8.0: see key_parser_0.9.1.cpp for 0.9.1");

using ParseKeyString = finalcut::FKey (*)(finalcut::FKeyboard*);
TALVOR_LIBRARY_DEFINITION(ParseKeyString, _ZN8finalcut9FKeyboard14parseKeyStringEv)

namespace finalcut {

FKey FKeyboard::parseKeyString() {
  static const auto library = talvor::fc::library__ZN8finalcut9FKeyboard14parseKeyStringEv();
  static const bool written_for = talvor::fc::isLibraryRelease(library, {"0.8.0"});
  if (library == nullptr) {  // no library behind the program's definition
    clearKeyBuffer();
    return FKey::None;
  }
  const FKey parsed = library(this);
  if (!written_for || parsed != FKey::Incomplete) return parsed;
  // The library waits for more bytes; a whole sequence never gets them.
  const talvor::EscapeScan waiting =
      talvor::scanEscapeSequence(std::string_view(fifo_buf, static_cast<std::size_t>(fifo_offset)));
  if (!talvor::isWholeSequence(waiting)) return parsed;
  const std::size_t n = waiting.length;
  std::memmove(fifo_buf, fifo_buf + n, FIFO_BUF_SIZE - n);
  std::memset(fifo_buf + FIFO_BUF_SIZE - n, 0, n);
  fifo_offset -= static_cast<int>(n);
  unprocessed_buffer_data = fifo_offset > 0;
  return fifo_offset > 0 ? parseKeyString() : FKey::Incomplete;
}

}  // namespace finalcut
