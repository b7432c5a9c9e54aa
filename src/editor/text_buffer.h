#pragma once
// The text of the editor's box: a vector of lines of CP437 bytes, without
// their line ends. The box's text is the lines joined by CR LF, so a box
// always holds at least one (possibly empty) line. Editing a line costs the
// length of that line only, whatever the size of the file.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace talvor {

// A tab shows as blanks up to the next column that is a multiple of this.
inline constexpr std::size_t kTabWidth = 8;

// Cells a line takes on screen (tabs expanded).
std::size_t displayWidth(std::string_view line);
// The screen column where byte index (0 to size) starts.
std::size_t displayColumnOf(std::string_view line, std::size_t index);
// The byte index whose cell covers column: a column inside a tab gives the
// tab's index, a column past the end gives the line's size.
std::size_t indexAtColumn(std::string_view line, std::size_t column);

class TextBuffer {
 public:
  TextBuffer();

  std::size_t lineCount() const { return lines_.size(); }
  const std::string& line(std::size_t row) const { return lines_[row]; }
  const std::vector<std::string>& lines() const { return lines_; }

  // The lines joined by CR LF.
  std::string text() const;
  // Replaces everything by text whose lines are separated by CR LF.
  void setText(std::string_view text);
  // One empty line.
  void clear();
  // Adds line and a CR LF at the end of the text, as a line read from a file.
  void appendLine(std::string_view line);

  // The lines a file of this text holds, each to be ended by CR LF: every
  // line but an empty last one (the line after the text's final CR LF).
  std::size_t fileLineCount() const;

  void insert(std::size_t row, std::size_t index, std::string_view bytes);
  void erase(std::size_t row, std::size_t index, std::size_t count);
  // Breaks line row at index: its rest becomes a new line below it.
  void split(std::size_t row, std::size_t index);
  // Appends line row + 1 to line row (row + 1 must exist).
  void joinWithNext(std::size_t row);

  // The widest line's display width.
  std::size_t maxDisplayWidth() const;

 private:
  void countWidth(std::size_t width);
  void uncountWidth(std::size_t width);
  // Replaces line row by its new content, keeping the widths up to date.
  template <class Change>
  void changeLine(std::size_t row, Change change);

  std::vector<std::string> lines_;
  std::map<std::size_t, std::size_t> widths_;  // display width -> lines that wide
};

}  // namespace talvor
