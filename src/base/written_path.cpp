#include "base/written_path.h"

#include <filesystem>
#include <system_error>

namespace talvor {

std::string fullPathOf(const std::string& name) {
  if (name.empty()) return name;
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(name, ec);
  if (ec) return name;
  return absolute.lexically_normal().string();
}

std::string withWrittenPath(const std::string& text, const std::string& name) {
  return text + "\r\n" + fullPathOf(name);
}

}  // namespace talvor
