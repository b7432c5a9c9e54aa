/*
 * Keeps a text as line records whose views point into the loaded bytes or into a string of
 * edited_. Loading fills the records in readLines, and edits go through changeLine, which gives
 * the line its own string, applies the change and corrects the width counts. writeFile walks the
 * records to give the bytes back. The counts hold one entry per line, so code that adds or drops a
 * line must count or uncount it as well.
 */
#include "app/editor/text_buffer.h"

#include <cstring>

#include "base/text_helpers.h"

namespace talvor {

std::size_t displayWidth(std::string_view line) {
  // An empty view may hold a null pointer, which memchr must not get, so emptiness is tested
  // first.
  if (line.empty() || std::memchr(line.data(), '\t', line.size()) == nullptr) return line.size();
  return displayColumnOf(line, line.size());
}

std::size_t displayColumnOf(std::string_view line, std::size_t index) {
  if (index > line.size()) index = line.size();
  std::size_t column = 0;
  // At column 3 a tab leads to column 8, and at column 8 to 16: it takes at least one cell.
  for (std::size_t i = 0; i < index; ++i) column = line[i] == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
  return column;
}

std::size_t indexAtColumn(std::string_view line, std::size_t column) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Byte i covers the columns from start up to, not including, end. In "a", tab, "b" the tab
    // covers 1 to 7, so column 5 gives index 1 and column 8 gives index 2.
    const std::size_t end = line[i] == '\t' ? (start / kTabWidth + 1) * kTabWidth : start + 1;
    if (column < end) return i;
    start = end;
  }
  return line.size();
}

namespace {

std::string_view endBytes(LineEnd end) {
  switch (end) {
    case LineEnd::CrLf: return "\r\n";
    case LineEnd::Lf: return "\n";
    case LineEnd::Cr: return "\r";
    case LineEnd::None: break;
  }
  return {};
}

}  // namespace

TextBuffer::TextBuffer() { clear(); }

std::string TextBuffer::text() const {
  std::size_t size = 0;
  for (const Line& l : lines_) size += l.text.size() + 2;
  std::string out;
  out.reserve(size);
  writeFile([&out](std::string_view bytes) { out += bytes; });
  return out;
}

void TextBuffer::clear() {
  lines_.assign(1, Line{});
  loaded_.reset();
  edited_.clear();
  freeStorage_.clear();
  newLineEnd_ = LineEnd::CrLf;
  unterminatedTail_ = false;
  resetWidths();
  countWidth(0);
}

void TextBuffer::setText(std::string_view text) {
  clear();
  loaded_ = std::make_unique<std::string>(text);
  readLines(nullptr);
}

void TextBuffer::load(std::string fileBytes, const std::function<void()>& tick) {
  clear();
  loaded_ = std::make_unique<std::string>(std::move(fileBytes));
  // Room for lines of 24 bytes on average: no copying while the list grows
  // for most text files, and only the room used is ever touched.
  lines_.reserve(loaded_->size() / 24 + 2);
  // Calling an empty std::function throws, so none is passed as a null pointer.
  readLines(tick ? &tick : nullptr);
}

void TextBuffer::readLines(const std::function<void()>* tick) {
  lines_.clear();
  resetWidths();
  const char* p = loaded_->data();
  const char* const end = p + loaded_->size();
  bool firstEnd = true;
  for (;;) {
    const char* q = p;
    while (q != end && *q != '\r' && *q != '\n') ++q;
    Line line{std::string_view(p, static_cast<std::size_t>(q - p))};
    if (q != end) {
      line.end = *q == '\n' ? LineEnd::Lf : (q + 1 != end && q[1] == '\n') ? LineEnd::CrLf : LineEnd::Cr;
      if (firstEnd) newLineEnd_ = line.end;
      firstEnd = false;
    }
    if (tick != nullptr && (q != end || q != p)) (*tick)();
    countWidth(displayWidth(line.text));
    lines_.push_back(line);
    if (q == end) {
      // "a", LF, "b" ends in a tail "b"; "a", LF ends in an empty last line, which is no tail.
      unterminatedTail_ = !line.text.empty();
      break;
    }
    p = q + endBytes(line.end).size();
  }
}

void TextBuffer::appendLine(std::string_view line) {
  changeLine(lines_.size() - 1, [&](std::string& last) { last += line; });
  // The end may change only once changeLine has given the line its own storage: writeFile takes a
  // shared line's end to be the one in the loaded bytes.
  lines_.back().end = LineEnd::CrLf;
  lines_.push_back(Line{});
  countWidth(0);
}

