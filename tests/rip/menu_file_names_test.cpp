// The names PCBoard picks display files by: language extensions and the
// security level before the final R.
#include "rip/menu_file_names.h"

#include <gtest/gtest.h>

#include "rip/text_menu.h"
#include "support/table.h"

namespace talvor {
namespace {

// One to three letters or digits make a language extension, whatever their case. RIP is refused in
// both spellings tried here, so the ending of a RIP file is not taken for a language.
TEST(MenuFileNames, LanguageExtensions) {
  const test::Case<std::string, bool> table[] = {
      {"SPA", true},   {"s", true},    {"F12", true},  {"123", true},  {"", false},
      {"SPAN", false}, {"S-A", false}, {"RIP", false}, {"rIp", false}, {"\x82", false},
  };
  test::expectTable(table, [](const std::string& e) { return isLanguageExtension(e); });
}

// Just the last path component can carry a language, so the dot in menus.d/DoorsR does not split.
// The whole name stays in the stem when the ending is RIP, when the component has a second dot as
// in a.b.FRE, or when nothing stands before the dot as in .SPA.
TEST(MenuFileNames, SplitBeforeTheLanguageOfTheLastComponent) {
  const test::Case<std::string, std::pair<std::string, std::string>> table[] = {
      {"DoorsR.SPA", {"DoorsR", ".SPA"}},
      {"menus.d/DoorsR", {"menus.d/DoorsR", ""}},
      {"menus.d/DoorsR.1", {"menus.d/DoorsR", ".1"}},
      {"DoorsR.RIP", {"DoorsR.RIP", ""}},
      {"a.b.FRE", {"a.b.FRE", ""}},
      {"menu.d/a.FRE", {"menu.d/a", ".FRE"}},
      {".SPA", {".SPA", ""}},
      {"menus/.SPA", {"menus/.SPA", ""}},
      {"C:\\PCB\\DOORSR.GER", {"C:\\PCB\\DOORSR", ".GER"}},
  };
  test::expectTable(table, [](const std::string& name) {
    const LanguageSplit s = splitLanguage(name);
    return std::pair<std::string, std::string>(s.stem, s.language);
  });
}

// The R keeps its case and a language ending stays last. DoorsR.RIP gives no name because RIP is
// no language, so the stem ends in P and not in R.
TEST(MenuFileNames, TheLevelGoesBeforeTheFinalR) {
  const test::Case<std::pair<std::string, int>, std::optional<std::string>> table[] = {
      {{"DoorsR", 20}, "Doors20R"},  {{"DoorsR.SPA", 0}, "Doors0R.SPA"}, {{"menus/cnfnr", 255}, "menus/cnfn255r"},
      {{"Doors", 10}, std::nullopt}, {{"DoorsR.RIP", 10}, std::nullopt},
  };
  test::expectTable(table, [](const std::pair<std::string, int>& c) { return levelMenuName(c.first, c.second); });
}

// The G is added to the end of the stem, not of the file name; a level already in the name stays
// before it.
TEST(MenuFileNames, ThePlainNameGivesTheAnsiNameBeforeItsLanguage) {
  const test::Case<std::string, std::pair<std::string, std::string>> table[] = {
      {"Doors", {"DoorsG", "Doors"}},
      {"Doors.SPA", {"DoorsG.SPA", "Doors.SPA"}},
      {"menus/Doors20", {"menus/Doors20G", "menus/Doors20"}},
  };
  test::expectTable(table, [](const std::string& plain) {
    const TextMenuNames n = textMenuNamesForPlain(plain);
    return std::pair<std::string, std::string>(n.ansi, n.plain);
  });
}

}  // namespace
}  // namespace talvor
