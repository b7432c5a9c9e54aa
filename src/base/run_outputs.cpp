#include "base/run_outputs.h"

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "base/file_identity.h"
#include "base/posix_file.h"
#include "base/run_failures.h"
#include "base/standard_stream.h"

namespace talvor {
namespace {

// Where a file not made yet will be: its name with the links of its last
// part followed (a dangling link leads to where its target will be made)
// and the folders resolved.
std::filesystem::path futurePlace(const std::string& name) {
  constexpr int kMaxLinks = 40;
  std::error_code ec;
  std::filesystem::path path(name);
  for (int hop = 0; hop < kMaxLinks && std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)); ++hop) {
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  const std::filesystem::path place = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : place;
}

// What an output of the run is seen as, looked at once: where a file not
// made yet will be, and the file it would replace.
struct SeenOutput {
  std::filesystem::path place;
  std::optional<FileIdentity> identity;
};

SeenOutput seenOutput(const RunFile& output) {
  SeenOutput seen;
  if (!isStandardStream(output.name)) seen.place = futurePlace(output.name);
  seen.identity = outputIdentity(output);
  return seen;
}

// Two outputs of the run that will be one file.
bool sameOutput(const RunFile& a, const SeenOutput& seenA, const RunFile& b, const SeenOutput& seenB) {
  if (isStandardStream(a.name) != isStandardStream(b.name)) return seenA.identity && seenA.identity == seenB.identity;
  if (isStandardStream(a.name)) return true;
  if (seenA.identity || seenB.identity) return seenA.identity == seenB.identity;
  return seenA.place == seenB.place;
}

std::string shown(const RunFile& file, std::string_view stream) {
  return isStandardStream(file.name) ? std::string(stream) : "'" + file.name + "'";
}

struct IdentityHash {
  std::size_t operator()(const FileIdentity& id) const noexcept {
    return std::hash<unsigned long long>()(static_cast<unsigned long long>(id.inode)) * 31u +
           std::hash<unsigned long long>()(static_cast<unsigned long long>(id.device));
  }
};

}  // namespace

std::optional<FileIdentity> outputIdentity(const RunFile& output) {
  if (!isStandardStream(output.name)) return identityOfName(output.name);
  struct stat st = {};
  if (statFile(STDOUT_FILENO, st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return identityOfDescriptor(STDOUT_FILENO);
}

void refuseOutputsOverInputs(const std::vector<RunInput>& inputs, const std::vector<RunFile>& outputs) {
  std::vector<SeenOutput> seen;
  seen.reserve(outputs.size());
  for (const RunFile& output : outputs) seen.push_back(seenOutput(output));
  for (std::size_t o = 0; o < outputs.size(); ++o) {
    const std::optional<FileIdentity>& output = seen[o].identity;
    for (const RunInput& input : inputs) {
      // An output not made yet cannot be read.
      if (!output || input.file->identity() != output) continue;
      const RunFile read{input.file->path(), input.role};
      throw RunRefused(std::string(outputs[o].role) + " " + shown(outputs[o], "on standard output") +
                       " would replace " + std::string(input.role) + " " + shown(read, "on standard input") +
                       (read.name == outputs[o].name ? "" : " (the same file)") + "; nothing was written");
    }
    for (std::size_t before = 0; before < o; ++before) {
      if (!sameOutput(outputs[before], seen[before], outputs[o], seen[o])) continue;
      throw RunRefused(std::string(outputs[before].role) + " " + shown(outputs[before], "on standard output") +
                       " and " + std::string(outputs[o].role) + " " + shown(outputs[o], "on standard output") +
                       " are the same file; nothing was written");
    }
  }
}

std::vector<RunFile> clashingOutputs(const std::vector<RunInput>& inputs, const std::vector<RunFile>& outputs) {
  std::unordered_set<FileIdentity, IdentityHash> read;
  for (const RunInput& input : inputs)
    if (const std::optional<FileIdentity>& id = input.file->identity()) read.insert(*id);
  std::unordered_map<FileIdentity, std::size_t, IdentityHash> firstOutput;
  std::vector<bool> clashes(outputs.size(), false);
  for (std::size_t o = 0; o < outputs.size(); ++o) {
    // An output not made yet cannot be read, nor be another existing one.
    const std::optional<FileIdentity> id = outputIdentity(outputs[o]);
    if (!id) continue;
    if (read.contains(*id)) clashes[o] = true;
    const auto [earlier, isFirst] = firstOutput.try_emplace(*id, o);
    if (!isFirst) clashes[earlier->second] = clashes[o] = true;
  }
  std::vector<RunFile> found;
  for (std::size_t o = 0; o < outputs.size(); ++o)
    if (clashes[o]) found.push_back(outputs[o]);
  return found;
}

}  // namespace talvor
