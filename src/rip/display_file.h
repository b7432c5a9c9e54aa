#pragma once
// An ANSI or plain display file as a PCBoard caller's PC shows it: the
// text on an 80 x 25 text screen (text_screen.h), with the ANSI escapes
// (colours, cursor moves, erases), PCBoard's @X colour codes (@Xbf:
// background then foreground, in hex; @X00 keeps the colour, @XFF takes the
// kept one back) and its display codes: @CLS@ clears the screen, @POFF@ and
// @PON@ turn the More? prompt of a full screen off and on (it is on at the
// start), @MORE@ shows it. A form feed clears the screen; the first Ctrl-Z
// ends the file.
//
// A page is the screen as the caller sees it at each More? prompt, with the
// prompt: at each @MORE@, and while pausing is on, when 23 lines have gone
// by since the last prompt or clear (PCBoard's usual page length); and the
// screen at the end of the file when anything was drawn after the last
// prompt (or nothing was drawn at all).
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "base/byte_source.h"
#include "rip/cell_picture.h"
#include "rip/rip_reader.h"
#include "rip/rip_undrawn.h"

namespace talvor {

// What the caller sees at the prompt, in the colours of the text there.
inline constexpr std::string_view kMorePromptText = "More? ";
inline constexpr int kPcbPageLength = 23;

struct TextScreenPage {
  CellPicture cells;
  std::size_t endLine = 0;  // the line of the file where the screen ends
};

// True when the file holds a RIP command (it is then a RIP file: a RIP
// terminal draws it). The source is read up to the first one.
bool holdsRipCommands(std::string_view bytes);
bool holdsRipCommands(ByteSource& source);

// Calls onPage with each page in order until it returns false; returns what
// was left out: ANSI codes not drawn, and @ codes PCBoard fills in for each
// caller (@USER@ ...), which are drawn as written. The source is read a
// piece at a time: one screen and a piece of the file are held, whatever
// its length.
std::vector<RipUndrawn> drawDisplayFile(std::string_view bytes, const std::function<bool(TextScreenPage&&)>& onPage);
std::vector<RipUndrawn> drawDisplayFile(ByteSource& source, const std::function<bool(TextScreenPage&&)>& onPage);

}  // namespace talvor
