#pragma once
// A small directory tree for the tests of directory listing and of the file
// window: subdirectories in mixed case, files, a hidden one, a link to a
// directory and a named pipe.
#include <sys/stat.h>
#include <filesystem>
#include <string>
#include <vector>

#include "base/directory_listing.h"
#include "support/temp_dir.h"

namespace talvor::test {

// A directory tree: dir/{Bravo,alpha,charlie}/ and files, linked to from "link".
struct Tree {
  TempDir dir;
  std::string root;  // dir.path() without links, as getcwd reports it
  Tree() {
    root = std::filesystem::canonical(dir.path()).string();
    for (const char* d : {"Bravo", "alpha", "charlie"}) std::filesystem::create_directory(root + "/" + d);
    for (const char* f : {"zeta.txt", "DOORS.LST", "beta", ".hidden", "Alpha.bat"}) dir.write(f, "x");
    dir.write("charlie/CNAMES", "x");
    std::filesystem::create_directory_symlink(root + "/alpha", root + "/linked");
    ::mkfifo((root + "/pipe").c_str(), 0600);
  }
};

// The ancestors of path as the directory list shows them.
inline std::vector<DirectoryEntry> ancestors(const std::string& path) {
  std::vector<DirectoryEntry> list = {{"/", "/", 0, true}};
  std::string sofar;
  int depth = 0;
  for (const auto& part : std::filesystem::path(path)) {
    if (part == "/") continue;
    sofar += "/" + part.string();
    list.push_back({sofar, part.string(), ++depth, true});
  }
  return list;
}

}  // namespace talvor::test
