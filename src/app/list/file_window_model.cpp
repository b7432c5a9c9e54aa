#include "app/list/file_window_model.h"

#include <algorithm>
#include <filesystem>

#include "app/app.h"
#include "app/windows.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/written_path.h"

namespace talvor {
namespace {

bool validIndex(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

}  // namespace

void FileWindowModel::showFilesOf(const std::string& path) { showFiles(path, fileListing(path)); }

void FileWindowModel::showFiles(const std::string& path, std::vector<std::string> list) {
  files = std::move(list);
  fileIndex = -1;
  fileListPath = path;
  directoryPath = path;
  lblOpenPath = path;
  filePart = kAllFiles;
  txtOpenFile = joinName(directoryPath, filePart);
}

namespace {

// Where a refresh starts: the folder of the PCBoard list the list was read
// from, else of the converted file it was loaded from, and the list's name
// (the kind's usual one when none was read). Empty when nothing is known.
std::pair<std::string, std::string> refreshStart(const App& app) {
  const KindInfo* kind = kindInfo(app.state.FileType);
  if (kind == nullptr) return {};
  const std::optional<TrackedFile>& list = app.source.pcbList;
  const std::optional<TrackedFile>& own = app.source.convertedFile;
  const std::string known = list ? list->path : own ? own->path : std::string();
  if (known.empty()) return {{}, std::string(kind->pcbFileName)};
  const std::filesystem::path full(fullPathOf(known));
  return {full.parent_path().string(), list ? full.filename().string() : std::string(kind->pcbFileName)};
}

}  // namespace

void FileWindowModel::open(App& app, WindowPurpose purpose) {
  if (purpose != WindowPurpose::Refresh) {
    open(app, purpose, systemDrives(), currentDirectory());
    return;
  }
  const auto [folder, name] = refreshStart(app);
  open(app, purpose, systemDrives(), folder.empty() || !isDirectory(folder) ? currentDirectory() : folder);
  offerFile(name);
}

void FileWindowModel::offerFile(const std::string& name) {
  if (name.empty()) return;
  const auto at = std::find(files.begin(), files.end(), name);
  if (at != files.end()) {
    fileIndex = static_cast<int>(at - files.begin());
  }
  filePart = name;
  txtOpenFile = joinName(directoryPath, filePart);
}

void FileWindowModel::showChosenFile(const std::string& path) {
  txtOpenFile = path;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || path.substr(0, slash == 0 ? 1 : slash) != fileListPath) return;
  const auto it = std::find(files.begin(), files.end(), path.substr(slash + 1));
  if (it != files.end()) fileIndex = static_cast<int>(it - files.begin());
}

void FileWindowModel::open(App& app, WindowPurpose purpose, std::vector<std::string> driveEntries,
                           const std::string& startDirectory) {
  caption = kFileWindowCaption;
  frame1Enabled = purpose != WindowPurpose::EditText;
  selectedOption = 1;
  if (purpose == WindowPurpose::Refresh) {
    // Only a PCBoard list of the loaded kind: its option, fixed.
    caption = kRefreshWindowCaption;
    frame1Enabled = false;
    selectedOption = app.state.FileType + 1;
  }
  drives = std::move(driveEntries);
  const std::string start = normalDirectory(startDirectory);
  driveIndex = driveIndexFor(drives, start);
  driveEntry = validIndex(driveIndex, drives.size()) ? drives[static_cast<std::size_t>(driveIndex)] : "";
  directoryListPath = start;
  directories.clear();
  directoryIndex = -1;
  showFiles(start, {});
  try {
    std::vector<DirectoryEntry> listing = directoryListing(start);
    directories = std::move(listing);
    directoryIndex = openDirectoryIndex(directories);
    showFilesOf(start);
  } catch (const FileError& e) {
    reportError(app, e.description(), e.where());
  }
}

void FileWindowModel::driveChange(App& app, int index) {
  if (!validIndex(index, drives.size())) return;
  driveIndex = index;
  driveEntry = drives[static_cast<std::size_t>(index)];
  std::vector<DirectoryEntry> listing;
  std::vector<std::string> list;
  try {
    listing = directoryListing(driveEntry);
    list = fileListing(driveEntry);
  } catch (const FileError&) {
    // Whatever the reason, the operator sees what a drive without a disk shows.
    reportError(app, errtext::kDiskNotReady, "");
    return;
  }
  directories = std::move(listing);
  directoryIndex = openDirectoryIndex(directories);
  directoryListPath = directories[static_cast<std::size_t>(directoryIndex)].path;
  showFiles(directoryListPath, std::move(list));
}

void FileWindowModel::directoryClick(App& app, int index) {
  if (!validIndex(index, directories.size())) return;
  directoryIndex = index;
  try {
    showFilesOf(directories[static_cast<std::size_t>(index)].path);
  } catch (const FileError& e) {
    reportError(app, e.description(), e.where());
  }
}

void FileWindowModel::directoryKey(App& app, int key) {
  if (key <= 0 || !validIndex(directoryIndex, directories.size())) return;
  const std::string path = directories[static_cast<std::size_t>(directoryIndex)].path;
  try {
    std::vector<DirectoryEntry> listing = directoryListing(path);
    directories = std::move(listing);
    directoryIndex = openDirectoryIndex(directories);
    directoryListPath = path;
  } catch (const FileError& e) {
    reportError(app, e.description(), e.where());
  }
}

void FileWindowModel::fileClick(App&, int index) {
  if (!validIndex(index, files.size())) return;
  fileIndex = index;
  filePart = files[static_cast<std::size_t>(index)];
  txtOpenFile = joinName(directoryPath, filePart);
}

void FileWindowModel::fileDoubleClick(App& app, int index) {
  if (!validIndex(index, files.size())) return;
  fileClick(app, index);
  try {
    requireReadableRegularFile(txtOpenFile);
  } catch (const FileError& e) {
    reportError(app, e.description(), e.where());
  }
  app.op.tone(Tone::DoubleTone);
}

void FileWindowModel::cancel(App& app) {
  app.op.tone(Tone::Click);
  closeWindow(app, WindowKind::FileWindow);
}

std::string_view optionCaption(int option) {
  if (option == kConvertedFileOption) return "&TALVOR Converted File";
  const KindInfo* kind = optionKind(option);
  return kind ? kind->fileOption : std::string_view();
}

const KindInfo* optionKind(int option) { return option == kConvertedFileOption ? nullptr : kindInfo(option - 1); }

}  // namespace talvor
