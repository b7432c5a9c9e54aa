// Standard input read twice: the second reading gets the same bytes as the
// first, then the rest, whether they were kept in memory or on disk.
#include "cli/spooled_input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/run_errors.h"
#include "support/piece_source.h"

namespace talvor::cli {
namespace {

// Bytes that differ from place to place, so that a piece given twice or
// left out shows.
std::string numbered(std::size_t size) {
  std::string bytes;
  bytes.reserve(size);
  for (std::size_t i = 0; bytes.size() < size; ++i) bytes += std::to_string(i) + ",";
  bytes.resize(size);
  return bytes;
}

// Pieces read until `limit` bytes or more are in (all of them when limit is
// npos): a reading takes whole pieces, as a reader that stops early does.
std::string readFrom(ByteSource& source, std::size_t limit = std::string::npos) {
  std::string got;
  while (got.size() < limit) {
    const std::string_view piece = source.next();
    if (piece.empty()) break;
    got.append(piece);
  }
  return got;
}

// How many of its bytes a source has handed on.
class CountingSource final : public ByteSource {
 public:
  CountingSource(std::string_view bytes, std::size_t& taken) : in_(bytes, {4096}), taken_(taken) {}
  std::string_view next() override {
    const std::string_view piece = in_.next();
    taken_ += piece.size();
    return piece;
  }

 private:
  test::PieceSource in_;
  std::size_t& taken_;
};

// TMPDIR set for the life of the object.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const char* folder) {
    if (const char* was = std::getenv("TMPDIR")) was_ = was;
    ::setenv("TMPDIR", folder, 1);
  }
  ~TemporaryFolder() {
    if (was_)
      ::setenv("TMPDIR", was_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

 private:
  std::optional<std::string> was_;
};

TEST(SpooledInput, TheSecondReadingGetsTheKeptBytesThenTheRest) {
  struct Case {
    std::size_t size;       // of the input
    std::size_t firstRead;  // what the first reading takes of it
    std::vector<std::size_t> pieces;
  };
  constexpr std::size_t kBound = kSpoolHeldInMemory;
  const Case cases[] = {
      {0, 0, {}},                                 // nothing at all
      {100, 0, {7}},                              // the first reading takes nothing
      {100, 40, {7}},                             // stops in a piece: the piece's rest comes after
      {3 * kBound, 65536, {262144}},              // a RIP file: its first command early
      {kBound, kBound, {1000}},                   // all of it, just in memory
      {kBound + 1, kBound + 1, {1000}},           // one byte more: all on disk
      {3 * kBound + 5, 2 * kBound, {262144, 7}},  // past the bound, then the rest as it comes
      {3 * kBound + 5, 3 * kBound + 5, {99991}},  // a display file: all of it, on disk
  };
  for (const Case& c : cases) {
    const std::string input = numbered(c.size);
    SpooledInput spool(std::make_unique<test::PieceSource>(input, c.pieces));
    const std::string first = readFrom(spool.first(), c.firstRead);
    EXPECT_GE(first.size(), c.firstRead) << c.size << " " << c.firstRead;
    EXPECT_TRUE(first == input.substr(0, first.size())) << c.size << " " << c.firstRead;
    EXPECT_EQ(spool.spooled(), first.size() > kBound) << c.size << " " << c.firstRead;
    const std::string second = readFrom(spool.second());
    EXPECT_TRUE(second == input) << c.size << " " << c.firstRead << ": " << second.size() << " bytes";
  }
}

TEST(SpooledInput, ATemporaryFileIsNeededOnlyPastTheBytesHeldInMemory) {
  const TemporaryFolder missing("/nonexistent/talvor-spool-test");
  const std::string input = numbered(2 * kSpoolHeldInMemory);

  // A RIP file's first command in its first piece: no copy on disk.
  SpooledInput early(std::make_unique<test::PieceSource>(input, std::vector<std::size_t>{65536}));
  EXPECT_EQ(readFrom(early.first(), 65536).size(), 65536u);
  EXPECT_TRUE(readFrom(early.second()) == input);

  // Past them the copy goes to disk, and the folder that cannot hold it is named.
  SpooledInput late(std::make_unique<test::PieceSource>(input, std::vector<std::size_t>{65536}));
  try {
    readFrom(late.first());
    ADD_FAILURE() << "kept past the memory held without a temporary file";
  } catch (const InputError& e) {
    EXPECT_NE(inputErrorLine(e).find("cannot keep a copy of it in /nonexistent/talvor-spool-test: "), std::string::npos)
        << inputErrorLine(e);
  }
}

TEST(SpooledInput, WhatNoReadingNeededIsStillReadToTheEnd) {
  // As a pipe's writer expects: all it writes is taken, used or not.
  const std::string input = numbered(3 * kSpoolHeldInMemory);
  for (const std::size_t firstRead : {std::size_t{0}, std::size_t{100}, input.size()}) {
    std::size_t taken = 0;
    {
      SpooledInput spool(std::make_unique<CountingSource>(input, taken));
      readFrom(spool.first(), firstRead);
      readFrom(spool.second(), firstRead + 10);
    }
    EXPECT_EQ(taken, input.size()) << firstRead;
  }
}

}  // namespace
}  // namespace talvor::cli
