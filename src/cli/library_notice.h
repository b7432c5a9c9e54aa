#pragma once
// FINAL CUT's notice. The full-screen program is built on the library,
// whose licence (the LGPL) asks for its notice where the program shows its
// own: talvor --version and the About window's Info box. Its release and
// copyright are those of the library built against (cmake/copyright.cmake).
#include <string_view>

namespace talvor {

// The paragraph of talvor --version, lines ended by LF; "" in a build
// without the windows.
std::string_view finalCutVersionNotice();

// The lines the Info box shows below its own, CR LF between them; "" in a
// build without the windows.
std::string_view finalCutAboutNotice();

}  // namespace talvor
