/*
 * Checks how the path of a written file is made absolute and fitted into a message. fullPathOf
 * resolves the name, withWrittenPath sets it with a word on two lines, and shortenedInMiddle cuts
 * what is too long.
 */
#include "base/written_path.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace talvor {
namespace {

TEST(WrittenPath, RelativeNamesAreTakenFromTheCurrentDirectory) {
  test::TempDir dir;
  // Declared after dir, so it is destroyed first, while dir is still alive.
  test::ChangeDirectory cd(dir.path());
  EXPECT_EQ(fullPathOf("DoorsR"), dir.path() + "/DoorsR");
  EXPECT_EQ(fullPathOf("./menus/../DoorsR"), dir.path() + "/DoorsR");
  EXPECT_EQ(fullPathOf("/srv/bbs//menus/./DoorsR"), "/srv/bbs/menus/DoorsR");
  // An empty name stays empty and does not become the current directory.
  EXPECT_EQ(fullPathOf(""), "");
  EXPECT_EQ(withWrittenPath("Ripdoors", "Saved"), "Ripdoors Saved\r\n" + dir.path() + "/Ripdoors");
}

TEST(WrittenPath, LongNamesKeepTheWordAndBothEndsOfThePath) {
  const std::string deep = "/srv/" + std::string(100, 'd') + "/Ripdoors";
  const std::string text = withWrittenPath(deep, "Saved");
  const std::string first = text.substr(0, text.find("\r\n"));
  const std::string second = text.substr(text.find("\r\n") + 2);
  // The width includes the word: the path gives way so that " Saved" still fits.
  EXPECT_EQ(first.size(), kMessageLineWidth);
  EXPECT_TRUE(first.starts_with("/srv/dd"));
  EXPECT_TRUE(first.ends_with("ddd/Ripdoors Saved"));
  EXPECT_NE(first.find("..."), std::string::npos);
  EXPECT_EQ(second.size(), kMessageLineWidth);
  EXPECT_TRUE(second.ends_with("/Ripdoors"));
}

TEST(WrittenPath, ShorteningNeverSplitsACharacter) {
  // 40 two-byte letters (\xc3\xa9) cut to 11 characters: 4 + "..." + 4.
  std::string accents;
  for (int i = 0; i < 40; ++i) accents += "\xc3\xa9";
  const std::string cut = shortenedInMiddle(accents, 11);
  EXPECT_EQ(cut, accents.substr(0, 8) + "..." + accents.substr(0, 8));
  EXPECT_EQ(shortenedInMiddle("short", 11), "short");
  // With no room for three dots, the dots themselves are cut.
  EXPECT_EQ(shortenedInMiddle("abcdefgh", 2), "..");
}

}  // namespace
}  // namespace talvor
