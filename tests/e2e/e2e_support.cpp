#include "e2e_support.h"

#include <chrono>
#include <cstdlib>
#include <thread>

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

std::string TalvorTest::fileSoon(const std::string& name, const std::string& expected) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::string bytes = dir.read(name);
  while (bytes != expected && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    bytes = dir.read(name);
  }
  return bytes;
}

void TalvorTest::expectScreen(const std::string& text) {
  EXPECT_TRUE(term->waitFor(text)) << "missing: " << text << "\n" << term->screen();
}

}  // namespace talvor::e2e
