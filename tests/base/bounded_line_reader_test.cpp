// DOS text lines read with a bound on their length.
#include "base/bounded_line_reader.h"

#include <gtest/gtest.h>

#include "base/file_errors.h"
#include "support/piece_source.h"
#include "support/table.h"

namespace talvor {
namespace {

// The lines joined by "|", read in pieces of the given size.
std::string linesOf(const std::string& bytes, std::size_t pieceSize, std::size_t bound = 16) {
  test::PieceSource in(bytes, {pieceSize});
  BoundedLineReader reader(in, bound);
  std::string out;
  std::string_view line;
  while (reader.next(line)) out += std::string(line) + "|";
  return out;
}

TEST(BoundedLineReader, SplitsAsDosDoesInAnyPieces) {
  const test::Case<std::string, std::string> cases[] = {
      {"a\r\nb\r\n", "a|b|"},
      {"a\nb", "a|b|"},            // LF alone; a last line without an end counts
      {"a\rb\r\r\nc", "a|b||c|"},  // CR alone, then CR LF: one line end each
      {"a\r\n\x1A"
       "b\r\n",
       "a|"},  // Ctrl-Z ends the text
      {"ab\x1A", "ab|"},
      {"", ""},
      {"\r\n", "|"},
      {"\n\n", "||"},
  };
  for (const std::size_t size : {1u, 2u, 3u, 100u})
    test::expectTable(cases, [&](const std::string& bytes) { return linesOf(bytes, size); });
}

TEST(BoundedLineReader, RefusesALineOverTheBoundNamingIt) {
  for (const std::size_t size : {1u, 5u, 1000u}) {
    // 16 bytes are a line; 17 are not, with or without a line end after them.
    EXPECT_EQ(linesOf("x\r\n" + std::string(16, 'a') + "\r\n", size), "x|aaaaaaaaaaaaaaaa|");
    for (const std::string& tail : {std::string("\r\n"), std::string()}) {
      try {
        linesOf("x\r\ny\r\n" + std::string(17, 'a') + tail, size);
        FAIL() << "no error, piece size " << size;
      } catch (const FileError& e) {
        EXPECT_EQ(e.where(), "line 3");
        EXPECT_EQ(e.description(), lineTooLongText(16));
      }
    }
  }
}

TEST(BoundedLineReader, CountsLines) {
  test::PieceSource in("a\r\n\r\nb", {2});
  BoundedLineReader reader(in, 8);
  std::string_view line;
  for (std::size_t n = 1; n <= 3; ++n) {
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(reader.lineNumber(), n);
  }
  EXPECT_FALSE(reader.next(line));
  EXPECT_EQ(reader.lineNumber(), 3u);
}

}  // namespace
}  // namespace talvor
