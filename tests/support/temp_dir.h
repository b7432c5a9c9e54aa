#pragma once
// A scratch directory for one test, removed afterwards, with helpers to
// write and read files byte for byte.
#include <string>

namespace talvor::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;  // empty when missing
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

// Makes the process's current directory dir for the lifetime of the object.
class ChangeDirectory {
 public:
  explicit ChangeDirectory(const std::string& dir);
  ~ChangeDirectory();

 private:
  std::string previous_;
};

}  // namespace talvor::test
