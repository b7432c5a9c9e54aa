#pragma once
// What the tests of the menu commands (Make Rip, Make Text Menus, Preview
// Menu) share: the operator's log lines they all see, door entries, and a
// fixture with its own current directory (where ripcfg.cfg lives) and an
// App holding a loaded list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/app.h"
#include "base/text_helpers.h"
#include "support/list_entries.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor::test::menus {

using Log = std::vector<std::string>;

inline const std::string kClick = "tone click";
inline const std::string kWarning = "tone warning";
inline const std::string kBusyClose = "busy close";

inline std::string bbsNamePrompt(const std::string& defaultName) {
  return "input \"Enter the Name of your BBS\" title \"BBS Name\" default \"" + defaultName + "\" max 21";
}
inline std::string okBox(const std::string& text) { return "message \"" + text + "\" title \"\" ok"; }
// What an empty BBS name box leads to: the reason no menu was made.
inline const std::vector<std::string> kNoBbsName = {
    "tone warning", okBox("No BBS Name entered. Enter the Name of your BBS to make the menu"), "tone click"};
// The log lines in order, the lists one after another.
inline std::vector<std::string> lines(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Door entries as the reader makes them, with a description typed in.
using test::door;

class MenuCommandTest : public ::testing::Test {
 protected:
  MenuCommandTest() : cd_(dir.path()), app(op) {}

  void load(ListKind fileType, std::vector<std::string> entries) {
    app.state.FileType = fileType;
    app.main.showListFor(fileType);
    app.main.listFor(fileType).assign(std::move(entries));
  }

  // Names in the directory, sorted; hidden ones too (a temporary file left
  // behind would show here).
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;

 private:
  ChangeDirectory cd_;

 protected:
  ScriptedOperator op;
  App app;
};

}  // namespace talvor::test::menus
