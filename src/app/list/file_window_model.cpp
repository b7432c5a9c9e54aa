/*
 * Keeps the drive, directory and file lists, their selections and the name box in step as the
 * operator picks entries. The handlers ignore an index outside their list and report read errors
 * through reportError. showFiles is the common end of open, driveChange and directoryClick: it
 * sets directoryPath and filePart, from which the name box is joined. The directory list has its
 * own path, directoryListPath, since a click moves only the file list while a key opens the
 * directory.
 */
#include "app/list/file_window_model.h"

#include <algorithm>

#include "app/error_box.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "widgets/operator.h"

namespace talvor {
namespace {

bool validIndex(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

}  // namespace

// fileListing runs before showFiles is entered, so when it throws, the file list and name box are
// untouched.
void FileWindowModel::showFilesOf(const std::string& path) { showFiles(path, fileListing(path)); }

// path may refer to directoryListPath or to an entry of directories, so neither may be changed in
// here.
void FileWindowModel::showFiles(const std::string& path, std::vector<std::string> list) {
  files = std::move(list);
  fileIndex = -1;
  fileListPath = path;
  directoryPath = path;
  lblOpenPath = path;
  filePart = kAllFiles;
  txtOpenFile = joinName(directoryPath, filePart);
}

void FileWindowModel::offerFile(const std::string& name) {
  if (name.empty()) return;
  // A name that is not in the list still goes into the name box; the selection then stays as it
  // was.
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
  // For "/a/b" the folder is "/a"; for "/b" the slash itself is kept, giving "/". The folder must
  // match fileListPath character for character.
  if (slash == std::string::npos || path.substr(0, slash == 0 ? 1 : slash) != fileListPath) return;
  const auto it = std::find(files.begin(), files.end(), path.substr(slash + 1));
  if (it != files.end()) fileIndex = static_cast<int>(it - files.begin());
}

void FileWindowModel::open(Operator& op, WindowPurpose purpose, int loadedKind, std::vector<std::string> driveEntries,
                           const std::string& startDirectory) {
  caption = kFileWindowCaption;
  frame1Enabled = purpose != WindowPurpose::EditText;
  selectedOption = 1;
  if (purpose == WindowPurpose::Refresh) {
    // Only a PCBoard list of the loaded kind: its option, fixed.
    caption = kRefreshWindowCaption;
    frame1Enabled = false;
    // Kind 3 is option 4; optionKind does the reverse.
    selectedOption = loadedKind + 1;
  }
  drives = std::move(driveEntries);
  const std::string start = normalDirectory(startDirectory);
  driveIndex = driveIndexFor(drives, start);
  driveEntry = validIndex(driveIndex, drives.size()) ? drives[static_cast<std::size_t>(driveIndex)] : "";
  directoryListPath = start;
  directories.clear();
  directoryIndex = -1;
  // Lists and paths are reset before the disk is read, so a directory that can't be read shows
  // start with empty lists, not the entries of an earlier opening.
  showFiles(start, {});
  try {
    std::vector<DirectoryEntry> listing = directoryListing(start);
    directories = std::move(listing);
    directoryIndex = openDirectoryIndex(directories);
    showFilesOf(start);
  } catch (const FileError& e) {
    reportError(op, e.description(), e.where());
  }
}

void FileWindowModel::driveChange(Operator& op, int index) {
  if (!validIndex(index, drives.size())) return;
  driveIndex = index;
  driveEntry = drives[static_cast<std::size_t>(index)];
  // Both lists are read into locals first: if either read throws, the directory and file lists
  // keep their contents. The drive selection has already moved and stays on the new drive.
  std::vector<DirectoryEntry> listing;
  std::vector<std::string> list;
  try {
    listing = directoryListing(driveEntry);
    list = fileListing(driveEntry);
  } catch (const FileError&) {
    // Whatever the reason, the operator sees what a drive without a disk shows.
    reportError(op, errtext::kDiskNotReady, "");
    return;
  }
  directories = std::move(listing);
  directoryIndex = openDirectoryIndex(directories);
  directoryListPath = directories[static_cast<std::size_t>(directoryIndex)].path;
  showFiles(directoryListPath, std::move(list));
}

void FileWindowModel::directoryClick(Operator& op, int index) {
  if (!validIndex(index, directories.size())) return;
  directoryIndex = index;
  try {
    // When this throws, the clicked directory stays selected while the file list still shows the
    // earlier one.
    showFilesOf(directories[static_cast<std::size_t>(index)].path);
  } catch (const FileError& e) {
    reportError(op, e.description(), e.where());
  }
}

void FileWindowModel::directoryKey(Operator& op, int key) {
  if (key <= 0 || !validIndex(directoryIndex, directories.size())) return;
  // A copy, because directories is replaced below before path is used for directoryListPath.
  const std::string path = directories[static_cast<std::size_t>(directoryIndex)].path;
  try {
    std::vector<DirectoryEntry> listing = directoryListing(path);
    directories = std::move(listing);
    directoryIndex = openDirectoryIndex(directories);
    directoryListPath = path;
  } catch (const FileError& e) {
    reportError(op, e.description(), e.where());
  }
}

void FileWindowModel::fileClick(int index) {
  if (!validIndex(index, files.size())) return;
  fileIndex = index;
  filePart = files[static_cast<std::size_t>(index)];
  txtOpenFile = joinName(directoryPath, filePart);
}

void FileWindowModel::fileDoubleClick(Operator& op, int index) {
  // Tested here as well as in fileClick, so that a bad index leads to no file check and no tone.
  if (!validIndex(index, files.size())) return;
  fileClick(index);
  try {
    requireReadableRegularFile(txtOpenFile);
  } catch (const FileError& e) {
    reportError(op, e.description(), e.where());
  }
  // Sounds after a reported error too.
  op.tone(Tone::DoubleTone);
}

std::string_view optionCaption(int option) {
  if (option == kConvertedFileOption) return "&TALVOR Converted File";
  const KindInfo* kind = optionKind(option);
  // An option without a kind gets an empty caption.
  return kind ? kind->fileOption : std::string_view();
}

const KindInfo* optionKind(int option) { return option == kConvertedFileOption ? nullptr : kindInfo(option - 1); }

}  // namespace talvor
