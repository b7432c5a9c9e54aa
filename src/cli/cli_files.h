#pragma once
// The files a command reads and writes: "-" for standard input (an input)
// or standard output (the one output), and the rule that no output of a run
// is one of its inputs.
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_source.h"

namespace talvor::cli {

// "-" as a file name: standard input where a file is read, standard output
// where one is written.
bool isStandardStream(std::string_view name);

// A name as messages give it: "standard input" for "-".
std::string shownInputName(const std::string& name);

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

// Throws UsageError when "-" stands more than once among names: standard
// input can be read only once.
void readStandardInputOnce(const std::vector<std::string>& names);

// A file of a run and what it is to the command ("the input", "the plain
// text menu").
struct RunFile {
  std::string name;
  std::string_view role;
};

// Throws UsageError, before anything is written, when an output is one of
// the inputs (the same file by any name, hard link or symbolic link) or two
// outputs are one file: the run would replace what it reads, or lose one of
// its outputs. "-" is standard input among the inputs and standard output
// among the outputs; those count only when they are regular files.
void refuseOutputsOverInputs(const std::vector<RunFile>& inputs, const std::vector<RunFile>& outputs);

}  // namespace talvor::cli
