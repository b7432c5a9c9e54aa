#pragma once
// The full-screen program's signals. No handler runs library code, or
// anything else a signal handler may not: each one only records the signal
// (an atomic and a byte down a pipe) and returns. The rest happens outside:
//  - SIGWINCH: the desktop's timer takes the record and has the library
//    ask the terminal its size (takeResize);
//  - SIGTERM, SIGHUP, SIGINT, SIGQUIT: the desktop's timer saves the
//    unsaved work and ends the program (claimEnding, endingSaved). Should
//    the loop not answer within two seconds (stuck, say, in the library), a
//    watchdog thread, which makes no library call, writes the last copy of
//    the unsaved work the desktop left with it (keepUnsavedWork), puts the
//    terminal back to how it was found and ends the program with _exit();
//  - SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT: the terminal is put back
//    (tcsetattr and a fixed reset sequence, both safe in a handler) and the
//    signal takes its default course;
//  - SIGXFSZ is ignored: a write past the file size limit fails and is
//    reported instead.
#include <string>
#include <vector>

#include "app/recovery.h"

namespace talvor::fc {

// Before the library touches the terminal: notes its modes and starts the
// watchdog.
void startSignalWatch();
// After the library has set up the terminal (and its own handlers, which
// these replace).
void installSignalHandlers();

// True once for each burst of SIGWINCH.
bool takeResize();
// The ending signal received, or 0.
int endingSignal();
// The loop answers an ending signal: true when it is to save and end;
// false when the watchdog has done so already.
bool claimEnding();
// The loop has written the unsaved work: the watchdog only makes sure the
// program then ends.
void endingSaved();

// The copy of the unsaved work the watchdog writes if it has to.
void keepUnsavedWork(std::vector<RecoveryCopy> work);

}  // namespace talvor::fc
