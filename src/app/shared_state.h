#pragma once
// The program-wide variables every window reads and writes. One object,
// owned by the application, passed to every command.
#include <string>

#include "lists/list_kind.h"

namespace talvor {

struct SharedState {
  ListKind FileType = kNone;  // kind of the list in the main window
  int UnsavedChanges = 0;     // 1 = a description was edited since the last save or load
  int MenuScheme = 0;         // 0-6
  int ItemScheme = 0;         // 0-7
  std::string CurrentFile;    // path as typed or chosen (native bytes)
  double HighItemNumber = 0;
};

}  // namespace talvor
