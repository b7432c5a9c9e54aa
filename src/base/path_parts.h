#pragma once
// The folder and the last component of a path, as the writers and the
// commands name them: "a/b" is in "a", "b" in ".", "/b" in "/".
#include <string>

namespace talvor {

std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

}  // namespace talvor
