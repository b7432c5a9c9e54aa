#pragma once
// Runs the part of a test where file permissions must hold. Root reads and
// writes past them, and the tests may run as root (CI does): there the part
// runs in a child process that has become the user nobody, after the
// test's scratch folder has been handed to nobody, so the permission bits
// the test set are nobody's own. Any other user runs the part in a child
// too, as itself, so the test behaves the same either way.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "support/child_process.h"

namespace talvor::test {

// Gives the folder and all in it to nobody: the links themselves, never
// what they lead to, so nothing outside the folder changes.
inline void handToNobody(const std::string& scratch) {
  ::lchown(scratch.c_str(), nobodyUid(), nobodyGid());
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(scratch, ec), end; !ec && it != end; it.increment(ec))
    ::lchown(it->path().c_str(), nobodyUid(), nobodyGid());
}

// Runs part (its EXPECTs and ASSERTs included) as described above and
// returns the failures it reported, one a line: empty when every check
// held. What part changes in memory stays in the child, so it checks the
// outcome itself. Use: EXPECT_EQ(asOtherUser(dir.path(), [&] { ... }), "");
inline std::string asOtherUser(const std::string& scratch, const std::function<void()>& part) {
  if (runningAsRoot()) handToNobody(scratch);
  const ChildResult result = runInChild(
      [&] {
        if (::access(scratch.c_str(), X_OK) != 0) return "the user nobody cannot reach " + scratch;
        ::testing::TestPartResultArray failures;
        {
          const ::testing::ScopedFakeTestPartResultReporter reporter(
              ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
          part();
        }
        std::string said;
        for (int i = 0; i < failures.size(); ++i) {
          const ::testing::TestPartResult& f = failures.GetTestPartResult(i);
          if (!f.failed()) continue;
          said += std::string(f.file_name() ? f.file_name() : "?") + ":" + std::to_string(f.line_number()) + ": " +
                  f.message() + "\n";
        }
        return said;
      },
      RunAs::Nobody);
  if (result.signal != 0) return result.output + "killed by signal " + std::to_string(result.signal);
  return result.output;
}

}  // namespace talvor::test
