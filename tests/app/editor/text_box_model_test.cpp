#include "app/editor/text_box_model.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "base/cp437.h"

namespace talvor {
namespace {

// Texts in the tables: "\n" separates lines (CR LF in the box) and "|"
// marks the cursor.
TextBoxModel parse(std::string_view marked) {
  std::string text;
  std::size_t row = 0, index = 0, cursorRow = 0, cursorIndex = 0;
  for (char c : marked) {
    if (c == '|') {
      cursorRow = row;
      cursorIndex = index;
    } else if (c == '\n') {
      text += "\r\n";
      ++row;
      index = 0;
    } else {
      text += c;
      ++index;
    }
  }
  TextBoxModel m;
  m.setText(text);
  m.setCursor(cursorRow, cursorIndex);
  return m;
}

std::string marked(const TextBoxModel& m) {
  std::string out;
  const auto& b = m.buffer();
  for (std::size_t r = 0; r < b.lineCount(); ++r) {
    if (r > 0) out += '\n';
    const std::string line(b.line(r));
    if (r == m.cursorRow()) {
      out += line.substr(0, m.cursorIndex()) + "|" + line.substr(m.cursorIndex());
    } else {
      out += line;
    }
  }
  return out;
}

// One step of a key sequence: a key, or characters typed.
using Step = std::variant<EditKey, std::u32string>;

std::vector<EditResult> play(TextBoxModel& m, const std::vector<Step>& steps) {
  std::vector<EditResult> results;
  for (const Step& s : steps) {
    if (const auto* k = std::get_if<EditKey>(&s)) {
      results.push_back(m.key(*k));
    } else {
      for (char32_t ch : std::get<std::u32string>(s)) results.push_back(m.type(ch));
    }
  }
  return results;
}

using enum EditKey;

struct KeyCase {
  const char* name;
  const char* before;
  std::vector<Step> steps;
  const char* after;
  bool modified;
};

TEST(TextBox, KeySequences) {
  const std::vector<KeyCase> cases = {
      // typing inserts, never overwrites
      {"type into empty", "|", {U"abc"}, "abc|", true},
      {"type in the middle", "a|c", {U"b"}, "ab|c", true},
      {"type on the second line", "one\n|", {U"two"}, "one\ntwo|", true},
      // Enter splits, Backspace and Delete join
      {"enter splits", "ab|cd", {Enter}, "ab\n|cd", true},
      {"enter at end", "ab|", {Enter}, "ab\n|", true},
      {"enter at start", "|ab", {Enter}, "\n|ab", true},
      {"backspace", "abc|", {Backspace}, "ab|", true},
      {"backspace joins", "ab\n|cd", {Backspace}, "ab|cd", true},
      {"backspace at text start", "|ab\ncd", {Backspace}, "|ab\ncd", false},
      {"delete", "a|bc", {Delete}, "a|c", true},
      {"delete joins", "ab|\ncd", {Delete}, "ab|cd", true},
      {"delete joins an empty line", "ab|\n\ncd", {Delete}, "ab|\ncd", true},
      {"delete at text end", "ab\ncd|", {Delete}, "ab\ncd|", false},
      {"enter then backspace", "ab|cd", {Enter, Backspace}, "ab|cd", true},
      // left and right wrap to the neighbouring lines
      {"left", "ab|", {Left}, "a|b", false},
      {"left wraps", "ab\n|cd", {Left}, "ab|\ncd", false},
      {"left at text start", "|ab", {Left}, "|ab", false},
      {"right wraps", "ab|\ncd", {Right}, "ab\n|cd", false},
      {"right at text end", "ab|", {Right}, "ab|", false},
      // up and down keep the column they started from
      {"down to a shorter line and on", "abcdef|\nx\nabcdefgh", {Down, Down}, "abcdef\nx\nabcdef|gh", false},
      {"up to a shorter line and back", "ab\nabcd|", {Up, Down}, "ab\nabcd|", false},
      {"up on the first line", "ab|c\nd", {Up}, "ab|c\nd", false},
      {"down on the last line", "a\nb|c", {Down}, "a\nb|c", false},
      {"left forgets the column", "abcdef|\nx\nabcdefgh", {Down, Left, Down}, "abcdef\nx\n|abcdefgh", false},
      // line and text ends
      {"home", "ab|c", {Home}, "|abc", false},
      {"end", "a|bc", {End}, "abc|", false},
      {"ctrl+home", "ab\ncd|", {TextHome}, "|ab\ncd", false},
      {"ctrl+end", "a|b\ncd", {TextEnd}, "ab\ncd|", false},
      {"ctrl+end on a trailing empty line", "|ab\n", {TextEnd}, "ab\n|", false},
      // tab inserts a tab byte; columns go by 8-column tab stops
      {"tab", "a|b", {Tab}, "a\t|b", true},
      {"down lands before a tab it falls inside", "abcd|efgh\n\tx", {Down}, "abcdefgh\n|\tx", false},
      {"down past a tab", "abcdefghi|j\n\tx", {Down}, "abcdefghij\n\tx|", false},
      {"up from after a tab", "abcdefghij\n\t|x", {Up}, "abcdefgh|ij\n\tx", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextBoxModel m = parse(c.before);
    for (EditResult r : play(m, c.steps)) EXPECT_EQ(r, EditResult::Done);
    EXPECT_EQ(marked(m), c.after);
    EXPECT_EQ(m.modified(), c.modified);
  }
}

TEST(TextBox, TypedCharactersAreStoredAsCp437) {
  TextBoxModel m = parse("|");
  play(m, {U"é░ßÇ½"});
  EXPECT_EQ(m.buffer().line(0), "\x82\xB0\xE1\x80\xAB");
  EXPECT_EQ(m.cursorIndex(), 5u);
}

TEST(TextBox, RefusesCharactersWithoutAPrintableCp437Code) {
  const struct {
    const char* name;
    char32_t ch;
  } cases[] = {
      {"euro sign, not in CP437", U'€'},
      {"right arrow glyph, Ctrl-Z", U'→'},
      {"smiley glyph, code 1", U'☺'},
      {"a typed tab (the Tab key inserts one)", U'\t'},
      {"escape", U'\x1B'},
      {"a Cyrillic letter", U'Ж'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextBoxModel m = parse("a|b");
    EXPECT_EQ(m.type(c.ch), EditResult::Bell);
    EXPECT_EQ(marked(m), "a|b");
    EXPECT_FALSE(m.modified());
  }
}

TEST(TextBox, ViewShowsCp437BytesAndExpandsTabs) {
  TextBoxModel m;
  m.setText("\xC9\xCD\xBB\x1B[0m\r\na\tb\r\n\x01\x7F");
  m.setViewport(5, 20);
  EXPECT_EQ(cp437ToUtf8(m.viewLine(0)), "╔═╗←[0m");
  EXPECT_EQ(m.viewLine(1), "a       b");
  EXPECT_EQ(cp437ToUtf8(m.viewLine(2)), "☺⌂");
  EXPECT_EQ(m.viewLine(3), "");  // below the text
  m.setViewport(5, 4);
  m.scrollToColumn(3);
  EXPECT_EQ(m.viewLine(1), "    ");  // inside the tab
  m.scrollToColumn(6);
  EXPECT_EQ(m.viewLine(1), "  b");
}

TextBoxModel numberedLines(int n, std::size_t rows, std::size_t columns) {
  std::string text;
  for (int i = 0; i < n; ++i) text += (i ? "\r\nL" : "L") + std::to_string(i);
  TextBoxModel m;
  m.setText(text);
  m.setViewport(rows, columns);
  return m;
}

TEST(TextBox, ViewFollowsTheCursorAtTheEdges) {
  TextBoxModel m = numberedLines(10, 3, 5);
  EXPECT_EQ(m.maxTopLine(), 7u);
  play(m, {Down, Down});
  EXPECT_EQ(m.topLine(), 0u);  // row 2 is still the bottom row of the view
  play(m, {Down});
  EXPECT_EQ(m.topLine(), 1u);
  EXPECT_EQ(m.viewLine(0), "L1");
  play(m, {TextEnd});
  EXPECT_EQ(m.topLine(), 7u);
  play(m, {Up, Up});
  EXPECT_EQ(m.topLine(), 7u);
  play(m, {Up});
  EXPECT_EQ(m.topLine(), 6u);
  play(m, {TextHome});
  EXPECT_EQ(m.topLine(), 0u);
}

TEST(TextBox, ViewFollowsTheCursorSideways) {
  TextBoxModel m;
  m.setText("abcdefghij\r\nxy");
  m.setViewport(2, 5);
  EXPECT_EQ(m.maxLeftColumn(), 6u);  // 10 characters and the cursor cell after them
  play(m, {Right, Right, Right, Right});
  EXPECT_EQ(m.leftColumn(), 0u);
  play(m, {Right});
  EXPECT_EQ(m.leftColumn(), 1u);
  play(m, {End});
  EXPECT_EQ(m.leftColumn(), 6u);
  EXPECT_EQ(m.viewLine(0), "ghij");
  play(m, {Down});  // to the end of "xy": back to the left, "xy" in view
  EXPECT_EQ(m.leftColumn(), 0u);
  EXPECT_EQ(m.viewLine(1), "xy");
  play(m, {Up, End, Left, Left, Left, Left});  // on "g", the view's first cell
  EXPECT_EQ(m.leftColumn(), 6u);
  play(m, {Left});  // on "f": half a view back
  EXPECT_EQ(m.leftColumn(), 3u);
  EXPECT_EQ(m.viewLine(0), "defgh");
  play(m, {Down});
  EXPECT_EQ(m.leftColumn(), 0u);
  play(m, {Home});
  EXPECT_EQ(m.leftColumn(), 0u);
  play(m, {Up, Tab, Tab});  // 16 columns now
  EXPECT_EQ(m.leftColumn(), 12u);
  EXPECT_EQ(m.maxLeftColumn(), 22u);
}

TEST(TextBox, PageKeysMoveCursorAndViewTogether) {
  TextBoxModel m = numberedLines(10, 3, 10);
  m.setCursor(0, 1);
  play(m, {PageDown});
  EXPECT_EQ(marked(m).substr(0, 12), "L0\nL1\nL2\nL|3");
  EXPECT_EQ(m.topLine(), 3u);
  play(m, {PageDown, PageDown});
  EXPECT_EQ(m.cursorRow(), 9u);
  EXPECT_EQ(m.topLine(), 7u);
  play(m, {PageDown});  // on the last line: to its end
  EXPECT_EQ(m.cursorIndex(), 2u);
  play(m, {PageUp});
  EXPECT_EQ(m.cursorRow(), 6u);
  EXPECT_EQ(m.topLine(), 4u);
  play(m, {PageUp, PageUp});
  EXPECT_EQ(m.cursorRow(), 0u);
  EXPECT_EQ(m.topLine(), 0u);
  play(m, {PageUp});  // on the first line: to its start
  EXPECT_EQ(m.cursorIndex(), 0u);
}

TEST(TextBox, WheelAndScrollBarsMoveOnlyTheView) {
  TextBoxModel m = numberedLines(10, 3, 10);
  m.setCursor(1, 1);
  m.scrollLines(3);
  EXPECT_EQ(m.topLine(), 3u);
  m.scrollLines(100);
  EXPECT_EQ(m.topLine(), 7u);
  m.scrollLines(-100);
  EXPECT_EQ(m.topLine(), 0u);
  m.scrollToLine(50);
  EXPECT_EQ(m.topLine(), 7u);
  m.setViewport(3, 10);  // the same size again: the view stays where it was scrolled
  EXPECT_EQ(m.topLine(), 7u);
  EXPECT_EQ(m.cursorRow(), 1u);
  EXPECT_EQ(m.cursorIndex(), 1u);
  // The next key brings the cursor back into view.
  play(m, {Right});
  EXPECT_EQ(m.topLine(), 1u);
  m.scrollToColumn(5);
  EXPECT_EQ(m.leftColumn(), 0u);  // nothing is wider than the view
}

TEST(TextBox, ClickPlacesTheCursor) {
  const struct {
    const char* name;
    std::size_t row, column;
    const char* after;
  } cases[] = {
      {"on a character", 2, 2, "L0\nL1\nab|c\td"}, {"past the end of a line", 0, 9, "L0|\nL1\nabc\td"},
      {"below the text", 5, 1, "L0\nL1\na|bc\td"}, {"inside a tab", 2, 6, "L0\nL1\nabc|\td"},
      {"after a tab", 2, 8, "L0\nL1\nabc\t|d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextBoxModel m = parse("|L0\nL1\nabc\td");
    m.setViewport(8, 20);
    m.clickAt(c.row, c.column);
    EXPECT_EQ(marked(m), c.after);
    EXPECT_FALSE(m.modified());
  }
}

TEST(TextBox, ClickInAScrolledView) {
  TextBoxModel m;
  m.setText("L0\r\nL1\r\nabcdef\r\nL3");
  m.setViewport(2, 3);
  m.setCursor(2, 5);  // view: lines 1-2, columns 3-5
  EXPECT_EQ(m.topLine(), 1u);
  EXPECT_EQ(m.leftColumn(), 3u);
  m.clickAt(1, 0);
  EXPECT_EQ(marked(m), "L0\nL1\nabc|def\nL3");
}

TEST(TextBox, ClearEmptiesEverything) {
  TextBoxModel m = numberedLines(10, 3, 2);
  play(m, {TextEnd, U"x"});
  m.clear();
  EXPECT_EQ(m.text(), "");
  EXPECT_EQ(m.buffer().lineCount(), 1u);
  EXPECT_EQ(m.cursorRow(), 0u);
  EXPECT_EQ(m.topLine(), 0u);
  EXPECT_EQ(m.leftColumn(), 0u);
  EXPECT_FALSE(m.modified());
}

TEST(TextBuffer, LongestLineFollowsEdits) {
  TextBuffer b;
  b.setText("abc\r\nabcdef\r\n\t");
  EXPECT_EQ(b.maxDisplayWidth(), 8u);
  b.erase(2, 0, 1);
  EXPECT_EQ(b.maxDisplayWidth(), 6u);
  b.joinWithNext(0);  // "abcabcdef"
  EXPECT_EQ(b.maxDisplayWidth(), 9u);
  b.split(0, 2);
  EXPECT_EQ(b.maxDisplayWidth(), 7u);
  b.clear();
  EXPECT_EQ(b.maxDisplayWidth(), 0u);
}

TEST(TextBuffer, ColumnsOfTabs) {
  EXPECT_EQ(displayWidth("a\tb"), 9u);
  EXPECT_EQ(displayWidth("abcdefgh\t"), 16u);
  EXPECT_EQ(displayColumnOf("a\tb", 2), 8u);
  EXPECT_EQ(indexAtColumn("a\tb", 0), 0u);
  EXPECT_EQ(indexAtColumn("a\tb", 7), 1u);
  EXPECT_EQ(indexAtColumn("a\tb", 8), 2u);
  EXPECT_EQ(indexAtColumn("a\tb", 40), 3u);
}

// A loaded file's lines are views into it; edits give a line its own
// storage. The file written holds every line with the line end it had
// (Enter ends a line as the file's first line ends), and lines left as
// loaded go out as pieces of the loaded bytes.
TEST(TextBuffer, WritesTheFileInPiecesOfTheLoadedBytes) {
  struct Case {
    std::string loaded;
    void (*edit)(TextBuffer&);
    std::string written;
    std::size_t pieces;
  };
  const Case cases[] = {
      {"one\r\ntwo\r\nthree\r\n", [](TextBuffer&) {}, "one\r\ntwo\r\nthree\r\n", 1},
      {"one\r\ntwo", [](TextBuffer&) {}, "one\r\ntwo", 1},  // no line end is added
      {"one\ntwo\n", [](TextBuffer&) {}, "one\ntwo\n", 1},
      {"one\rtwo\r\n\x1Athree", [](TextBuffer&) {}, "one\rtwo\r\n\x1Athree", 1},
      {"one\ntwo\n", [](TextBuffer& b) { b.split(0, 1); }, "o\nne\ntwo\n", 5},
      {"one\ntwo", [](TextBuffer& b) { b.split(1, 3); }, "one\ntwo\n", 3},
      {"one\r\ntwo\n", [](TextBuffer& b) { b.joinWithNext(0); }, "onetwo\n", 2},
      {"one", [](TextBuffer& b) { b.split(0, 3); }, "one\r\n", 2},
      {"one\r\ntwo\r\nthree\r\n", [](TextBuffer& b) { b.insert(1, 0, "2 "); }, "one\r\n2 two\r\nthree\r\n", 4},
      {"one\r\ntwo\r\nthree\r\n", [](TextBuffer& b) { b.joinWithNext(0); }, "onetwo\r\nthree\r\n", 3},
      {"one\r\ntwo\r\nthree\r\n", [](TextBuffer& b) { b.split(2, 2); }, "one\r\ntwo\r\nth\r\nree\r\n", 5},
      {"", [](TextBuffer&) {}, "", 0},
  };
  for (const Case& c : cases) {
    TextBuffer b;
    long ticks = 0;
    b.load(c.loaded, [&ticks] { ++ticks; });
    const bool endsWithLineEnd = b.line(b.lineCount() - 1).empty();
    EXPECT_EQ(static_cast<std::size_t>(ticks), b.lineCount() - (endsWithLineEnd ? 1 : 0)) << c.loaded;
    c.edit(b);
    std::string written;
    std::size_t pieces = 0;
    b.writeFile([&](std::string_view piece) {
      written += piece;
      ++pieces;
    });
    EXPECT_EQ(written, c.written) << c.loaded;
    EXPECT_EQ(pieces, c.pieces) << c.loaded;
  }
}

// Edited lines keep their text while the lines around them come and go.
TEST(TextBuffer, EditedLinesSurviveSplitsAndJoins) {
  TextBuffer b;
  b.load("aaaaaaaaaaaaaaaaaaaaaaaaa\r\nb\r\nc\r\n", {});
  for (int i = 0; i < 50; ++i) b.split(0, 1);  // many lines with storage of their own
  b.insert(51, 0, "x");
  for (int i = 0; i < 50; ++i) b.joinWithNext(0);
  EXPECT_EQ(b.text(), "aaaaaaaaaaaaaaaaaaaaaaaaa\r\nxb\r\nc\r\n");
  EXPECT_EQ(b.maxDisplayWidth(), 25u);
}

}  // namespace
}  // namespace talvor
