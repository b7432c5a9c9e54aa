#include "app/recovery.h"

#include <cerrno>

#include "app/app.h"
#include "base/atomic_file_writer.h"
#include "base/file_errors.h"
#include "lists/convfile_format.h"
#include "lists/list_kind.h"

namespace talvor {
namespace {

// Numbered names stop here: past it every name counts as taken.
constexpr int kMaxRecoveryNumber = 1000;

std::string numberedName(const std::string& name, int n) {
  return n == 0 ? name : name + "." + std::to_string(n);
}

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
  if (app.state.UnsavedChanges == 1 && kind != kNone) {
    BytesOut out;
    writeConvertedLines(out, kind, app.main.listFor(kind).entries(), [] {});
    copies.push_back({std::string(kindInfo(kind)->convertedFileName) + kRecoverySuffix, std::move(out.bytes)});
  }
  return copies;
}

std::string writeRecoveryCopy(const RecoveryCopy& copy) {
  for (int n = 0; n < kMaxRecoveryNumber; ++n) {
    std::string name = numberedName(copy.name, n);
    try {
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

}  // namespace talvor
