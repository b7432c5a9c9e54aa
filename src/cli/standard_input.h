#pragma once
// "-" among the files of a command: standard input where a file is read,
// standard output where one is written. Standard input is read once.
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_source.h"
#include "base/run_inputs.h"
#include "base/standard_stream.h"

namespace talvor::cli {

using talvor::isStandardStream;
using talvor::shownInputName;

// The whole of standard input. Throws InputError.
std::string readStandardInput();

// Standard input a piece at a time. next() throws InputError.
class StandardInputSource final : public ByteSource {
 public:
  StandardInputSource();
  std::string_view next() override;

 private:
  std::string buffer_;
};

// Throws UsageError when "-" stands more than once among names.
using talvor::readStandardInputOnce;
}  // namespace talvor::cli
