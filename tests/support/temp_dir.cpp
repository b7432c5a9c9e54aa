/*
 * Gives a test its own scratch directory and, separately, a temporary change of the current
 * directory. Both undo their work in the destructor, where errors go into an error_code that is
 * ignored, so that cleaning up does not throw on a file system error.
 */
#include "support/temp_dir.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace talvor::test {

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "talvor-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so templ must be a writable string and holds the
  // real path only afterwards.
  if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  path_ = templ;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Tests take write permission away from directories; give it back first.
  for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
    if (e.is_directory(ec))
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(file(name), std::ios::binary);
  out << bytes;
}

std::string TempDir::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

ChangeDirectory::ChangeDirectory(const std::string& dir) : previous_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(dir);
}

ChangeDirectory::~ChangeDirectory() {
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
}

}  // namespace talvor::test
