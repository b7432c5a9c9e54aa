#pragma once
// What the editor window (Editfile) shows, as data: the commands change it,
// the window draws it.
#include <optional>
#include <string>

#include "app/editor/text_box_model.h"
#include "base/file_stamp.h"

namespace talvor {

inline constexpr const char* kEditorTitle = " TALVOR File Editor ";
inline constexpr const char* kEditorSaveCaption = "&Save";  // saveit
inline constexpr const char* kEditorExitCaption = "E&xit";  // QUITIT
inline constexpr const char* kEditorLabel1 = "File Name:";  // Label1
inline constexpr const char* kUnsavedExitQuestion = "Changes Not Saved, Exit Anyway?";
inline constexpr const char* kEditorCreateQuestion = "File not found. Create it?";
inline constexpr const char* kEditorCreateTitle = "Text Editor";
inline constexpr const char* kEditorOverwriteQuestion = "File Exsists, Overwrite?";
// After the file's name; the question goes on a second line so that the
// box shows it whole.
inline constexpr const char* kBinaryFileText = " holds binary data;\r\nsaving it as text can damage it. Open anyway?";

struct EditorWindowModel {
  std::string Filename;  // the file's name exactly as chosen (native bytes); Save writes to it
  TextBoxModel file;     // the text box: CP437 bytes, lines separated by CR LF
  // The file as it was when it was opened (none for a new file): Save asks
  // before replacing a file that changed on disk since.
  std::optional<FileStamp> stamp;
  // The recovery file the text was opened from: removed once Save has put
  // the text in the file.
  std::string keptFrom;
};

}  // namespace talvor
