#pragma once
// Texts in RIPscrip commands: mega-numbers and user text made safe to stand
// inside a command.
#include <string>
#include <string_view>

namespace talvor {

// value as a mega-number of `digits` base-36 digits (0-9, A-Z), most
// significant first, e.g. megaNum(424, 2) == "BS". The value must fit.
std::string megaNum(unsigned value, std::size_t digits);

// User text (a label, a selection number, a page title) as it must be
// written inside a RIPscrip text parameter:
//  - "\" becomes "\\", "|" becomes "\|", "!" becomes "\!" (a bare "|" would
//    end the command, a "\" at the end of a line would continue it);
//  - "<>" becomes "< >", since a button text has no way to hold it;
//  - a control character (code below 32) becomes a blank.
// Text without any of these comes back unchanged.
std::string ripText(std::string_view text);
// The same, appended to out.
void appendRipText(std::string& out, std::string_view text);

}  // namespace talvor
