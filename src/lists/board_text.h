#pragma once
// The text fields of the board's configuration files (PCBOARD.DAT, CNAMES,
// PCBML.DAT), as their readers share them.
#include <cstddef>
#include <string>
#include <string_view>

namespace talvor {

// A text field: each tab a blank (hand-edited files hold them), trailing
// blanks removed.
std::string boardTextField(std::string_view line);
// A path or number field: the same, and blanks removed at the start too.
std::string boardPathField(std::string_view line);

// Throws FileError ("line N") when line holds a control byte other than a
// tab: a NUL or the like means a binary file, not the text one expected.
void checkNoBinaryBytes(std::string_view line, std::size_t lineNumber);

// "\"text\"" for an error message: at most 60 bytes, control bytes as \xNN.
std::string quotedForMessage(std::string_view text);

}  // namespace talvor
