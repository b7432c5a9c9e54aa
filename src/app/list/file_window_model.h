#pragma once
// The file selection window `pcbfile` as data: its drive, directory and file
// lists, name box, path label, kind options and the File Type frame, and its
// event handlers, which need the operator alone. The window layer draws
// this model and calls the handlers; the load command
// (app/list/load_command.h) reads txtOpenFile and selectedOption. What its
// lists show is read by base/directory_listing.h.
#include <string>
#include <string_view>
#include <vector>

#include "app/window_stack.h"
#include "base/directory_listing.h"
#include "lists/list_kind.h"

namespace talvor {

class Operator;

inline constexpr const char* kFileWindowCaption = "Open File";
inline constexpr const char* kRefreshWindowCaption = "Refresh from PCBoard List";
inline constexpr const char* kAllFiles = "*.*";

// Option1 loads a converted file; Option2 to Option6 the PCBoard list of
// kind 1 to 5.
inline constexpr int kConvertedFileOption = 1;
inline constexpr int kOptionCount = 6;
// The caption of option 1 to 6, with its access key.
std::string_view optionCaption(int option);
// The kind option 2 to 6 loads; nullptr for option 1.
const KindInfo* optionKind(int option);

class FileWindowModel {
 public:
  // The window opens for purpose with the drives and start directory given
  // (absolute path; openFileWindow in app/windows.h picks them): Option1
  // selected, Frame1 enabled unless it picks a text for the editor, caption
  // "Open File". For a refresh the option of loadedKind (the loaded list's
  // kind) is selected and Frame1 disabled, caption "Refresh from PCBoard
  // List". A directory that cannot be read is reported to op.
  void open(Operator& op, WindowPurpose purpose, int loadedKind, std::vector<std::string> driveEntries,
            const std::string& startDirectory);

  // drvOpenList change: the directory list moves to the drive; a drive that
  // cannot be read is reported as "Disk not ready", the other lists stay.
  void driveChange(Operator& op, int index);
  // dirOpenList click: the file list, lblOpenPath and the name box follow
  // the directory selected; the directory list keeps its path.
  void directoryClick(Operator& op, int index);
  // dirOpenList key press (any character key): the directory list opens
  // the selected directory.
  void directoryKey(Operator& op, int key);
  // filOpenList click: the name box gets the file.
  void fileClick(int index);
  // filOpenList double click: as a click, then a check that the file can be
  // opened for reading (errors reported), then the double tone. No load.
  void fileDoubleClick(Operator& op, int index);
  // The name box gets name, in the directory shown, and the file list
  // selects it when it is there.
  void offerFile(const std::string& name);
  // The name box shows path, and the file list selects it when it shows
  // its folder: the file a typed name was taken to mean.
  void showChosenFile(const std::string& path);

  // Controls, as the window shows them.
  std::string caption = kFileWindowCaption;
  bool frame1Enabled = true;
  int selectedOption = 1;  // which of Option1 to Option6 is selected

  std::vector<std::string> drives;  // drvOpenList
  int driveIndex = -1;

  std::string directoryListPath;            // the directory list's path (its open directory)
  std::vector<DirectoryEntry> directories;  // dirOpenList
  int directoryIndex = -1;

  std::string fileListPath;        // the file list's path
  std::vector<std::string> files;  // filOpenList
  int fileIndex = -1;

  std::string lblOpenPath;
  std::string txtOpenFile;  // the operator may type any name here

  // Window state.
  std::string driveEntry;
  std::string directoryPath;
  std::string filePart = kAllFiles;

 private:
  void showFilesOf(const std::string& path);  // throws FileError
  // The file list shows list, the files of path; the name box and path label follow.
  void showFiles(const std::string& path, std::vector<std::string> list);
};

}  // namespace talvor
