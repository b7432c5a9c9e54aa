#pragma once
// The text of the editor's box: a list of lines of CP437 bytes, each with
// the line end it had in the file (CR LF, LF, CR or none), so that a file
// is saved back byte for byte except where it was edited: an LF-only file
// stays LF, a last line without a line end gets none (text typed after a
// file's last line end gets the file's line end). A box always holds at
// least one (possibly empty) line.
//
// A loaded file stays in one piece: its lines are views into it, so a load
// costs one pass over the bytes and no allocation per line. A line gets its
// own storage when it is first edited; editing a line costs the length of
// that line only, whatever the size of the file.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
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

enum class LineEnd : std::uint8_t { None, CrLf, Lf, Cr };

class TextBuffer {
 public:
  TextBuffer();

  std::size_t lineCount() const { return lines_.size(); }
  // Valid until the next change of the buffer.
  std::string_view line(std::size_t row) const { return lines_[row].text; }

  LineEnd lineEnd(std::size_t row) const { return lines_[row].end; }

  // The bytes of the file this text is: every line and its line end.
  std::string text() const;
  // Replaces everything by the lines of text, as load does.
  void setText(std::string_view text);
  // One empty line.
  void clear();
  // Replaces everything by the lines of a file: each line ends at CR LF, LF
  // or a CR alone, and a Ctrl-Z is data. The text after the last line end
  // (empty when the file ends with one) is the last line. tick runs once per
  // line of the file.
  void load(std::string fileBytes, const std::function<void()>& tick);
  // Adds line and a CR LF at the end of the text, as a line read from a file.
  void appendLine(std::string_view line);

  // The bytes of the file this text is, handed to write in as few pieces
  // as it can: unedited lines that stand together in the loaded file go out
  // as one piece of it, without a copy.
  void writeFile(const std::function<void(std::string_view)>& write) const;

  void insert(std::size_t row, std::size_t index, std::string_view bytes);
  void erase(std::size_t row, std::size_t index, std::size_t count);
  // Breaks line row at index: its rest becomes a new line below it, with
  // the row's line end; the row ends as the file's first line did (CR LF in
  // a file without line ends).
  void split(std::size_t row, std::size_t index);
  // Appends line row + 1 to line row (row + 1 must exist), which takes its
  // line end.
  void joinWithNext(std::size_t row);

  // The widest line's display width.
  std::size_t maxDisplayWidth() const;

 private:
  static constexpr std::uint32_t kShared = UINT32_MAX;  // the line is a view into loaded_
  struct Line {
    std::string_view text;
    std::uint32_t own = kShared;  // its storage in edited_, once edited
    LineEnd end = LineEnd::None;
  };

  void readLines(const std::function<void()>* tick);

  void resetWidths();
  void countWidth(std::size_t width);
  void uncountWidth(std::size_t width);
  std::string& ownStorage(std::size_t row);
  void release(Line& line);
  // Replaces line row by its new content, keeping the widths up to date.
  template <class Change>
  void changeLine(std::size_t row, Change change);

  std::vector<Line> lines_;
  LineEnd newLineEnd_ = LineEnd::CrLf;  // what Enter ends a line with
  // The loaded file's last line had text and no line end: the last line
  // stays without one. Otherwise text typed on the last line gets one.
  bool unterminatedTail_ = false;
  // The loaded bytes, on the heap so that a moved buffer keeps its views.
  std::unique_ptr<std::string> loaded_;
  std::deque<std::string> edited_;  // a deque: growing it moves no string
  std::vector<std::uint32_t> freeStorage_;
  // Lines per display width: narrow widths counted in a table, wide ones in
  // a map; the widest is wanted for the horizontal scroll bar.
  static constexpr std::size_t kNarrow = 1024;
  std::vector<std::uint32_t> narrowWidths_;
  std::map<std::size_t, std::size_t> wideWidths_;
  std::size_t widestNarrow_ = 0;
};

}  // namespace talvor
