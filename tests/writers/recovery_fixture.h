#pragma once
// What the recovery file's tests start from: in a scratch current directory
// of its own, the doors list with one door described and not saved, which
// writeRecoveryFile keeps.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "app/list/convfile_commands.h"
#include "base/file_errors.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor::test {

inline const std::string kRecoveryName = "Ripdoors.recovered";
// The unsaved door as the recovery file holds it: a converted file.
inline const std::string kRecoveryBytes = " 1\r\nZORK     Adventure              1\r\n";

class UnsavedDoor : public ::testing::Test {
 protected:
  UnsavedDoor() : cd_(dir.path()) {
    app.state.FileType = kDoors;
    app.main.listFor(kDoors).assign({"ZORK     Adventure              1"});
    app.state.UnsavedChanges = 1;
  }

  // What writing the recovery file says: its name, or the failure in the
  // words the program's error boxes use.
  std::string written() const {
    try {
      const auto name = writeRecoveryFile(app);
      return name ? *name : "nothing to keep";
    } catch (const FileError& e) {
      return "Error!!!  " + e.description();
    }
  }

  TempDir dir;

 private:
  ChangeDirectory cd_;

 protected:
  ScriptedOperator op;
  App app{op};
};

}  // namespace talvor::test
