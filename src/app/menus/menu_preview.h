#pragma once
// Preview Menu: the menu Make Rip would write for the loaded list, drawn
// page by page as an 80 x 25 text picture before anything is written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_kind.h"
#include "rip/cell_picture.h"

namespace talvor {

struct App;

// One page as the preview window shows it.
struct PreviewPage {
  std::size_t number = 0;  // 1-based
  std::size_t count = 0;   // pages of the menu
  // The picture with its labels, the problems marked, the lines naming them
  // just above the bottom row, and the status line in the bottom row.
  CellPicture cells;
  std::vector<FitProblem> problems;
};

// Rows left for the lines that name problems: the bottom rows of a menu
// page lie below its panel and hold nothing.
inline constexpr int kProblemRows = 3;

class MenuPreview {
 public:
  // The menu of the loaded list of this kind, in the app's colour schemes,
  // its titles naming bbsName (already cut as Make Rip cuts it).
  MenuPreview(const App& app, const KindInfo& kind, std::string bbsName);

  std::size_t pageCount() const { return starts_.size(); }
  // Page n, counted from 1 and kept within the pages.
  PreviewPage page(std::size_t n) const;
  // The bytes of the whole menu file.
  const std::string& bytes() const { return bytes_; }

 private:
  const KindInfo* kind_;
  std::string bbsName_;
  std::string bytes_;
  std::vector<std::size_t> starts_;
};

// "Page 1 of 2" and the keys of the window.
std::string previewStatusLine(std::size_t page, std::size_t pages);

// The Preview Menu command: opens the preview window (openPreview) on the
// loaded list in the BBS name kept in ripcfg.cfg, or, when no list with a
// description is loaded, gives the message Make Rip gives. The preview is
// the main window's: with another window over it, the command does nothing
// at all and returns false (its key reaches it from every window).
bool previewMenuCommand(App& app);

}  // namespace talvor
