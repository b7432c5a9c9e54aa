#pragma once
// Runs part of a test in a child process: to see it killed (by a signal
// or by kill -9 part way through a save) without losing the test program,
// or to run it as the user nobody when the tests run as root, so that file
// permissions count.
#include <sys/types.h>
#include <functional>
#include <string>

namespace talvor::test {

struct ChildResult {
  std::string output;  // what body returned
  int signal = 0;      // the signal that ended the child, 0 when it returned
};

enum class RunAs { Self, Nobody };

// Runs body in a forked child. RunAs::Nobody switches the child to the
// user nobody first when the test runs as root (a normal user stays who it
// is: permissions count for it already). Nothing the child does to the
// process (signals, limits, the current directory) reaches the test.
ChildResult runInChild(const std::function<std::string()>& body, RunAs as = RunAs::Self);

bool runningAsRoot();
uid_t nobodyUid();
gid_t nobodyGid();

// The id of a process that has ended (and been reaped): no process has it
// for a while.
pid_t finishedPid();

}  // namespace talvor::test
