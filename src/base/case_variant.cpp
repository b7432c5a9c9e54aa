#include "base/case_variant.h"

#include <dirent.h>
#include <sys/stat.h>
#include <algorithm>

namespace talvor {
namespace {

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameButCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldAscii(a[i]) != foldAscii(b[i])) return false;
  return true;
}

}  // namespace

CaseVariants findCaseVariants(const std::string& path) {
  CaseVariants out{path, {}, 0};
  struct stat st = {};
  if (path.empty() || ::lstat(path.c_str(), &st) == 0) return out;
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const std::string prefix = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.empty() || name == "." || name == "..") return out;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return out;
  while (const dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    if (!sameButCase(entry, name)) continue;
    ++out.count;
    // Only the first names in order are kept, whatever the folder holds.
    out.names.insert(std::lower_bound(out.names.begin(), out.names.end(), entry), entry);
    if (out.names.size() > kMaxVariantsListed) out.names.pop_back();
  }
  ::closedir(dir);
  if (out.count == 1) out.path = prefix + out.names.front();
  return out;
}

std::string caseVariantList(const CaseVariants& variants) {
  std::string list;
  const std::size_t shown = variants.names.size();
  for (std::size_t i = 0; i < shown; ++i) {
    // " and " joins the last name only if none was dropped: with 10 found and 8 kept, commas join
    // the eight and " and 2 more" follows.
    if (i > 0) list += i + 1 == shown && variants.count == shown ? " and " : ", ";
    list += variants.names[i];
  }
  if (variants.count > shown) list += " and " + std::to_string(variants.count - shown) + " more";
  return list;
}

}  // namespace talvor
