#pragma once
// What the commands that write menu files share, in the window and on the
// command line: the file a sink writes to and the
// BBS name of the page titles.
#include <string>
#include <string_view>

#include "lists/list_kind.h"
#include "rip/rip_page.h"
#include "app/busy.h"
#include "base/file_io.h"

namespace talvor {

// A menu's bytes into a file that replaces its target only on commit().
class FileSink final : public RipSink {
 public:
  explicit FileSink(AtomicFileWriter& file) : file_(file) {}
  void write(std::string_view bytes) override { file_.write(bytes); }

 private:
  AtomicFileWriter& file_;
};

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

// The page titles hold at most this much of the BBS name.
inline constexpr std::size_t kBbsNameLength = 21;

// The BBS name offered or used when none is given: the first line of
// ripcfg.cfg in the current directory, empty when there is none.
std::string storedBbsName();
// The BBS name a menu's titles use: at most kBbsNameLength characters of it.
std::string menuBbsName(std::string_view name);

// True, after the warning tone and the "No Descriptions entered" message,
// when no entry of the loaded list would give a button with a label (or no
// list is loaded: kind is nullptr).
bool refusedWithoutDescriptions(App& app, const KindInfo* kind);

}  // namespace talvor
