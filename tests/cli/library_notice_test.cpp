// FINAL CUT's notice, which the library's licence (the LGPL) asks for beside
// the program's own: in talvor --version and in the About window's Info box,
// with the release and the copyright of the library built against.
#include "cli/library_notice.h"
#include "cli_fixture.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace talvor {
namespace {

using LibraryNotice = CliFixture;

#ifdef TALVOR_FINALCUT_RELEASE

std::vector<std::string> boxLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find("\r\n", start);
    lines.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 2;
  }
}

TEST_F(LibraryNotice, TheConfigureStepReadTheLibrarysCopyright) {
  // Years first, then the holders, as "Copyright (c)" reads them.
  EXPECT_TRUE(std::regex_search(TALVOR_FINALCUT_COPYRIGHT, std::regex("^[0-9]{4}([-, ][0-9]{4})* [^ 0-9]")))
      << TALVOR_FINALCUT_COPYRIGHT;
  EXPECT_TRUE(std::regex_match(TALVOR_FINALCUT_RELEASE, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+")))
      << TALVOR_FINALCUT_RELEASE;
}

TEST_F(LibraryNotice, VersionNamesTheLibraryItsReleaseCopyrightAndLicence) {
  ASSERT_EQ(cli({"--version"}), 0);
  const std::string text = out.str();
  for (const char* part : {"FINAL CUT library " TALVOR_FINALCUT_RELEASE ",\n",
                           "\nCopyright (c) " TALVOR_FINALCUT_COPYRIGHT ", under the GNU Lesser General Public\n"
                           "License version 3 or later (https://github.com/gansm/finalcut).\n"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  // A paragraph of its own after the program's licences.
  EXPECT_NE(text.find("hurt).\n\nThe full-screen program is built on the FINAL CUT library"), std::string::npos)
      << text;
#ifdef TALVOR_FINALCUT_LINKED_IN
  EXPECT_NE(text.find("The library is linked into the program"), std::string::npos) << text;
#else
  EXPECT_EQ(text.find("linked into"), std::string::npos) << text;
#endif
  EXPECT_EQ(text.back(), '\n');
}

TEST(LibraryNoticeInfoBox, TwoLinesNamingTheLibraryItsReleaseAndTheLgpl) {
  const std::vector<std::string> lines = boxLines(finalCutAboutNotice());
  ASSERT_EQ(lines.size(), 2u) << finalCutAboutNotice();
  const std::string text(finalCutAboutNotice());
  for (const char* part :
       {"FINAL CUT " TALVOR_FINALCUT_RELEASE ",", "(c) " TALVOR_FINALCUT_COPYRIGHT, "GNU LGPL", "version 3 or later"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  // The box is at most 78 columns, its frame and margins take 4: a longer
  // line would be cut.
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 74u) << line;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
  }
}

#else

TEST(LibraryNoticeInfoBox, NoneWithoutTheWindows) {
  EXPECT_EQ(finalCutAboutNotice(), "");
  EXPECT_EQ(finalCutVersionNotice(), "");
}

#endif

}  // namespace
}  // namespace talvor
