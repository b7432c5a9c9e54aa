/*
 * Runs the check and preview commands inside the test process, their output and errors caught in
 * strings, and compares the exit status and the text with what a user would see. The input files
 * are made in a temporary folder of each test, either as hand-written RIP lines or as a doors menu
 * from the menu writer itself, so that writer and reader are tested against each other. Pictures
 * are read back with a PNG decoder and looked at pixel by pixel, or compared byte for byte with
 * another run's. Throughout, status 0 means done, perhaps with warnings, 1 a file that is faulty,
 * missing or cannot be written, and 2 a command line that is refused.
 */
#include "cli/cli_rip_tools.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_helpers.h"
#include "rip/png_reader.h"
#include "rip/rip_fixture.h"
#include "rip/rip_menu.h"
#include "rip/rip_page.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using test::ripLines;

// What one run left behind. The helpers fill it by position, so the order status, out, err has to
// stay as it is.
struct ToolRun {
  int status;
  std::string out, err;
};

// Each call has streams of its own, so nothing of an earlier run shows in a later one. The command
// finishes before the strings are taken from the streams.
ToolRun check(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = runCheckCommand(args, out, err);
  return {status, out.str(), err.str()};
}

// The same for preview, with the command's own bound on how much one file may draw; the test of
// that bound calls the command directly with a smaller one.
ToolRun preview(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = runPreviewCommand(args, out, err);
  return {status, out.str(), err.str()};
}

// A doors menu of `count` doors as Make Rip writes it.
std::string doorsMenu(int count) {
  // A page holds 48 doors, which is what the tests' page counts rest on: 10 doors make one page,
  // 60 make two (48 + 12), 100 make three (48 + 48 + 4).
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i)
    entries.push_back(padTo("DOOR", 9) + padTo("Door Game " + std::to_string(i), 22) + " " + std::to_string(i));
  // The closing line goes in once, after the last page. Without it check would report that the RIP
  // data does not end with |#, and good.rip would no longer pass.
  StringSink sink;
  writeMenuPages(sink, *kindInfo(1), {1, 2}, "Sample BBS", entries, nullptr);
  writeClosingLine(sink);
  return sink.bytes();
}

// Three files, one for each outcome: no problem, errors, and a warning alone.
TEST(CheckCommand, ReportsEachProblemAsFileLineMessage) {
  test::TempDir dir;
  dir.write("good.rip", doorsMenu(60));
  dir.write("bad.rip",
            ripLines("!|*\n!|1B5K0C0201EU010E000F08020004040700005K\n!|1U0E0W00000000<>Doors|Games<>N^M7^M\n"));
  dir.write("warn.rip", ripLines("!|*\n!|@0A0ANews of $DATE$\n!|#\n"));

  EXPECT_EQ(check({dir.file("good.rip")}).status, 0);
  EXPECT_EQ(check({dir.file("good.rip")}).out, "");

  const ToolRun bad = check({dir.file("bad.rip")});
  EXPECT_EQ(bad.status, 1);
  const std::string b = dir.file("bad.rip");
  EXPECT_EQ(bad.out, b + ":3: unknown command |G\n" + b + ":3: the RIP data does not end with |# (end of scene)\n");
  EXPECT_EQ(bad.err, "");

  // Warnings alone leave the exit status at 0.
  const ToolRun warn = check({dir.file("warn.rip")});
  EXPECT_EQ(warn.status, 0);
  EXPECT_EQ(warn.out,
            dir.file("warn.rip") +
                ":2: warning: text variable $DATE$ in a text: RIP terminals show something else in its place\n");
}

// The readable file stands between two that cannot be read, so its report shows that check went on
// after the first failure, and the folder's error that it went on after the second.
TEST(CheckCommand, AFileThatCannotBeReadIsNamedAndTheOthersStillChecked) {
  test::TempDir dir;
  dir.write("bad.rip", ripLines("!|*|Gx|#\n"));
  const ToolRun r = check({dir.file("missing.rip"), dir.file("bad.rip"), dir.path()});
  EXPECT_EQ(r.status, 1);
  // Only the first line of the errors is compared in full. For the folder the name is enough, its
  // reason being left open here.
  EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), "talvor: " + dir.file("missing.rip") + ": File not found\n");
  EXPECT_NE(r.err.find("talvor: " + dir.path() + ": "), std::string::npos);  // a directory
  EXPECT_EQ(r.out, dir.file("bad.rip") + ":1: unknown command |G\n");
}

