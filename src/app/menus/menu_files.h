#pragma once
// What the commands that write menu files share: the busy window while
// they write, the BBS name of the page titles, how a failed write is said.
#include <string>
#include <string_view>

#include "app/busy.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "lists/bbs_config.h"
#include "lists/list_kind.h"
#include "rip/file_sink.h"

namespace talvor {

// Shows the busy window while a menu is written and closes it when the
// writing ends, however it ends.
class BusyWindowScope {
 public:
  BusyWindowScope(App& app, const std::string& message) : app_(app) { busyShow(app_, message); }
  ~BusyWindowScope() { busyClose(app_); }
  BusyWindowScope(const BusyWindowScope&) = delete;
  BusyWindowScope& operator=(const BusyWindowScope&) = delete;

 private:
  App& app_;
};

// How Make Rip and Make Text Menus start: the click, then the loaded
// list's kind. Nullptr, and nothing more to do, when no list is loaded (the
// focus back on de) or none of its entries has a label (after the "No
// Descriptions entered" message).
const KindInfo* menuKindToWrite(App& app);

// A menu file that could not be written: "<answer> Is invalid Path/File
// Name" for a fault in the name (a missing folder, a directory there, a
// malformed name), the error report for anything else (the disk, the
// permissions, the file found there).
void reportMenuWriteError(App& app, std::string_view answer, const FileError& e);

// The question before a menu file replaces an existing one, and the line
// that says a menu file was written (with the full path on a second line).
inline constexpr const char* kMenuOverwriteQuestion = "File Exists. Overwrite?";
std::string menuCreatedText(const std::string& name);

// "Enter the Name of your BBS", offering stored and keeping at most limit
// characters; empty when cancelled.
std::string askBbsName(App& app, const std::string& stored, std::size_t limit);

// True, after the warning tone and the "No BBS Name entered" message, when
// the BBS name's box was left empty (OK or Esc: the two are alike here), so
// that a menu not made is never left unexplained.
bool refusedWithoutBbsName(App& app, const std::string& typedName);

// True, after the warning tone and the "No Descriptions entered" message,
// when no entry of the loaded list would give a button with a label (or no
// list is loaded: kind is nullptr).
bool refusedWithoutDescriptions(App& app, const KindInfo* kind);

}  // namespace talvor
