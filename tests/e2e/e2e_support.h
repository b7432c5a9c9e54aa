#pragma once
// What most end-to-end tests start from: a scratch directory (with the demo
// PCBoard files) and Talvor running in it, past the About window or not.
#include <gtest/gtest.h>

#include <memory>

#include "support/temp_dir.h"
#include "tmux_terminal.h"

namespace talvor::e2e {

class TalvorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Starts the program; with mainWindow it also presses OK in the About window.
  void start(bool mainWindow);
  void expectScreen(const std::string& text);
  // File > Load File (answering Yes first when unsaved work makes it ask),
  // a file picked in the file list (downs = its place there), loaded as the
  // kind of optionKey (none: the converted file the window starts with).
  void load(int downs, const std::string& fileName, const std::string& optionKey, bool unsaved = false);
  // The demo system's DOORS.LST (the fourth file) as doors at level 30, until
  // the list shows shownEntry.
  void loadDoors(const std::string& shownEntry = "TRADEWAR", bool unsaved = false);
  // Moves the selection down by downs entries (a load selects the first) and
  // describes that entry; shown is how the entry then reads in the list.
  void describe(int downs, const std::string& text, const std::string& shown);
  std::string screen() const { return term->screen(); }
  // The bytes of a file of dir, once they are what is expected (the program
  // may write it just after its box has gone), or after 5 s whatever it holds.
  std::string fileSoon(const std::string& name, const std::string& expected) const;

  test::TempDir dir;
  std::unique_ptr<TmuxTerminal> term;
};

}  // namespace talvor::e2e
