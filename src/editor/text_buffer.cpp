/*
 * Keeps the editor's text as separate lines and, beside them, a tally of how many lines have each
 * display width, so the widest is known without scanning the text. The tally must move in step
 * with the lines: edits within a line go through changeLine, while operations that add or remove a
 * whole line adjust the tally themselves. The free functions convert between byte indexes and
 * tab-expanded screen columns.
 */
#include "editor/text_buffer.h"

namespace talvor {

std::size_t displayWidth(std::string_view line) { return displayColumnOf(line, line.size()); }

std::size_t displayColumnOf(std::string_view line, std::size_t index) {
  if (index > line.size()) index = line.size();
  std::size_t column = 0;
  // A tab on a multiple of kTabWidth still advances a full stop: from column 3 to 8, from column 8
  // to 16.
  for (std::size_t i = 0; i < index; ++i) column = line[i] == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
  return column;
}

std::size_t indexAtColumn(std::string_view line, std::size_t column) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::size_t end = line[i] == '\t' ? (start / kTabWidth + 1) * kTabWidth : start + 1;
    if (column < end) return i;
    start = end;
  }
  return line.size();
}

TextBuffer::TextBuffer() { clear(); }

std::string TextBuffer::text() const {
  std::size_t size = 0;
  for (const auto& l : lines_) size += l.size() + 2;
  std::string out;
  out.reserve(size);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) out += "\r\n";
    out += lines_[i];
  }
  return out;
}

void TextBuffer::setText(std::string_view text) {
  lines_.clear();
  widths_.clear();
  for (;;) {
    const auto end = text.find("\r\n");
    // Storing the piece before testing for the end makes empty text one empty line, and text
    // ending in CR LF gain an empty last line.
    lines_.emplace_back(text.substr(0, end));
    countWidth(displayWidth(lines_.back()));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 2);
  }
}

void TextBuffer::clear() {
  lines_.assign(1, std::string());
  widths_.clear();
  countWidth(0);
}

void TextBuffer::appendLine(std::string_view line) {
  changeLine(lines_.size() - 1, [&](std::string& last) { last += line; });
  lines_.emplace_back();
  countWidth(0);
}

std::size_t TextBuffer::fileLineCount() const { return lines_.back().empty() ? lines_.size() - 1 : lines_.size(); }

void TextBuffer::insert(std::size_t row, std::size_t index, std::string_view bytes) {
  changeLine(row, [&](std::string& l) { l.insert(index, bytes); });
}

void TextBuffer::erase(std::size_t row, std::size_t index, std::size_t count) {
  changeLine(row, [&](std::string& l) { l.erase(index, count); });
}

void TextBuffer::split(std::size_t row, std::size_t index) {
  // The rest is copied out first, because the resize below cuts it off.
  std::string rest = lines_[row].substr(index);
  changeLine(row, [&](std::string& l) { l.resize(index); });
  countWidth(displayWidth(rest));
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(row + 1), std::move(rest));
}

void TextBuffer::joinWithNext(std::size_t row) {
  // The width must be measured before the move on the next line, which leaves the string's content
  // unspecified.
  uncountWidth(displayWidth(lines_[row + 1]));
  std::string next = std::move(lines_[row + 1]);
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(row + 1));
  changeLine(row, [&](std::string& l) { l += next; });
}

std::size_t TextBuffer::maxDisplayWidth() const { return widths_.empty() ? 0 : widths_.rbegin()->first; }

void TextBuffer::countWidth(std::size_t width) { ++widths_[width]; }

void TextBuffer::uncountWidth(std::size_t width) {
  const auto it = widths_.find(width);
  // Widths that no line has any more are removed, so the map's last key is the widest line's
  // width.
  if (it != widths_.end() && --it->second == 0) widths_.erase(it);
}

template <class Change>
void TextBuffer::changeLine(std::size_t row, Change change) {
  std::string& l = lines_[row];
  uncountWidth(displayWidth(l));
  change(l);
  countWidth(displayWidth(l));
}

}  // namespace talvor
