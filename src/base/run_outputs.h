#pragma once
// The files of a run and the rule that no output of a run is one of its
// inputs, nor two of its outputs one file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_identity.h"
#include "base/input_file.h"

namespace talvor {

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

// Throws RunRefused, before anything is written, when an output is one of
// the inputs (the file opened, whatever name, case, hard link or symbolic
// link leads to it) or two outputs are one file: the run would replace what
// it reads, or lose one of its outputs. "-" among the outputs is standard
// output, which counts only when it is a regular file.
void refuseOutputsOverInputs(const std::vector<RunInput>& inputs, const std::vector<RunFile>& outputs);

// Among many outputs (every page of preview --all), the few that may be an
// input or one another: each file is looked at once and its identity kept
// in a hash set, so that the time grows with the number of outputs, not its
// square. refuseOutputsOverInputs then names the clash. The outputs that
// exist and are one of the inputs or the same file as another output, in
// their order; empty when none is.
std::vector<RunFile> clashingOutputs(const std::vector<RunInput>& inputs, const std::vector<RunFile>& outputs);

}  // namespace talvor
