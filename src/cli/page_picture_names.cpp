/*
 * Builds the numbered name of a page's picture and, the other way, recognises such names among a
 * folder's entries. Both ways split OUT before its extension with extensionLength.
 */
#include "cli/page_picture_names.h"

#include <filesystem>
#include <system_error>

#include "base/path_parts.h"
#include "base/text_helpers.h"

namespace talvor::cli {
namespace {

// The length of OUT's ".png", which the page number goes before; 0 when
// it has none.
std::size_t extensionLength(std::string_view out) {
  // A name that is only ".png" counts as all stem, so page 1 gives ".png-1".
  if (out.size() <= 4) return 0;
  return lowerAscii(out.substr(out.size() - 4)) == ".png" ? 4 : 0;
}

}  // namespace

std::string pagePictureName(const std::string& out, std::size_t page) {
  const std::size_t ext = extensionLength(out);
  return out.substr(0, out.size() - ext) + "-" + std::to_string(page) + out.substr(out.size() - ext);
}

bool isPagePictureName(std::string_view fileName, std::string_view out) {
  out.remove_prefix(out.find_last_of('/') == std::string_view::npos ? 0 : out.find_last_of('/') + 1);
  const std::size_t ext = extensionLength(out);
  const std::string_view stem = out.substr(0, out.size() - ext), suffix = out.substr(out.size() - ext);
  // The 2 stands for "-" and at least one digit: for "a.png", "a-1.png" just passes and "a-.png"
  // is too short. This test comes first because the positions and lengths below rely on it.
  if (fileName.size() < stem.size() + suffix.size() + 2 || fileName.substr(0, stem.size()) != stem ||
      fileName.substr(fileName.size() - suffix.size()) != suffix || fileName[stem.size()] != '-')
    return false;
  const std::string_view digits = fileName.substr(stem.size() + 1, fileName.size() - stem.size() - 1 - suffix.size());
  return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

std::vector<std::string> existingPagePictures(const std::string& out) {
  std::vector<std::string> pictures;
  // With no "/" npos + 1 wraps to 0, which leaves the folder part empty.
  const std::string folderPart = out.substr(0, out.find_last_of('/') + 1);
  // With ec, a folder that cannot be opened gives an empty list instead of an exception.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folderOf(out), ec))
    if (isPagePictureName(e.path().filename().string(), out))
      pictures.push_back(folderPart + e.path().filename().string());
  return pictures;
}

}  // namespace talvor::cli
