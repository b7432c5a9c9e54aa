#include "base/output_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <set>

#include "base/path_parts.h"
#include "base/posix_file.h"
#include "base/temp_file_names.h"

namespace talvor {
namespace {

std::vector<std::string> distinct(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// Exclusive locks on folders, taken in one order so that two sets never
// wait for each other; a folder that cannot be opened or locked is not
// waited for (its renames are still each atomic).
class FolderLocks {
 public:
  explicit FolderLocks(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
      FileDescriptor fd;
      if (openFile(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0, fd) != 0) continue;
      if (retryOnInterrupt([&] { return ::flock(fd.get(), LOCK_EX); }) == 0) held_.push_back(std::move(fd));
    }
  }
  // Closing the descriptors lets the locks go.

 private:
  std::vector<FileDescriptor> held_;
};

// How the renames went: the member that failed and its errno, or none.
struct Published {
  long failedAt = -1;
  int err = 0;
};

}  // namespace

OutputSet::~OutputSet() = default;  // each writer removes its temporary file

AtomicFileWriter& OutputSet::add(std::string path) {
  // One of many: the leftovers of killed runs go in one look at each folder
  // (commit), not one per file.
  auto file =
      std::make_unique<AtomicFileWriter>(path, AtomicFileWriter::Target::Replace, AtomicFileWriter::Run::OneOfMany);
  members_.push_back({std::move(path), std::move(file)});
  return *members_.back().file;
}

void OutputSet::finishAll() {
  for (; finished_ < members_.size(); ++finished_) {
    Member& m = members_[finished_];
    try {
      m.file->finish();
    } catch (const FileError& e) {
      throw OutputSetError(e, m.path);
    }
  }
}

// Every file in place, or (a rename failing) every file renamed so far put
// back; the old files go only when all are in place.
static Published publishAll(std::vector<OutputSet::Member>& members, const std::vector<std::string>& folders) {
  std::size_t published = 0;
  try {
    for (; published < members.size(); ++published) members[published].file->publishKeepingOld();
  } catch (const FileError& e) {
    // Back in the reverse order; the temporary files not renamed yet go too.
    for (std::size_t i = members.size(); i-- > 0;) members[i].file->restoreOld();
    return {static_cast<long>(published), e.systemError()};
  }
  for (OutputSet::Member& m : members) m.file->dropOld();
  for (const std::string& folder : folders) syncFolderOf(folder + "/.");
  return {};
}

// publishAll() in a child process, which a kill of the run (even kill -9)
// does not stop half way: a set whose renames began is completed. The child
// ignores the signals that end the run and makes system calls only.
static Published publishAllInAChild(std::vector<OutputSet::Member>& members, const std::vector<std::string>& folders) {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return publishAll(members, folders);
  FileDescriptor readEnd(pipeEnds[0]), writeEnd(pipeEnds[1]);
  const pid_t child = ::fork();
  if (child < 0) return publishAll(members, folders);
  if (child == 0) {
    for (const int sig : {SIGHUP, SIGINT, SIGTERM, SIGQUIT, SIGTSTP, SIGPIPE}) ::signal(sig, SIG_IGN);
    const Published result = publishAll(members, folders);
    ::_exit(::write(writeEnd.get(), &result, sizeof result) == static_cast<ssize_t>(sizeof result) ? 0 : 1);
  }
  writeEnd.close();
  // Read as it is, not through the file layer: this is no file of the set.
  Published result;
  const ssize_t got = retryOnInterrupt([&] { return ::read(readEnd.get(), &result, sizeof result); });
  retryOnInterrupt([&] { return ::waitpid(child, nullptr, 0); });
  for (OutputSet::Member& m : members) m.file->forgetTemporary();
  // The result is sent once the renames are over; without it, the child
  // was killed itself and what it did is unknown.
  if (got != static_cast<ssize_t>(sizeof result)) return {0, ECHILD};
  return result;
}

void OutputSet::commit() {
  finishAll();
  std::vector<std::string> folders;
  folders.reserve(members_.size());
  for (const Member& m : members_) folders.push_back(folderOf(m.file->target()));
  folders = distinct(std::move(folders));
  const FolderLocks locks(folders);
  // Under the lock: a killed run's renames may still be going on until then.
  for (const std::string& folder : folders) {
    std::set<std::string, std::less<>> names;
    for (const Member& m : members_)
      if (folderOf(m.file->target()) == folder) names.insert(nameOf(m.file->target()));
    removeStaleTemporaries(folder, [&names](std::string_view name) { return names.count(name) != 0; });
  }
  const Published result = members_.size() > 1 ? publishAllInAChild(members_, folders) : publishAll(members_, folders);
  if (result.failedAt < 0) return;
  const Member& failed = members_[static_cast<std::size_t>(result.failedAt)];
  try {
    throwSystemError(result.err, failed.file->target());
  } catch (const FileError& e) {
    throw OutputSetError(e, failed.path);
  }
}

}  // namespace talvor