TEST(CheckCommand, CommandLine) {
  const ToolRun help = check({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: talvor check FILE...\n", 0), 0u);
  EXPECT_EQ(check({}).status, 2);
  EXPECT_EQ(check({}).err, "talvor: check: no file to check (try talvor check --help)\n");
  EXPECT_EQ(check({"--quiet", "x.rip"}).err, "talvor: check: unknown option '--quiet' (try talvor check --help)\n");
  // Help wins over a file name given before it: x.rip does not exist, yet the status is 0 and the
  // text is that of --help alone.
  for (const char* h : {"-h", "--help"}) {
    const ToolRun r = check({"x.rip", h});
    EXPECT_EQ(r.status, 0) << h;
    EXPECT_EQ(r.out, help.out) << h;
  }
  test::TempDir dir;
  dir.write("-odd.rip", ripLines("!|*|#\n"));
  // The name has to begin with the dash itself, so the file is given relative to its folder; a
  // full path would not look like an option. The "--" then makes it a file and not an unknown
  // option.
  test::ChangeDirectory cd(dir.path());
  EXPECT_EQ(check({"--", "-odd.rip"}).status, 0);
}

TEST(PreviewCommand, WritesThePageAsAPngScaledKTimes) {
  test::TempDir dir;
  dir.write("menu.rip", doorsMenu(60));  // two pages
  const ToolRun r = preview({dir.file("menu.rip"), "--page", "2", "-o", dir.file("p2.png"), "--scale", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto png = test::decodePng(dir.read("p2.png"));
  ASSERT_TRUE(png.has_value());
  // A page is 640 by 350 pixels, so a scale of 2 gives 1280 by 700. Page pixel (x, y) becomes the
  // block of four whose top left is (2x, 2y), hence the doubled coordinates below.
  EXPECT_EQ(png->width, 1280);
  EXPECT_EQ(png->height, 700);
  // Menu scheme 1: the panel's top bevel is light blue, its face blue; the
  // corner pixel (1,0) is the corner colour, light grey.
  EXPECT_EQ(png->at(2 * 10, 2 * 1), 0x5555FFu);
  // The opposite corner of the same block: page pixel (10, 1) covers (20, 2) to (21, 3), and all
  // of it must have the one colour.
  EXPECT_EQ(png->at(2 * 10 + 1, 2 * 1 + 1), 0x5555FFu);
  EXPECT_EQ(png->at(2 * 1, 0), 0xAAAAAAu);
  EXPECT_EQ(png->at(2 * 8, 2 * 28), 0x0000AAu);
  // Page 2 has no "Next Page" button: its place shows the panel's face.
  EXPECT_EQ(png->at(2 * 450, 2 * 15), 0x0000AAu);
  // Without --page and --scale the first page is drawn at its own size.
  const ToolRun first = preview({dir.file("menu.rip"), "-o", dir.file("p1.png")});
  ASSERT_EQ(first.status, 0) << first.err;
  const auto p1 = test::decodePng(dir.read("p1.png"));
  ASSERT_TRUE(p1.has_value());
  EXPECT_EQ(p1->width, 640);
  EXPECT_EQ(p1->at(450, 15), 0xAAAAAAu);  // the "Next Page" button's face
}

TEST(PreviewCommand, AllWritesOneNumberedFilePerPage) {
  test::TempDir dir;
  dir.write("menu.rip", doorsMenu(100));  // three pages
  const ToolRun r = preview({dir.file("menu.rip"), "--all", "-o", dir.file("out.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  // The number goes before the extension, and OUT itself is not made.
  for (const char* name : {"out-1.png", "out-2.png", "out-3.png"}) EXPECT_TRUE(test::decodePng(dir.read(name))) << name;
  EXPECT_FALSE(dir.exists("out-4.png"));
  EXPECT_FALSE(dir.exists("out.png"));
}

// A late page alone is the picture --all writes for it.
TEST(PreviewCommand, APageAloneIsThePageAllWrites) {
  test::TempDir dir;
  dir.write("menu.rip", doorsMenu(48 * 6 + 5));  // seven pages
  ASSERT_EQ(preview({dir.file("menu.rip"), "--all", "-o", dir.file("all.png")}).status, 0);
  // The first page, the last full one and the short last one, which has 5 doors. Comparing the
  // files' bytes catches anything that drawing a page alone would leave out from the pages before
  // it.
  for (const char* page : {"1", "6", "7"}) {
    const ToolRun r = preview({dir.file("menu.rip"), "--page", page, "-o", dir.file("one.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.read("one.png"), dir.read(std::string("all-") + page + ".png")) << page;
  }
  EXPECT_FALSE(dir.exists("all-8.png"));
  const ToolRun past = preview({dir.file("menu.rip"), "--page", "8", "-o", dir.file("x.png")});
  EXPECT_EQ(past.status, 1);
  EXPECT_EQ(past.err, "talvor: " + dir.file("menu.rip") + ": has 7 pages, no page 8\n");
}

// Standard input is drawn as the file is. What the look for a RIP command
// took of it is kept for the drawing: in memory for a RIP file (its first
// command comes first), so that no temporary file is needed; all of it, in
// a temporary file, for a display file longer than memory holds.
TEST(PreviewCommand, StandardInputIsDrawnAsTheFileIs) {
  test::TempDir dir;
  dir.write("menu.rip", doorsMenu(100));
  std::string display;
  // The loop ends just past 2 MiB. The colour changes from line to line, so a part lost or
  // repeated on the way would be likely to show in the picture.
  for (int i = 1; display.size() < 2 * (std::size_t{1} << 20); ++i)
    display += "\x1b[1;3" + std::to_string(i % 8) + "mLine " + std::to_string(i) + " of a long display file\r\n";
  dir.write("long.ans", display);
  const std::string missing = dir.file("no-such-folder");
  struct Case {
    std::string file, page, tmpdir;
    std::string error;  // empty when the picture is drawn
  };
  // The menu is drawn though its TMPDIR does not exist, which proves that no temporary file was
  // wanted. The long file is drawn with a usable TMPDIR and refused with the missing one.
  const Case cases[] = {
      {"menu.rip", "3", missing, ""},
      {"long.ans", "2000", dir.path(), ""},
      {"long.ans", "2000", missing,
       "talvor: standard input: cannot keep a copy of it in " + missing + ": File not found\n"},
  };
  for (const Case& c : cases) {
    // The picture from standard input is deleted at the end of each turn. Otherwise the one from
    // the second case would still be there when the third checks that none was written.
    const std::string fromFile = dir.file("file.png"), fromInput = dir.file("input.png");
    ASSERT_EQ(preview({dir.file(c.file), "--page", c.page, "-o", fromFile}).status, 0) << c.file;
    // A child process, because the run replaces standard input and changes TMPDIR, which would
    // otherwise stay changed for the tests after it.
    const test::ChildResult child = test::runInChild([&]() -> std::string {
      const int fd = ::open(dir.file(c.file).c_str(), O_RDONLY);
      if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0) return "no input";
      ::setenv("TMPDIR", c.tmpdir.c_str(), 1);
      std::ostringstream out, err;
      const int status = runPreviewCommand({"-", "--page", c.page, "-o", fromInput}, out, err);
      // Status and errors travel back as one string, so "0\n" means both success and silence, and
      // a child that could not set up its input matches neither expected text.
      return std::to_string(status) + "\n" + err.str();
    });
    if (c.error.empty()) {
      EXPECT_EQ(child.output, "0\n") << c.file << " " << c.tmpdir;
      // Compared inside EXPECT_TRUE so that a failure does not print two whole pictures.
      EXPECT_TRUE(dir.read("input.png") == dir.read("file.png")) << c.file << " " << c.tmpdir;
    } else {
      EXPECT_EQ(child.output, "1\n" + c.error) << c.file;
      EXPECT_FALSE(dir.exists("input.png")) << c.file;
    }
    ::unlink(fromInput.c_str());
  }
}

// Whole-screen flood fills of 14 bytes each: drawing stops at the bound of
// one file (here 32 screens, which a few dozen fills reach), and the pages
// ended before it are kept.
TEST(PreviewCommand, DrawingStopsAtTheBoundOfOneFile) {
  test::TempDir dir;
  // Each |* starts a new page, so the first two pages are complete before any fill; the 200 fills
  // all belong to the third.
  std::string fills = "!|*|X0101\r\n!|*|X0202\r\n!|*|c0F|L0000HR9B\r\n";
  for (int i = 0; i < 200; ++i) fills += "!|S0104|F0A0A0F\r\n";
  dir.write("fills.rip", fills + "!|#\r\n");
  // The last argument replaces the usual bound with 32 screens, so that a small file reaches it.
  const auto bounded = [](const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runPreviewCommand(args, out, err, 32);
    return ToolRun{status, out.str(), err.str()};
  };
  const std::string stopped = "talvor: " + dir.file("fills.rip") +
                              ":24: drawing stopped: the file has drawn as much as 32 whole screens, the most "
                              "one file may draw; ";
  const ToolRun all = bounded({dir.file("fills.rip"), "--all", "-o", dir.file("out.png")});
  EXPECT_EQ(all.status, 1);
  EXPECT_EQ(all.err, stopped + "2 pictures written\n");
  EXPECT_TRUE(test::decodePng(dir.read("out-1.png")));
  EXPECT_TRUE(test::decodePng(dir.read("out-2.png")));
  EXPECT_FALSE(dir.exists("out-3.png"));
  // A page before the bound is drawn as ever.
  EXPECT_EQ(bounded({dir.file("fills.rip"), "--page", "2", "-o", dir.file("second.png")}).status, 0);
}

// What is not drawn is named kind by kind up to a number of kinds; the rest
// are counted together, however many kinds there are.
TEST(PreviewCommand, UndrawnCommandsPastTheNamedKindsAreCounted) {
  test::TempDir dir;
  std::string file = "!|*\r\n";
  for (int i = 0; i < 100; ++i) file += "!|1" + std::to_string(1000 + i) + "A\r\n";
  dir.write("unknown.rip", file + "!|1" + std::to_string(1000) + "A\r\n!|#\r\n");
  const ToolRun r = preview({dir.file("unknown.rip"), "-o", dir.file("out.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string at = "talvor: " + dir.file("unknown.rip") + ":";
  EXPECT_EQ(r.err.rfind(at + "2: |11000A not drawn: unknown command (2 times)\n", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(at + "65: |11063A not drawn: unknown command\n" + at +
                       "66: 36 more commands not drawn, of kinds not named here (only the first 64 kinds are)\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("|11064A"), std::string::npos);
}

// --all names its pictures after OUT: an OUT that is a device, a FIFO or a
// folder is refused as a write to it is, and nothing is made beside it.
TEST(PreviewCommand, AllToSomethingOtherThanAFileWritesNothing) {
  test::TempDir dir;
  dir.write("menu.rip", doorsMenu(60));
  // Nothing reads this FIFO, so an ordinary open for writing would wait for a reader and hang the
  // test instead of failing it.
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0700), 0);
  for (const char* out : {"fifo", "folder"}) {
    const ToolRun r = preview({dir.file("menu.rip"), "--all", "-o", dir.file(out)});
    EXPECT_EQ(r.status, 1) << out;
    EXPECT_EQ(r.err.rfind("talvor: " + dir.file(out) + ": ", 0), 0u) << r.err;
    EXPECT_FALSE(dir.exists(std::string(out) + "-1")) << out;
    // A single page to the same name is refused alike.
    EXPECT_EQ(preview({dir.file("menu.rip"), "-o", dir.file(out)}).status, 1) << out;
  }
  // On Linux every write to /dev/full fails for want of space.
  const ToolRun full = preview({dir.file("menu.rip"), "--all", "-o", "/dev/full"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "talvor: /dev/full: Path/File access error\n");
}

// A page that cannot be written ends the run there: exit 1, that file
// named, no page after it.
TEST(PreviewCommand, AllStopsAtThePageThatCannotBeWritten) {
  test::TempDir dir;
  dir.write("menu.rip", doorsMenu(100));  // three pages
  // A folder in the place of the second picture makes just that page fail, whoever runs the test;
  // taking away permissions would not stop root.
  ASSERT_EQ(::mkdir(dir.file("out-2.png").c_str(), 0700), 0);
  const ToolRun r = preview({dir.file("menu.rip"), "--all", "-o", dir.file("out.png")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("talvor: " + dir.file("out-2.png") + ": ", 0), 0u) << r.err;
  EXPECT_TRUE(test::decodePng(dir.read("out-1.png")));
  EXPECT_FALSE(dir.exists("out-3.png"));
}

TEST(PreviewCommand, NamesWhatItCannotDrawOnStandardError) {
  test::TempDir dir;
  // Two texts in a stroke font, an icon and an unknown command. The texts are reported once, at
  // the line of the first, and the messages follow the order in which each kind first appears.
  // None of this makes the status other than 0.
  dir.write("shapes.rip", ripLines("!|*|C0A0A05|Y01000100|@0A0AHi|1I000000001face\n!|@0A1AHo|C1010100|Gz\n!|#\n"));
  const ToolRun r = preview({dir.file("shapes.rip"), "-o", dir.file("s.png")});
  EXPECT_EQ(r.status, 0);
  const std::string f = dir.file("shapes.rip");
  EXPECT_EQ(r.err, "talvor: " + f +
                       ":1: |@ drawn approximately: text in the stroke fonts 1-10, in Hershey letters of the size "
                       "asked (2 times)\n" +
                       "talvor: " + f + ":1: |1I not drawn: icon face.ICN (icon files are not at hand)\n" +
                       "talvor: " + f + ":2: |G not drawn: unknown command\n");
  EXPECT_TRUE(dir.exists("s.png"));
}

TEST(PreviewCommand, MissingPagesFilesAndBadCommandLines) {
  test::TempDir dir;
  dir.write("menu.rip", doorsMenu(10));
  ToolRun r = preview({dir.file("menu.rip"), "--page", "3", "-o", dir.file("x.png")});
  EXPECT_EQ(r.status, 1);
  // One page is counted in the singular, unlike the "7 pages" of the longer menu above.
  EXPECT_EQ(r.err, "talvor: " + dir.file("menu.rip") + ": has 1 page, no page 3\n");
  EXPECT_FALSE(dir.exists("x.png"));

  r = preview({dir.file("none.rip"), "-o", dir.file("x.png")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "talvor: " + dir.file("none.rip") + ": File not found\n");

  r = preview({dir.file("menu.rip"), "-o", dir.file("no/such/dir/x.png")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("talvor: " + dir.file("no/such/dir/x.png") + ": ", 0), 0u) << r.err;

  struct Bad {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string m = dir.file("menu.rip");
  // Every line but the one without a RIP file names a menu that exists, so only the arguments can
  // be at fault. An empty name after -o counts as no output file, and a scale with anything after
  // its digits is refused, not cut short.
  const Bad bad[] = {
      {{m}, "no output file given (-o OUT.png)"},
      {{"-o", "x.png"}, "no RIP file given"},
      {{m, "-o", "x.png", "--all", "--page", "1"}, "--page and --all do not go together"},
      {{m, "-o", "x.png", "--page", "0"}, "--page needs a page number from 1, not '0'"},
      {{m, "-o", "x.png", "--page"}, "--page needs a value"},
      {{m, "-o", "x.png", "--page", "1", "--page", "2"}, "--page is given twice"},
      {{m, "-o", "x.png", "-o", "y.png"}, "-o is given twice"},
      {{m, "-o", "x.png", "--all", "--all"}, "--all is given twice"},
      {{m, "-o", "x.png", "--scale", "9"}, "--scale needs a whole number from 1 to 8"},
      {{m, "-o", "x.png", "--scale", "2x"}, "--scale needs a whole number from 1 to 8"},
      {{m, m, "-o", "x.png"}, "one RIP file at a time"},
      {{m, "-o"}, "-o needs a value"},
      {{m, "-o", ""}, "no output file given (-o OUT.png)"},
      {{m, "-x"}, "unknown option '-x'"},
  };
  for (const Bad& b : bad) {
    r = preview(b.args);
    EXPECT_EQ(r.status, 2) << b.message;
    // The table holds only the middle of each message; the start and the hint at the end are the
    // same for all.
    EXPECT_EQ(r.err, "talvor: preview: " + b.message + " (try talvor preview --help)\n");
  }
  r = preview({"-h"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, preview({"--help"}).out);
  EXPECT_EQ(r.out.rfind("usage: talvor preview FILE [--page N | --all] -o OUT.png [--scale K]\n", 0), 0u);
}

}  // namespace
}  // namespace talvor
