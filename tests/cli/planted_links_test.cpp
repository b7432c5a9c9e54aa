// Every command that writes a file, as root, where the user nobody planted
// a link at the output's name in a sticky folder anyone may write (as in
// /tmp): the link is not followed, whether it leads to root's file or to
// nothing; the command says why and ends with 1, and nothing is written.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "cli_fixture.h"

namespace talvor {
namespace {

class PlantedLinks : public CliFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(::geteuid(), 0u) << "planting a link of another user needs root: run the tests as root";
    const struct passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr) << "the user nobody is needed";
    nobody_ = nobody->pw_uid;
    makeDemo();
    std::filesystem::create_directories("sticky");
    ::chmod("sticky", 01777);
    std::filesystem::create_directories("safe");
    ::chmod("safe", 0700);
    dir.write("victim", "root's own\r\n");
    ::chmod(dir.file("victim").c_str(), 0600);
    ASSERT_EQ(cli({"make-rip", "CNAMES", "--kind", "conferences", "--bbs", "Owl BBS", "-o", "menuR"}), 0) << err.str();
  }
  void plant(const std::string& link, const std::string& text) const {
    ASSERT_EQ(::symlink(text.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), nobody_, 0), 0);
  }
  uid_t nobody_ = 0;
};

TEST_F(PlantedLinks, AreNotFollowedByAnyCommand) {
  const std::string linkOfNobody = ": A symbolic link of user nobody in a world-writable sticky folder: not followed\n";
  struct Row {
    std::vector<std::string> args;
    std::string link;
  };
  const Row rows[] = {
      {{"make-rip", "CNAMES", "--kind", "conferences", "--bbs", "Owl BBS", "-o", "sticky/CnfnR"}, "sticky/CnfnR"},
      {{"make-rip", "CNAMES", "--kind", "conferences", "--bbs", "Owl BBS", "--text-menus", "-o", "sticky/CnfnR"},
       "sticky/CnfnG"},
      {{"convert", "--kind", "conferences", "CNAMES", "-o", "sticky/Ripconfs"}, "sticky/Ripconfs"},
      {{"preview", "menuR", "-o", "sticky/menu.png"}, "sticky/menu.png"},
  };
  for (const Row& r : rows) {
    for (const std::string& to : {dir.file("victim"), dir.file("safe/new")}) {
      SCOPED_TRACE(r.args[0] + " " + r.link + " -> " + to);
      plant(r.link, to);
      EXPECT_EQ(cli(r.args), 1);
      EXPECT_EQ(err.str(), "talvor: " + r.link + linkOfNobody);
      EXPECT_EQ(dir.read("victim"), "root's own\r\n");
      EXPECT_FALSE(dir.exists("safe/new"));
      EXPECT_TRUE(std::filesystem::is_empty(dir.file("safe")));
      // Only the planted link: no file of the set, no temporary file.
      std::vector<std::string> inSticky;
      for (const auto& e : std::filesystem::directory_iterator(dir.file("sticky")))
        inSticky.push_back(e.path().filename().string());
      EXPECT_EQ(inSticky, std::vector<std::string>{std::filesystem::path(r.link).filename().string()});
      ::unlink(r.link.c_str());
    }
  }
}

}  // namespace
}  // namespace talvor
