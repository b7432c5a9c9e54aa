#include "cli/output_clashes.h"

#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "base/file_identity.h"
#include "base/posix_file.h"

namespace talvor::cli {
namespace {

struct IdentityHash {
  std::size_t operator()(const FileIdentity& id) const noexcept {
    return std::hash<unsigned long long>()(static_cast<unsigned long long>(id.inode)) * 31u +
           std::hash<unsigned long long>()(static_cast<unsigned long long>(id.device));
  }
};

// Standard input or output counts only as a regular file.
std::optional<FileIdentity> identityOf(const RunFile& file, int standardFd) {
  if (!isStandardStream(file.name)) return identityOfName(file.name);
  struct stat st {};
  if (statFile(standardFd, st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return identityOfDescriptor(standardFd);
}

}  // namespace

std::vector<RunFile> clashingOutputs(const std::vector<RunFile>& inputs, const std::vector<RunFile>& outputs) {
  std::unordered_set<FileIdentity, IdentityHash> read;
  for (const RunFile& input : inputs)
    if (const std::optional<FileIdentity> id = identityOf(input, STDIN_FILENO)) read.insert(*id);
  std::unordered_map<FileIdentity, std::size_t, IdentityHash> firstOutput;
  std::vector<bool> clashes(outputs.size(), false);
  for (std::size_t o = 0; o < outputs.size(); ++o) {
    // An output not made yet cannot be read, nor be another existing one.
    const std::optional<FileIdentity> id = identityOf(outputs[o], STDOUT_FILENO);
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

}  // namespace talvor::cli
