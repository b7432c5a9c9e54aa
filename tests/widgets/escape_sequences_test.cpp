#include "widgets/escape_sequences.h"

#include <gtest/gtest.h>

namespace talvor {
namespace {

TEST(EscapeSequences, EverySpellingOfHomeAndEnd) {
  for (const char* home : {"\x1b[H", "\x1bOH", "\x1b[1~", "\x1b[7~"}) {
    const EscapeScan s = scanEscapeSequence(home);
    EXPECT_EQ(s.kind, EscapeKind::Home) << home + 1;
    EXPECT_EQ(s.length, std::string_view(home).size());
  }
  for (const char* end : {"\x1b[F", "\x1bOF", "\x1b[4~", "\x1b[8~"}) {
    const EscapeScan s = scanEscapeSequence(end);
    EXPECT_EQ(s.kind, EscapeKind::End) << end + 1;
    EXPECT_EQ(s.length, std::string_view(end).size());
  }
  // Keys typed behind it are not part of it.
  EXPECT_EQ(scanEscapeSequence("\x1b[1~xy").length, 4u);
  // The key map of the terminal gets the same eight, each as what it reads as.
  ASSERT_EQ(homeEndSpellings().size(), 8u);
  for (const KeySpelling& k : homeEndSpellings()) {
    EXPECT_EQ(scanEscapeSequence(k.bytes).kind, k.kind) << k.bytes.substr(1);
    EXPECT_TRUE(isWholeSequence(scanEscapeSequence(k.bytes))) << k.bytes.substr(1);
  }
}

TEST(EscapeSequences, WholeIncompleteAndOther) {
  struct Row {
    std::string_view bytes;
    EscapeKind kind;
    std::size_t length;
  };
  const Row table[] = {
      {"\x1b[99~", EscapeKind::Complete, 5},     {"\x1b[99~Z", EscapeKind::Complete, 5},
      {"\x1b[1;5H", EscapeKind::Complete, 6},  // Ctrl+Home: for the library to name
      {"\x1b[5;7z", EscapeKind::Complete, 6},    {"\x1bOP", EscapeKind::Complete, 3},  // F1
      {"\x1bO2P", EscapeKind::Complete, 4},      {"\x1b[<0;10;5M", EscapeKind::Complete, 10},
      {"\x1b[M !!", EscapeKind::Complete, 6},  // X11 mouse: three bytes of any value
      {"\x1b[M !", EscapeKind::Incomplete, 0},   {"\x1b[M", EscapeKind::Incomplete, 0},
      {"\x1b[", EscapeKind::Incomplete, 0},      {"\x1bO", EscapeKind::Incomplete, 0},
      {"\x1b[12;", EscapeKind::Incomplete, 0},   {"\x1b", EscapeKind::Incomplete, 0},
      {"\x1b[12\r", EscapeKind::Complete, 4},  // Enter ends it and stays a key of its own
      {"\x1bx", EscapeKind::NotASequence, 0},  // Alt+X
      {"\x1b\x1b", EscapeKind::NotASequence, 0}, {"x", EscapeKind::NotASequence, 0},
      {"", EscapeKind::NotASequence, 0},
  };
  for (const Row& r : table) {
    const EscapeScan s = scanEscapeSequence(r.bytes);
    EXPECT_EQ(s.kind, r.kind) << testing::PrintToString(std::string(r.bytes));
    EXPECT_EQ(s.length, r.length) << testing::PrintToString(std::string(r.bytes));
    // The key parser drops a whole sequence the library leaves waiting, never the start of one.
    EXPECT_EQ(isWholeSequence(s), r.kind == EscapeKind::Complete) << testing::PrintToString(std::string(r.bytes));
  }
}

}  // namespace
}  // namespace talvor
