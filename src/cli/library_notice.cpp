/*
 * Holds the FINAL CUT notices as fixed texts, chosen when the program is built: with
 * TALVOR_WITH_FINALCUT both functions return their wording, otherwise both return an empty view.
 */
#include "cli/library_notice.h"

namespace talvor {

#ifdef TALVOR_WITH_FINALCUT

std::string_view finalCutVersionNotice() {
  return "The full-screen program is built on the FINAL CUT library " TALVOR_FINALCUT_RELEASE
         ",\n"
         "Copyright (c) " TALVOR_FINALCUT_COPYRIGHT
         ", under the GNU Lesser General Public\n"
         "License version 3 or later (https://github.com/gansm/finalcut).\n"
#ifdef TALVOR_FINALCUT_LINKED_IN
         // Linked in, the LGPL also asks that the program can be linked again.
         "The library is linked into the program. Talvor's README and the copyright\n"
         "file installed with it say where the library's source is, and how to link\n"
         "the program with another build of it.\n"
#endif
      ;
}

std::string_view finalCutAboutNotice() {
  return "Built on FINAL CUT " TALVOR_FINALCUT_RELEASE ", (c) " TALVOR_FINALCUT_COPYRIGHT
         ",\r\n"
         "free software under the GNU LGPL, version 3 or later.";
}

#else

std::string_view finalCutVersionNotice() { return {}; }
std::string_view finalCutAboutNotice() { return {}; }

#endif

}  // namespace talvor
