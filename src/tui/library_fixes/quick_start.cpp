// Start without the terminal's answer-back waits.
//
// FINAL CUT 0.8.0 asks the terminal for its answer-back message and device
// attributes at start and waits up to 150 ms and 600 ms for the answers. Its
// switch for this ("no terminal detection") is set back on by the first line
// of FTermDetection::detect(). This definition takes the library's place
// (the library calls it through its symbol table) and runs the same steps
// with the queries off; the terminal type then comes from TERM, as the
// library does for terminals it never queries.
#include <final/final.h>
#include <final/output/tty/ftermdetection.h>

namespace finalcut {

void FTermDetection::detect() {
  terminal_detection = false;
  getSystemTermType();
  termtypeAnalysis();
  detectTerminal();
}

}  // namespace finalcut
