/*
 * Finds outputs that share a file with an input or with one another, comparing file identities and
 * not path text, so two spellings of one path still meet. The inputs' identities are gathered
 * first; one pass over the outputs then marks clashes by index, and a last pass copies out the
 * marked ones.
 */
#include "cli/output_clashes.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "base/file_identity.h"

namespace talvor::cli {
namespace {

struct IdentityHash {
  std::size_t operator()(const FileIdentity& id) const noexcept {
    return std::hash<unsigned long long>()(static_cast<unsigned long long>(id.inode)) * 31u +
           std::hash<unsigned long long>()(static_cast<unsigned long long>(id.device));
  }
};

}  // namespace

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
    // try_emplace leaves the first index in place: if outputs 0, 3 and 5 are one file, 3 marks 0
    // and itself, then 5 marks 0 again and itself.
    const auto [earlier, isFirst] = firstOutput.try_emplace(*id, o);
    if (!isFirst) clashes[earlier->second] = clashes[o] = true;
  }
  std::vector<RunFile> found;
  for (std::size_t o = 0; o < outputs.size(); ++o)
    if (clashes[o]) found.push_back(outputs[o]);
  return found;
}

}  // namespace talvor::cli
