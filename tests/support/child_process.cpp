/*
 * Forks child processes for tests. The text a child's body returns goes through a pipe to the
 * parent, which collects it until the pipe closes, then reaps the child and notes any signal that
 * ended it.
 */
#include "support/child_process.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace talvor::test {
namespace {

void writeAllTo(int fd, const std::string& text) {
  std::size_t done = 0;
  // write may take only part of the text, so the rest is offered again from done onwards.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

bool runningAsRoot() { return ::geteuid() == 0; }

uid_t nobodyUid() {
  const passwd* pw = ::getpwnam("nobody");
  return pw ? pw->pw_uid : 65534;
}

gid_t nobodyGid() {
  const passwd* pw = ::getpwnam("nobody");
  return pw ? pw->pw_gid : 65534;
}

pid_t finishedPid() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

ChildResult runInChild(const std::function<std::string()>& body, RunAs as) {
  int fds[2];
  if (::pipe(fds) != 0) return {"pipe failed", 0};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    if (as == RunAs::Nobody && runningAsRoot()) {
      // Order matters: once setuid has dropped root, the child may no longer change its groups.
      if (::setgroups(0, nullptr) != 0 || ::setgid(nobodyGid()) != 0 || ::setuid(nobodyUid()) != 0) {
        writeAllTo(fds[1], "could not become nobody");
        ::_exit(1);
      }
    }
    writeAllTo(fds[1], body());
    ::_exit(0);  // no gtest teardown, no static destructors in the child
  }
  ::close(fds[1]);
  // The pipe is emptied before waitpid, since a child with more text than the pipe holds would
  // block in write and never exit.
  ChildResult result;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    result.output.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

}  // namespace talvor::test
