// Start without the terminal's answer-back waits.
//
// FINAL CUT 0.8.0 and 0.9.1 ask the terminal for its answer-back message
// and device attributes at start and wait up to 150 ms and 600 ms for the
// answers. Their switch for this ("no terminal detection") is set back on
// by the first line of FTermDetection::detect(). This definition takes the
// library's place (the library calls it through its symbol table) and runs
// the same steps with the queries off; the terminal type then comes from
// TERM, as the library does for terminals it never queries.
#include <final/final.h>
#include <final/output/tty/ftermdetection.h>

#include <string_view>

#include "tui/library_fixes/library_release.h"

static_assert(std::string_view{F_VERSION} == "0.8.0" || std::string_view{F_VERSION} == "0.9.1",
              "written for FINAL CUT 0.8.0 and 0.9.1: compare FTermDetection::detect() of this release first");

using Detect = void (*)(finalcut::FTermDetection*);
TALVOR_LIBRARY_DEFINITION(Detect, _ZN8finalcut14FTermDetection6detectEv)

namespace finalcut {

void FTermDetection::detect() {
  static const auto library = talvor::fc::library__ZN8finalcut14FTermDetection6detectEv();
  static const bool written_for = talvor::fc::isLibraryRelease(library, {"0.8.0", "0.9.1"});
  if (!written_for && library != nullptr) return library(this);
  terminal_detection = false;
  getSystemTermType();
  termtypeAnalysis();
  detectTerminal();
}

}  // namespace finalcut
