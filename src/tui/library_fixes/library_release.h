#pragma once
// What a replacement of a library function needs: the library's own
// definition behind it, and whether the library loaded at run time is the
// release the replacement was written for (FINAL CUT keeps the soname
// libfinal.so.0 across releases whose classes differ, so the program may
// meet another release than the one it was built on).
#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace talvor::fc {

// The library's definition of symbol (a mangled name), found behind the
// program's own; nullptr when there is none.
template <typename Function>
Function libraryFunction(const char* symbol) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

// True when the file that defines function is one of the releases:
// libtool names it libfinal.so.RELEASE.
template <typename Function>
bool isLibraryRelease(Function function, std::initializer_list<std::string_view> releases) {
  Dl_info info{};
  if (function == nullptr || dladdr(reinterpret_cast<void*>(function), &info) == 0 || info.dli_fname == nullptr)
    return false;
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
}

}  // namespace talvor::fc
