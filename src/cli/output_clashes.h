#pragma once
// Among many outputs (every page of preview --all), the few that may be an
// input or one another: each file is looked at once and its identity kept
// in a hash set, so that the time grows with the number of outputs, not its
// square. refuseOutputsOverInputs then names the clash.
#include <vector>

#include "cli/run_files.h"

namespace talvor::cli {

// The outputs that exist and are one of the inputs or the same file as
// another output, in their order; empty when none is.
std::vector<RunFile> clashingOutputs(const std::vector<RunInput>& inputs, const std::vector<RunFile>& outputs);

}  // namespace talvor::cli
