/*
 * Gathers unsaved work into memory, writes each piece under the first free name, and later finds
 * the newest file so written. Gathering and writing are separate steps: writeRecoveryCopy needs
 * only the copy, not the App. Writer and finder share numberedName and its limit, so the finder
 * tries each number the writer can use.
 */
#include "app/recovery.h"

#include <sys/stat.h>
#include <cerrno>

#include "app/app.h"
#include "base/atomic_file_writer.h"
#include "base/file_errors.h"
#include "base/posix_file.h"
#include "lists/convfile_format.h"
#include "lists/list_kind.h"

namespace talvor {
namespace {

// Numbered names stop here: past it every name counts as taken.
constexpr int kMaxRecoveryNumber = 1000;

std::string numberedName(const std::string& name, int n) { return n == 0 ? name : name + "." + std::to_string(n); }

// Takes the place of a file for writeConvertedLines, so that the list's lines gather in memory
// with CR LF ends.
struct BytesOut {
  std::string bytes;
  void writeLine(std::string_view line) {
    bytes.append(line);
    bytes.append("\r\n");
  }
};

}  // namespace

std::vector<RecoveryCopy> unsavedWork(const App& app) {
  std::vector<RecoveryCopy> copies;
  const ListKind kind = app.state.FileType;
  // The kNone test guards the kindInfo result, which is dereferenced below.
  if (app.state.UnsavedChanges == 1 && kind != kNone) {
    BytesOut out;
    writeConvertedLines(out, kind, app.main.listFor(kind).entries(), [] {});
    copies.push_back({std::string(kindInfo(kind)->convertedFileName) + kRecoverySuffix, std::move(out.bytes)});
  }
  const EditorWindowModel& editor = app.editor;
  // Text without a file name is left out, because the copy's name is built from it.
  if (app.windows.isOpen(WindowKind::Editor) && editor.file.modified() && !editor.Filename.empty())
    copies.push_back({editor.Filename + kRecoverySuffix, editor.file.text()});
  return copies;
}

std::string writeRecoveryCopy(const RecoveryCopy& copy) {
  for (int n = 0; n < kMaxRecoveryNumber; ++n) {
    std::string name = numberedName(copy.name, n);
    try {
      // A taken name gives EEXIST here, or in commit() when it was taken meanwhile; both lead to
      // the next number.
      AtomicFileWriter file(name, AtomicFileWriter::Target::CreateNew);
      file.write(copy.bytes);
      file.commit();
      return name;
    } catch (const FileError& e) {
      if (e.systemError() != EEXIST) throw;  // any other failure ends the search
    }
  }
  throw FileError(errtext::kPathFileAccess);  // every name taken
}

std::optional<std::string> findRecoveryFile(const std::string& fileName) {
  std::optional<std::string> newest;
  struct timespec newestTime = {};
  const std::string base = fileName + kRecoverySuffix;
  // A gap does not end the search: name.recovered.1 can remain after name.recovered is gone.
  for (int n = 0; n < kMaxRecoveryNumber; ++n) {
    const std::string name = numberedName(base, n);
    struct stat st = {};
    // Only the program's own kind of file: a link or a folder of that name is not offered.
    if (statName(name, st, false) != 0 || !S_ISREG(st.st_mode)) continue;
    // At equal times the later number wins, so .recovered.1 is preferred to .recovered.
    const bool newer = !newest || st.st_mtim.tv_sec > newestTime.tv_sec ||
                       (st.st_mtim.tv_sec == newestTime.tv_sec && st.st_mtim.tv_nsec >= newestTime.tv_nsec);
    if (newer) {
      newest = name;
      newestTime = st.st_mtim;
    }
  }
  return newest;
}

}  // namespace talvor
