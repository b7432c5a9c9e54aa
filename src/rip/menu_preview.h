#pragma once
// The preview of a menu: the menu file Make Rip writes for a list, drawn
// page by page as an 80 x 25 text picture before anything is written; and
// the ANSI and plain menus Make Text Menus writes, each page the text
// screen a caller sees at its More? prompt (display_file.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_kind.h"
#include "rip/cell_picture.h"
#include "rip/rip_menu.h"

namespace talvor {

// Which of the menus a page is of: Tab goes from one to the next.
enum class PreviewView { Rip, Ansi, Plain };
PreviewView nextView(PreviewView view);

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

  // The menus have the same pages.
  std::size_t pageCount() const { return starts_.size(); }
  // Page n of the RIP menu, or of a text menu, counted from 1 and kept
  // within the pages.
  PreviewPage page(std::size_t n) const { return page(PreviewView::Rip, n); }
  PreviewPage page(PreviewView view, std::size_t n) const;
  // The bytes of the whole menu file, and of the two text menus.
  const std::string& bytes() const { return bytes_; }
  const std::string& textMenuBytes(PreviewView view) const { return view == PreviewView::Plain ? plain_ : ansi_; }

 private:
  PreviewPage textPage(PreviewView view, std::size_t n) const;

  const KindInfo* kind_;
  std::string bbsName_;
  std::string bytes_;
  std::vector<std::size_t> starts_;
  std::string ansi_, plain_;
  std::vector<std::size_t> ansiStarts_, plainStarts_;
};

// "RIP page 1 of 2" and the keys of the window.
std::string previewStatusLine(PreviewView view, std::size_t page, std::size_t pages);

}  // namespace talvor
