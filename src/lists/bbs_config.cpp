#include "lists/bbs_config.h"

#include "base/file_io.h"
#include "base/input_file.h"

namespace talvor {

std::string storedBbsName() { return readFirstLine(kConfigFileName).value_or(""); }

std::string storedBbsName(const InputFile& config) {
  const std::unique_ptr<ByteSource> source = config.bytes();
  return readFirstLine(*source).value_or("");
}

std::string menuBbsName(std::string_view name) { return std::string(name.substr(0, kBbsNameLength)); }

}  // namespace talvor
