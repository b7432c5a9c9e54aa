#pragma once
// A file this run read or wrote, as the App remembers it; app/file_replace.h
// decides from it whether a write may replace a file without asking.
#include <string>

#include "base/file_stamp.h"

namespace talvor {

// A file this run read or wrote, and what it was then.
struct TrackedFile {
  std::string path;
  FileStamp stamp;
};

}  // namespace talvor
