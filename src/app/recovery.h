#pragma once
// Unsaved work kept when a signal ends the program: copies of the item list
// and of the editor's text, each written to a new file that replaces
// nothing, and found again when the edited file is next opened.
#include <optional>
#include <string>
#include <vector>

namespace talvor {

struct App;

inline constexpr const char* kRecoverySuffix = ".recovered";

struct RecoveryCopy {
  std::string name;   // the name wanted; a taken one gets a number added
  std::string bytes;  // the whole file, CP437 with the line ends it had
};

// The unsaved item list (a converted file in the current directory, named
// after the kind) and the editor's unsaved text (beside its file), in that
// order; empty when nothing is unsaved. A copy of the data: it stays valid
// whatever the program does next.
std::vector<RecoveryCopy> unsavedWork(const App& app);

// Writes copy through the file writer under copy.name, or name.1, name.2 ...
// when the name is taken: never replacing a file or following a link.
// Returns the name written; throws FileError when it cannot be written.
std::string writeRecoveryCopy(const RecoveryCopy& copy);

// The newest recovery file of fileName (fileName.recovered, then its
// numbered names), if there is one.
std::optional<std::string> findRecoveryFile(const std::string& fileName);

}  // namespace talvor
