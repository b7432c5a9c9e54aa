#pragma once
// Expected files kept under tests/fixtures, shared by the unit and the
// end-to-end tests: the bytes exactly as the program must write them.
#include <string>

namespace talvor::test {

// The bytes of tests/fixtures/<name>. The folder is found through
// TALVOR_SOURCE_DIR (ctest sets it); without it, or without the file, the
// test fails and gets an empty text.
std::string readFixture(const std::string& name);

}  // namespace talvor::test
