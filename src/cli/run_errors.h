#pragma once
// How a command ends: its errors, the message each gives and the exit code.
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "base/run_failures.h"

namespace talvor::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitBadInput = 1;  // or a failed write: nothing replaced
inline constexpr int kExitUsage = 2;

// Wrong usage: the message, on one line, after "talvor: COMMAND: ". A
// run refused below the command line is shown the same way.
using UsageError = RunRefused;

// Bad input or a failed write, shown as "talvor: FILE: where: description"
// ("talvor: CNAMES: line 67: Input past end of file"); without where when
// no place in the file is known.
using talvor::InputError;

// The message line of an input error, with its line end.
std::string inputErrorLine(const InputError& e);

// Runs a command's body and turns what it throws into the message and the
// exit code: UsageError 2, InputError (and any FileError) 1.
int runGuarded(std::string_view command, std::ostream& err, const std::function<int()>& body);

}  // namespace talvor::cli
