#pragma once
// Names of the temporary files a save makes next to its target, so that
// one left by a killed save can be told apart and removed later.
#include <functional>
#include <string>
#include <string_view>

namespace talvor {

// A fresh name ".<target name>.talvor-<pid>-XXXXXX" (X random letters and
// digits) for a temporary file of targetName; a very long target name is
// cut so that the whole stays a valid file name.
std::string temporaryNameFor(std::string_view targetName);

// The pid in a temporary file name made for targetName, or 0 when name is
// not one of them.
long temporaryOwner(std::string_view name, std::string_view targetName);

// Removes the temporary files of targetName in dir whose process is gone.
// Best effort: what cannot be read or removed stays.
void removeStaleTemporaries(const std::string& dir, std::string_view targetName);
// The same for every target name that isTarget accepts (as cut in the
// temporary name), in one look at the folder.
void removeStaleTemporaries(const std::string& dir, const std::function<bool(std::string_view)>& isTarget);

}  // namespace talvor
