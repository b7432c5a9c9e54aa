#pragma once
// Where the list in the main window came from: the files Save, Refresh and
// the questions before a write know about.
#include <optional>
#include <string>
#include <vector>

#include "app/tracked_file.h"

namespace talvor {

struct ListSource {
  // The converted file the list was loaded from or last saved to: Save
  // offers it and replaces it without asking while it is unchanged.
  std::optional<TrackedFile> convertedFile;
  // The PCBoard list the list was read from, by a load or a refresh.
  std::optional<TrackedFile> pcbList;
  // The level answer the PCBoard list was read with (empty when none).
  std::string level;
  // The entries as that PCBoard list gave them (empty after a converted
  // file's load): the ones still equal to these were never edited.
  std::vector<std::string> asRead;
};

}  // namespace talvor
