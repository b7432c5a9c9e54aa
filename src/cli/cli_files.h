#pragma once
// The files a command reads and writes: "-" for standard input (an input)
// or standard output (the one output), and the rule that no output of a run
// is one of its inputs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_source.h"
#include "base/input_file.h"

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

// The file an output would replace: nullopt when there is none yet, and
// for standard output unless it is a regular file (a pipe or a terminal is
// replaced by nothing).
std::optional<FileIdentity> outputIdentity(const RunFile& output);

// An input of a run, opened at its start, and what it is to the command.
struct RunInput {
  const InputFile* file;
  std::string_view role;
};

// Throws UsageError, before anything is written, when an output is one of
// the inputs (the file opened, whatever name, case, hard link or symbolic
// link leads to it) or two outputs are one file: the run would replace what
// it reads, or lose one of its outputs. "-" among the outputs is standard
// output, which counts only when it is a regular file.
void refuseOutputsOverInputs(const std::vector<RunInput>& inputs, const std::vector<RunFile>& outputs);

}  // namespace talvor::cli
