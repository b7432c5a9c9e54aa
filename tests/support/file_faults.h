#pragma once
// Makes one call of the file layer fail, through its test seam: the nth
// call of a kind (counted from 1) fails with the given errno, or runs an
// action instead (kill -9 of the process part way through a save).
#include <csignal>
#include <functional>

#include "base/posix_file.h"

namespace talvor::test {

class FailingCall {
 public:
  FailingCall(FileOp op, int nth, int err) : FailingCall(op, nth, [err] { return err; }) {}
  FailingCall(FileOp op, int nth, std::function<int()> action) {
    setFileFaultHook([op, nth, action = std::move(action), seen = 0](FileOp call) mutable {
      if (call != op || ++seen != nth) return 0;
      return action();
    });
  }
  ~FailingCall() { setFileFaultHook(nullptr); }
  FailingCall(const FailingCall&) = delete;
  FailingCall& operator=(const FailingCall&) = delete;
};

// The action of a save killed with kill -9 at that call.
inline int killNow() {
  ::raise(SIGKILL);
  return 0;
}

}  // namespace talvor::test
