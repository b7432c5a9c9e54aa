#pragma once
// What the tests of the installed extras share: the installed tree's paths
// (ctest names them), reading a file, and a shell command's output.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace talvor::dist {

// A path ctest gives (in the install tree, or the source); the test fails
// without it.
inline std::string installedPath(const char* variable) {
  const char* value = std::getenv(variable);
  EXPECT_TRUE(value != nullptr && *value != '\0') << variable << " is not set (ctest sets it)";
  return value != nullptr ? value : "";
}

// The bytes of a file; the test fails when it cannot be read.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A word for sh: in single quotes.
inline std::string shellWord(const std::string& word) {
  std::string q = "'";
  for (const char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs command with sh; its standard output and error together in output.
// Returns the exit status (-1 when it did not exit).
inline int runShell(const std::string& command, std::string& output) {
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return -1;
  output.clear();
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) output.append(buffer, n);
  const int status = ::pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace talvor::dist
