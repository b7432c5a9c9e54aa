/*
 * Loads expected bytes from the source tree named by an environment variable; a failed lookup is
 * recorded as a test failure and gives an empty string.
 */
#include "support/fixture_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace talvor::test {

std::string readFixture(const std::string& name) {
  const char* source = std::getenv("TALVOR_SOURCE_DIR");
  if (source == nullptr || *source == '\0') {
    ADD_FAILURE() << "TALVOR_SOURCE_DIR is not set: run the tests through ctest, or set it to the source folder";
    return {};
  }
  const std::string path = std::string(source) + "/tests/fixtures/" + name;
  // Binary mode keeps line ends as they are in the file, so comparisons are byte for byte.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read the fixture " << path;
    return {};
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace talvor::test
