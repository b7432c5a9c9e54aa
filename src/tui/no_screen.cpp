// The full-screen program of a build without the widget library
// (-DTALVOR_TUI=OFF): only the commands are there.
#include <cstdio>

#include "tui/full_screen.h"

namespace talvor::fc {

int runFullScreen(char*) {
  std::fputs(
      "talvor: this build has no full-screen program (built without FINAL CUT); talvor --help lists the commands\n",
      stderr);
  return 2;
}

}  // namespace talvor::fc
