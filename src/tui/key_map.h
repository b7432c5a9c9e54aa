#pragma once
// Keys the terminal's description does not name, taught to the library.

namespace talvor::fc {

// Home and End in every spelling of widgets/escape_sequences.h, whatever
// TERM says (tmux sends ESC [ 1 ~ where xterm's description has ESC O H,
// and xterm's names ESC [ 1 ~ "Find"), and Shift+Home and Shift+End as
// xterm spells them (ESC [ 1 ; 2 H and F), which tmux sends whatever the
// pane's TERM (the description of "screen" has neither). Call it after the
// terminal is initialised: the library reads the description into its key
// map there.
void addEveryHomeAndEnd();

}  // namespace talvor::fc
