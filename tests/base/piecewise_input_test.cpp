// Lines and records read from input that comes a piece at a time give what
// the same bytes give read whole, wherever the pieces end: in a CR LF pair,
// in a window of 64 bytes or in a long line.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/dos_line_reader.h"
#include "base/record_reader.h"
#include "base/text_helpers.h"
#include "support/piece_source.h"

namespace talvor {
namespace {

using Lines = std::vector<std::string>;

Lines wholeLines(std::string_view text, CtrlZ ctrlZ) {
  Lines lines;
  DosLines reader(text, ctrlZ);
  for (std::string_view line; reader.next(line);) lines.emplace_back(line);
  return lines;
}

// Lines as a DosLineReader gives them, stepping over `skips[i]` lines
// before each one it takes (0: none).
Lines piecewiseLines(std::string_view text, CtrlZ ctrlZ, std::vector<std::size_t> pieces,
                     const std::vector<std::size_t>& skips, std::size_t& skipped) {
  test::PieceSource source(text, std::move(pieces));
  DosLineReader reader(source, ctrlZ);
  Lines lines;
  skipped = 0;
  for (std::size_t i = 0;; ++i) {
    const std::size_t skip = skips.empty() ? 0 : skips[i % skips.size()];
    const std::size_t got = reader.skip(skip);
    skipped += got;
    std::string_view line;
    if (got < skip || !reader.next(line)) break;
    lines.emplace_back(line);
  }
  return lines;
}

// Every n-th line of lines, after stepping over the skips as above.
Lines takenAfterSkips(const Lines& all, const std::vector<std::size_t>& skips, std::size_t& skipped) {
  Lines taken;
  skipped = 0;
  std::size_t at = 0;
  for (std::size_t i = 0;; ++i) {
    const std::size_t skip = skips.empty() ? 0 : skips[i % skips.size()];
    const std::size_t got = std::min(skip, all.size() - at);
    skipped += got;
    at += got;
    if (got < skip || at == all.size()) break;
    taken.push_back(all[at++]);
  }
  return taken;
}

const std::vector<std::vector<std::size_t>> kPieceSizes = {{}, {1}, {2}, {3}, {5}, {7}, {63}, {64}, {65}, {1, 64, 2}};

TEST(DosLineReader, ReadsWhatDosLinesReadsWhereverPiecesEnd) {
  const std::string longLine(200, 'x');
  const std::string cases[] = {
      "",
      "one",
      "one\r\ntwo\r\n",
      "one\ntwo\rthree\r\n\r\nfive",
      "\r\n\r\n\n\r\r\n",
      "a\r" + std::string(63, 'b') + "\r\n" + std::string(64, 'c') + "\n\rd",  // ends on window edges
      std::string(63, 'e') + "\r\nCR LF across a window edge\r" + std::string(63, 'f') + "\r\r\n",
      longLine + "\r\n" + longLine + longLine + "\n" + longLine,
      "before\x1A"
      "after\r\n",
      "cut in\r\x1A\nhalf",
      "\x1A",
  };
  for (const std::string& text : cases)
    for (const CtrlZ ctrlZ : {CtrlZ::EndsText, CtrlZ::IsData})
      for (const auto& pieces : kPieceSizes) {
        std::size_t skipped = 0;
        EXPECT_EQ(piecewiseLines(text, ctrlZ, pieces, {}, skipped), wholeLines(text, ctrlZ))
            << testing::PrintToString(text) << " in pieces of " << (pieces.empty() ? 0 : pieces[0]);
      }
}

// Read in pieces of every size with those skips, the text gives the lines
// and the count of lines stepped over that it gives read whole.
void expectSkipsAsWhole(const std::string& text, CtrlZ ctrlZ, const std::vector<std::size_t>& skips) {
  std::size_t expectedSkipped = 0;
  const Lines expected = takenAfterSkips(wholeLines(text, ctrlZ), skips, expectedSkipped);
  for (const auto& pieces : kPieceSizes) {
    std::size_t skipped = 0;
    ASSERT_EQ(piecewiseLines(text, ctrlZ, pieces, skips, skipped), expected) << testing::PrintToString(text);
    ASSERT_EQ(skipped, expectedSkipped) << testing::PrintToString(text);
  }
}

TEST(DosLineReader, SteppedOverLinesAreTheLinesNextWouldRead) {
  std::mt19937 rng(1806);
  // Short lines, and lines of up to a few windows (64 bytes) each.
  const std::string alphabets[] = {{'\r', '\n', 'a', ' ', '\x1A', 'b', '\r', '\n'},
                                   std::string(60, 'a') + "\r\n\r" + std::string(60, 'b') + "\n"};
  std::uniform_int_distribution<std::size_t> length(0, 400);
  std::uniform_int_distribution<std::size_t> skip(0, 40);
  for (int round = 0; round < 800; ++round) {
    const std::string& bytes = alphabets[round / 2 % 2];
    std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
    std::string text(length(rng), ' ');
    for (char& c : text) c = bytes[pick(rng)];
    const std::vector<std::size_t> skips = {skip(rng), skip(rng), 0, skip(rng)};
    expectSkipsAsWhole(text, round % 2 == 0 ? CtrlZ::EndsText : CtrlZ::IsData, skips);
  }
}

TEST(DosLineReader, SteppedOverWindowsOfLinesEndWhereNextWould) {
  // Skips of many lines step over whole windows at once: lines of every
  // length up to a window and more, so that a CR LF pair falls across each
  // window edge, and lone CRs and LFs among them.
  for (std::size_t length = 0; length <= 70; ++length)
    for (const std::string_view end : {"\r\n", "\r", "\n", "\n\r"}) {
      std::string text;
      for (std::size_t i = 0; text.size() < 1500; ++i)
        text += std::string(length, static_cast<char>('a' + i % 26)) + std::string(i % 7 == 3 ? "\r\n" : end);
      const std::vector<std::size_t> skips = {100, 7, 0, 300, 1};
      for (const CtrlZ ctrlZ : {CtrlZ::EndsText, CtrlZ::IsData}) expectSkipsAsWhole(text, ctrlZ, skips);
    }
}

TEST(RecordReader, RecordsAcrossPiecesAndAShortLastOne) {
  const std::string bytes =
      "0123456789abcdefghij"
      "XYZ";  // two records of 10, then 3 bytes
  for (const auto& pieces : kPieceSizes) {
    test::PieceSource source(bytes, pieces);
    RecordReader records(source, 10);
    std::vector<std::string> got;
    for (std::string_view record; records.next(record);) got.emplace_back(record);
    EXPECT_EQ(got, (std::vector<std::string>{"0123456789", "abcdefghij", "XYZ"}));
  }
  test::PieceSource none("", {4});
  RecordReader empty(none, 10);
  std::string_view record;
  EXPECT_FALSE(empty.next(record));
}

}  // namespace
}  // namespace talvor
