#include "e2e_support.h"

#include <cstdlib>

namespace talvor::e2e {

void TalvorTest::SetUp() {
  const char* src = std::getenv("TALVOR_SOURCE_DIR");
  ASSERT_NE(src, nullptr);
  ASSERT_EQ(runCommand(std::string(src) + "/scripts/make-demo.sh " + dir.path(), nullptr), 0);
}

void TalvorTest::start(bool mainWindow) {
  term = std::make_unique<TmuxTerminal>(dir.path());
  ASSERT_TRUE(term->waitFor("T A L V O R  for PC Board BBS")) << term->screen();
  if (mainWindow) {
    term->keys({"M-o"});
    ASSERT_TRUE(term->waitFor("TAL VOR 1.2")) << term->screen();
  }
}

void TalvorTest::expectScreen(const std::string& text) {
  EXPECT_TRUE(term->waitFor(text)) << "missing: " << text << "\n" << term->screen();
}

}  // namespace talvor::e2e
