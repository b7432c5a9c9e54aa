#pragma once
// The names preview --all gives the pictures of the pages: OUT.png (".png"
// in any case) gives OUT-1.png, OUT-2.png, ...; any other OUT gets "-n" at
// its end (OUT-1, OUT-2, ...). The pictures of an earlier run of the same
// OUT are found by the same rule.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace talvor::cli {

// The picture of page n.
std::string pagePictureName(const std::string& out, std::size_t page);

// Whether fileName (a name in OUT's folder, without a folder) is the
// picture of some page: the numbers are any digits, so that the pictures of
// a longer file written earlier count too.
bool isPagePictureName(std::string_view fileName, std::string_view out);

// The page pictures that exist in OUT's folder, each as a path beside OUT
// (with OUT's folder part, as given).
std::vector<std::string> existingPagePictures(const std::string& out);

}  // namespace talvor::cli
