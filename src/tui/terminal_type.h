#pragma once
// The terminal type, checked before the widget library starts: the library
// aborts on a type terminfo does not know.
#include <string>

namespace talvor::fc {

// What is wrong with $TERM and how to mend it, as the program says it; empty
// when terminfo knows the type.
std::string terminalTypeProblem();

}  // namespace talvor::fc