void TextBuffer::writeFile(const std::function<void(std::string_view)>& write) const {
  std::size_t i = 0;
  while (i < lines_.size()) {
    const Line& first = lines_[i];
    if (first.own != kShared || first.text.data() == nullptr) {
      if (!first.text.empty()) write(first.text);
      if (first.end != LineEnd::None) write(endBytes(first.end));
      ++i;
      continue;
    }
    // Unedited lines hold their own line ends in the loaded bytes: lines
    // that follow one another there go out as one piece.
    const char* const begin = first.text.data();
    // For "a", LF, "b", LF, "c" unedited, stop moves from offset 2 to 4 to 5 and one piece goes
    // out. With "b" edited, the run stops at 2 and "c" starts a new one.
    const char* stop = begin + first.text.size() + endBytes(first.end).size();
    for (++i; i < lines_.size() && lines_[i].own == kShared && lines_[i].text.data() == stop; ++i)
      stop += lines_[i].text.size() + endBytes(lines_[i].end).size();
    if (stop != begin) write(std::string_view(begin, static_cast<std::size_t>(stop - begin)));
  }
  // Text typed after the last line end ends as the other lines do.
  if (!unterminatedTail_ && !lines_.back().text.empty()) write(endBytes(newLineEnd_));
}

void TextBuffer::insert(std::size_t row, std::size_t index, std::string_view bytes) {
  changeLine(row, [&](std::string& l) { l.insert(index, bytes); });
}

void TextBuffer::erase(std::size_t row, std::size_t index, std::size_t count) {
  changeLine(row, [&](std::string& l) { l.erase(index, count); });
}

void TextBuffer::split(std::size_t row, std::size_t index) {
  std::string rest(lines_[row].text.substr(index));
  const LineEnd end = lines_[row].end;
  changeLine(row, [&](std::string& l) { l.resize(index); });
  lines_[row].end = newLineEnd_;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(row + 1), Line{{}, kShared, end});
  // changeLine below uncounts the new line's empty text, so its width 0 must be counted first.
  countWidth(0);
  changeLine(row + 1, [&](std::string& l) { l = std::move(rest); });
}

void TextBuffer::joinWithNext(std::size_t row) {
  Line& next = lines_[row + 1];
  uncountWidth(displayWidth(next.text));
  // Text and end are copied out first: release empties the string behind next, erase ends the
  // reference, and changeLine may reuse the freed slot for row.
  const std::string nextText(next.text);
  const LineEnd end = next.end;
  release(next);
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(row + 1));
  changeLine(row, [&](std::string& l) { l += nextText; });
  lines_[row].end = end;
}

std::size_t TextBuffer::maxDisplayWidth() const {
  return wideWidths_.empty() ? widestNarrow_ : wideWidths_.rbegin()->first;
}

void TextBuffer::resetWidths() {
  narrowWidths_.assign(kNarrow, 0);
  wideWidths_.clear();
  widestNarrow_ = 0;
}

void TextBuffer::countWidth(std::size_t width) {
  if (width >= kNarrow) {
    ++wideWidths_[width];
    return;
  }
  ++narrowWidths_[width];
  if (width > widestNarrow_) widestNarrow_ = width;
}

void TextBuffer::uncountWidth(std::size_t width) {
  if (width >= kNarrow) {
    const auto it = wideWidths_.find(width);
    if (it == wideWidths_.end()) return;
    --it->second;
    if (it->second == 0) wideWidths_.erase(it);
    return;
  }
  auto& count = narrowWidths_[width];
  if (count == 0) return;
  --count;
  // Only losing the last line of the widest width needs a search: with widths 80, 80 and 40,
  // removing one 80 changes nothing, and removing the other walks down to 40.
  if (count != 0 || width != widestNarrow_) return;
  while (widestNarrow_ > 0 && narrowWidths_[widestNarrow_] == 0) --widestNarrow_;
}

// The line's view is not moved to the string here; changeLine does that after the change, which
// may move the string's bytes.
std::string& TextBuffer::ownStorage(std::size_t row) {
  Line& l = lines_[row];
  if (l.own == kShared) {
    if (!freeStorage_.empty()) {
      l.own = freeStorage_.back();
      freeStorage_.pop_back();
      edited_[l.own].assign(l.text);
    } else {
      l.own = static_cast<std::uint32_t>(edited_.size());
      edited_.emplace_back(l.text);
    }
  }
  return edited_[l.own];
}

void TextBuffer::release(Line& line) {
  if (line.own == kShared) return;
  // The swap gives the string's memory back. The slot itself stays in edited_, because lines refer
  // to their slots by number.
  std::string().swap(edited_[line.own]);
  freeStorage_.push_back(line.own);
  line.own = kShared;
  line.text = {};
}

template <class Change>
void TextBuffer::changeLine(std::size_t row, Change change) {
  // The old width must be taken before the change, which may overwrite the bytes this view shows.
  uncountWidth(displayWidth(lines_[row].text));
  std::string& storage = ownStorage(row);
  change(storage);
  lines_[row].text = storage;
  countWidth(displayWidth(storage));
}

}  // namespace talvor
