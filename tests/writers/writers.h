#pragma once
// The program's four writers that replace a file (Save, Make Rip, the
// editor's Save, Config), each run the way the operator runs it, writing its
// file in the current directory, so that one set of file faults can be put
// to all of them.
#include <string>
#include <vector>

namespace talvor::test {

class Writer {
 public:
  virtual ~Writer() = default;
  virtual const char* name() const = 0;
  // The file it writes, in the current directory.
  virtual std::string target() const = 0;
  // The bytes a save writes.
  virtual std::string newBytes() const = 0;
  // Its message when the save worked, with the full path written on its
  // second line ("" when it shows none).
  virtual std::string savedText() const = 0;
  // Its message when a directory has the name.
  virtual std::string directoryText() const = 0;
  // True when the operator names the file (Config's name is fixed).
  virtual bool takesAnyName() const { return true; }
  // Runs it on a fresh program state, writing `name` (its target() when it
  // takes no other). The operator says yes to an overwrite question (asked
  // for a readable regular file) and, when `works` is false, gives up at the
  // prompt a failure leads back to. Returns the texts of the OK boxes it
  // showed, joined by " | ".
  virtual std::string runOn(const std::string& name, bool works) const = 0;
  std::string run(bool works) const { return runOn(target(), works); }
};

// Save, Make Rip, the editor's Save and Config.
const std::vector<const Writer*>& replacingWriters();

}  // namespace talvor::test
