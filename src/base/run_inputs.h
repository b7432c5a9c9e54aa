#pragma once
// The inputs of a run opened at its start (base/input_file.h), their
// failures named as the run's messages name them.
#include <optional>
#include <string>
#include <vector>

#include "base/file_errors.h"
#include "base/input_file.h"
#include "base/run_failures.h"

namespace talvor {

// Throws RunRefused when "-" stands more than once among names: standard
// input can be read only once.
void readStandardInputOnce(const std::vector<std::string>& names);

// The input a name given to the run stands for, opened now: "-" standard
// input, else the name, or the one name of its folder that differs from it
// only in case when it does not exist. Throws InputError (also when two or
// more do).
InputFile openInput(const std::string& name);
// The same, or nullopt when nothing of that name exists (in any case): an
// earlier converted file not made yet.
std::optional<InputFile> openInputIfAny(const std::string& name);

// The name messages give an input: the name found on disk, or "standard
// input".
std::string shownInput(const InputFile& input);

// A failure met in the file of that name (or "-"), as the run reports it:
// "line 67", as the readers give it, becomes "line 67".
InputError inputErrorOf(const std::string& path, const FileError& e);

}  // namespace talvor
