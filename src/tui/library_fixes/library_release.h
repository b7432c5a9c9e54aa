#pragma once
// What a replacement of a library function needs: the library's own
// definition behind it, and whether the library it runs with is the
// release the replacement was written for (FINAL CUT keeps the soname
// libfinal.so.0 across releases whose classes differ, so the program may
// meet another release than the one it was built on).
//
// Linked in from the build's copy of the library's archive
// (cmake/finalcut_archive.cmake), the program defines
// TALVOR_FINALCUT_ARCHIVE as the release of that archive: the library's
// definition stays there as talvor_library_SYMBOL, and the release is the
// one the program is built with. Linked to libfinal.so, both are found at
// run time.
#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

// At namespace scope: declares talvor::fc::library_SYMBOL(), the library's
// definition of symbol (a mangled name) behind the program's own, as a
// Function (a pointer type declared at namespace scope); nullptr when there
// is none.
#ifdef TALVOR_FINALCUT_ARCHIVE
#define TALVOR_LIBRARY_DEFINITION(Function, symbol)                                                   \
  extern "C" void talvor_library_##symbol();                                                          \
  namespace talvor::fc {                                                                              \
  inline Function library_##symbol() { return reinterpret_cast<Function>(&talvor_library_##symbol); } \
  }
#else
#define TALVOR_LIBRARY_DEFINITION(Function, symbol)                                                    \
  namespace talvor::fc {                                                                               \
  inline Function library_##symbol() { return reinterpret_cast<Function>(dlsym(RTLD_NEXT, #symbol)); } \
  }
#endif

namespace talvor::fc {

// True when the library that defines function is one of the releases:
// linked in, the release of the archive; loaded, the file's name, which
// libtool makes libfinal.so.RELEASE.
template <typename Function>
bool isLibraryRelease(Function function, std::initializer_list<std::string_view> releases) {
  if (function == nullptr) return false;
#ifdef TALVOR_FINALCUT_ARCHIVE
  for (std::string_view release : releases)
    if (release == TALVOR_FINALCUT_ARCHIVE) return true;
  return false;
#else
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(function), &info) == 0 || info.dli_fname == nullptr) return false;
  char path[PATH_MAX];
  if (realpath(info.dli_fname, path) == nullptr) return false;
  const std::string_view file(path);
  for (std::string_view release : releases) {
    const std::string_view suffix = release;
    if (file.size() > suffix.size() + 4 && file.ends_with(suffix) &&
        file.substr(file.size() - suffix.size() - 4, 4) == ".so.")
      return true;
  }
  return false;
#endif
}

}  // namespace talvor::fc
