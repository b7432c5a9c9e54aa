// The real program when files cannot be written: a full disk (the file size
// limit) is said and survived, and unsaved descriptions are kept or their
// loss said when a signal ends the program.
#include <gtest/gtest.h>
#include <csignal>

#include "e2e_support.h"

namespace talvor::e2e {
namespace {

class FileSafetyE2E : public TalvorTest {
 protected:
  // Starts the program (through `command` when given), loads DOORS.LST and
  // types a description, which is then unsaved.
  void describeADoor(const std::string& command = "") {
    term = std::make_unique<TmuxTerminal>(dir.path(), 80, 25, command);
    ASSERT_TRUE(term->waitFor("T A L V O R  for PC Board BBS")) << screen();
    term->keys({"M-o"});
    ASSERT_TRUE(term->waitFor("TAL VOR " TALVOR_RELEASE)) << screen();
    loadDoors("BLACKJCK");
    term->keys({"M-d"});  // the first door is selected after the load
    expectScreen("Enter/Edit Description below");
    term->type("Card Game");
    term->keys({"Enter"});
    expectScreen("BLACKJCK Card Game");
  }
};

TEST_F(FileSafetyE2E, AnInterruptKeepsUnsavedDescriptions) {
  describeADoor();
  ::kill(term->pid(), SIGINT);
  EXPECT_EQ(term->waitExit(), 128 + SIGINT);
  EXPECT_EQ(dir.read("Ripdoors.recovered"),
            " 1\r\n"
            "BLACKJCK Card Game              1\r\n"
            "LORD" +
                std::string(28, ' ') +
                "3\r\n"
                "ONELINER" +
                std::string(24, ' ') +
                "5\r\n"
                "TRADEWAR" +
                std::string(24, ' ') + "2\r\n");
  expectScreen("talvor: unsaved changes were written to Ripdoors.recovered");
}

TEST_F(FileSafetyE2E, TheFileSizeLimitIsAFullDiskAndALostRecoveryIsSaid) {
  // 100 bytes: less than the converted file and the recovery file need.
  describeADoor("prlimit --fsize=100 '" + talvorBinary() + "'");
  term->keys({"M-s"});
  expectScreen("Enter filename to Save Converted file to");
  term->keys({"Enter"});
  expectScreen("Error!!!  Disk full");  // not ended by SIGXFSZ
  term->keys({"Enter"});
  ASSERT_TRUE(term->waitGone("Error!!!  Disk full")) << screen();
  expectScreen("BLACKJCK Card Game");
  EXPECT_FALSE(dir.exists("Ripdoors"));

  ::kill(term->pid(), SIGTERM);
  EXPECT_EQ(term->waitExit(), 128 + SIGTERM);
  expectScreen("talvor: the unsaved changes could not be saved: Disk full");
  EXPECT_FALSE(dir.exists("Ripdoors.recovered"));
}

}  // namespace
}  // namespace talvor::e2e
