#pragma once
// The error box every command shows, on the operator alone, so that the
// windows' models report errors without the App.
#include <string>

namespace talvor {

class Operator;

// Warning tone, an OK box with "Error!!!  " and the description (and where,
// on a second line, when known), then the click.
void reportError(Operator& op, const std::string& description, const std::string& where);

}  // namespace talvor
