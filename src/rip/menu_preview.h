#pragma once
// The preview of a menu: the menu file Make Rip writes for a list, drawn
// page by page as an 80 x 25 text picture before anything is written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_kind.h"
#include "rip/cell_picture.h"
#include "rip/rip_menu.h"

namespace talvor {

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
  // The menu of the entries of a list of this kind in these colour schemes,
  // its titles naming bbsName (already cut as Make Rip cuts it).
  MenuPreview(const KindInfo& kind, MenuColours colours, std::string bbsName, const std::vector<std::string>& entries);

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

}  // namespace talvor
