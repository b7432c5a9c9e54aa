// The names of preview --all's pictures, and the rule that finds those of
// an earlier run: a name it misses would be replaced unchecked (it may be
// the file drawn), one it takes wrongly would be refused or its temporary
// files removed.
#include "cli/page_picture_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "support/table.h"
#include "support/temp_dir.h"

namespace talvor::cli {
namespace {

TEST(PagePictureNames, NumberGoesBeforeDotPngInAnyCase) {
  const test::Case<std::tuple<const char*, std::size_t>, const char*> cases[] = {
      {{"menu.png", 1}, "menu-1.png"},
      {{"menu.PNG", 12}, "menu-12.PNG"},
      {{"out/menu.Png", 3}, "out/menu-3.Png"},
      {{"menu", 2}, "menu-2"},          // no extension: the number at the end
      {{"menu.gif", 2}, "menu.gif-2"},  // only .png is an extension here
      {{".png", 1}, ".png-1"},          // a name that is all extension
      {{"a.png/menu", 1}, "a.png/menu-1"},
  };
  test::expectTable(cases, [](const char* out, std::size_t page) { return pagePictureName(out, page); });
}

TEST(PagePictureNames, KnowsThePicturesOfAnyPageAndNothingElse) {
  const test::Case<std::tuple<const char*, const char*>, bool> cases[] = {
      {{"menu-1.png", "menu.png"}, true},    {{"menu-0042.png", "out/menu.png"}, true},  // OUT's folder part aside
      {{"menu-7.PNG", "menu.PNG"}, true},    {{"menu-7", "menu"}, true},
      {{"menu-.png", "menu.png"}, false},                                         // no number
      {{"menu-1a.png", "menu.png"}, false},  {{"menu1.png", "menu.png"}, false},  // no dash
      {{"menu.png", "menu.png"}, false},                                          // OUT itself
      {{"menu-1.PNG", "menu.png"}, false},                                        // the case of the extension as given
      {{"menu-1.png", "Menu.png"}, false},   {{"other-1.png", "menu.png"}, false},
      {{"menu-1-2.png", "menu.png"}, false}, {{"menu-1.png.tmp", "menu.png"}, false},
  };
  test::expectTable(cases, [](const char* name, const char* out) { return isPagePictureName(name, out); });
}

TEST(PagePictureNames, FindsTheEarlierPicturesBesideOut) {
  const test::TempDir dir;
  for (const char* name : {"menu-1.png", "menu-10.png", "menu.png", "menu-x.png", "notes-1.png"}) dir.write(name, "x");
  std::vector<std::string> found = existingPagePictures(dir.file("menu.png"));
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{dir.file("menu-1.png"), dir.file("menu-10.png")}));
  EXPECT_TRUE(existingPagePictures(dir.file("missing/menu.png")).empty());
}

}  // namespace
}  // namespace talvor::cli
