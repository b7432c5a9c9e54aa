#pragma once
// What the command-line tests share: a folder of their own to run in, the
// demo system's files there when asked, and the command line run as the
// program runs it, its output and errors kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/temp_dir.h"

namespace talvor {

class CliFixture : public ::testing::Test {
 protected:
  CliFixture() : cd_(dir.path()) {}

  // The demo BBS's lists (scripts/make-demo.sh) in the folder.
  void makeDemo() {
    const char* src = std::getenv("TALVOR_SOURCE_DIR");
    ASSERT_NE(src, nullptr) << "TALVOR_SOURCE_DIR names the source tree (ctest sets it)";
    ASSERT_EQ(std::system((std::string(src) + "/scripts/make-demo.sh " + dir.path()).c_str()), 0);
  }

  int cli(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return runCommandLine(args, out, err);
  }

  test::TempDir dir;

 private:
  test::ChangeDirectory cd_;

 protected:
  std::ostringstream out, err;
};

}  // namespace talvor
