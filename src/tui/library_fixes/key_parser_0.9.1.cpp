// No key lost behind an escape sequence the library does not know.
//
// FINAL CUT 0.9.1 takes an escape sequence it does not know for the start
// of a longer one: it waits until no key has come for the keypress timeout
// and then empties its buffer, with every key typed in the meantime. This
// definition takes the place of the library's FKeyboard::parseKeyString()
// (the library calls it through its symbol table) and runs the library's
// own parser first; a whole sequence the library leaves waiting is dropped
// alone, and the keys behind it are parsed at once. The library's buffer
// is a ring of bytes (key_parser_0.8.0.cpp: a byte array).
#include <final/final.h>

#include <string>
#include <string_view>

#include "tui/library_fixes/library_release.h"
#include "widgets/escape_sequences.h"

static_assert(std::string_view{F_VERSION} == "0.9.1",
              "written for the key buffer of FINAL CUT 0.9.1: see key_parser_0.8.0.cpp for 0.8.0");

using ParseKeyString = finalcut::FKey (*)(finalcut::FKeyboard*);
TALVOR_LIBRARY_DEFINITION(ParseKeyString, _ZN8finalcut9FKeyboard14parseKeyStringEv)

namespace finalcut {

auto FKeyboard::parseKeyString() -> FKey {
  static const auto library = talvor::fc::library__ZN8finalcut9FKeyboard14parseKeyStringEv();
  static const bool written_for = talvor::fc::isLibraryRelease(library, {"0.9.1"});
  if (library == nullptr) {  // no library behind the program's definition
    fifo_buf.clear();
    return FKey::None;
  }
  const FKey parsed = library(this);
  if (!written_for || parsed != FKey::Incomplete) return parsed;
  // The library waits for more bytes; a whole sequence never gets them.
  std::string buffered;
  for (std::size_t i = 0; i < fifo_buf.getSize(); ++i) buffered.push_back(fifo_buf[i]);
  const talvor::EscapeScan waiting = talvor::scanEscapeSequence(buffered);
  if (!talvor::isWholeSequence(waiting)) return parsed;
  fifo_buf.pop(waiting.length);
  return fifo_buf.hasData() ? parseKeyString() : FKey::Incomplete;
}

}  // namespace finalcut
