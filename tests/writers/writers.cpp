/*
 * Turns four commands into Writer objects that tests can run alike. runOn builds a new
 * ScriptedOperator and App, queues the answers in the order the prompts come, runs the command,
 * and has okTexts pick the OK boxes out of the operator's log. The answers must be queued before
 * the command starts, and the overwrite answer goes in only when asksToOverwrite finds a file the
 * command will ask about. The writers keep no state between runs, so the tests share one object of
 * each.
 */
#include "writers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/app.h"
#include "app/editor/editor_commands.h"
#include "app/editor/editor_model.h"
#include "app/list/convfile_commands.h"
#include "app/menus/make_rip.h"
#include "app/shell_commands.h"
#include "base/written_path.h"
#include "rip/rip_menu.h"
#include "support/scripted_operator.h"

namespace talvor::test {
namespace {

// Fixed columns: 9 for the name, 22 for the description, a blank and the number, 33 characters in
// all. loadDoors, Save's expected bytes and Make Rip's expected pages all use these entries, so a
// change here moves them together.
const std::vector<std::string> kDoorEntries = {"CARDS    Card Games             1", "CHESS    Chess                  2",
                                               "TRADE    Trade Wars             3"};

// What the overwrite question is asked for: a regular file that can be read
// (opened without blocking: a FIFO must not hang the test).
bool asksToOverwrite(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st = {};
  // Opening is not proof enough: a directory or a FIFO can also be opened for reading, so the type
  // is checked on the descriptor.
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return regular;
}

std::string okTexts(const std::vector<std::string>& log) {
  static const std::string kStart = "message \"";
  static const std::string kEnd = "\" title \"\" ok";
  std::string said;
  for (const std::string& line : log) {
    // The size test must come before compare, whose start would wrap below zero on a short line. A
    // line holding the text Disk full has 9 + 9 + 13 = 31 characters, and substr(9, 9) gives the
    // text back. Boxes with a title or other buttons do not match and are passed over.
    if (line.rfind(kStart, 0) != 0 || line.size() < kStart.size() + kEnd.size() ||
        line.compare(line.size() - kEnd.size(), kEnd.size(), kEnd) != 0)
      continue;
    if (!said.empty()) said += " | ";
    said += line.substr(kStart.size(), line.size() - kStart.size() - kEnd.size());
  }
  return said;
}

void loadDoors(App& app) {
  app.state.FileType = kDoors;
  app.main.showListFor(kDoors);
  app.main.listFor(kDoors).assign(std::vector<std::string>(kDoorEntries));
  app.state.UnsavedChanges = 1;
}

class SaveWriter final : public Writer {
 public:
  const char* name() const override { return "Save"; }
  std::string target() const override { return "Ripdoors"; }
  std::string newBytes() const override {
    std::string bytes = " 1\r\n";
    for (const auto& e : kDoorEntries) bytes += e + "\r\n";
    return bytes;
  }
  // The backslashes are literal characters: the text is compared with the operator's log, where
  // the line end stands escaped.
  std::string savedText() const override { return target() + " Saved\\r\\n" + fullPathOf(target()); }
  std::string directoryText() const override { return "Error!!!  Path/File access error"; }
  // The second argument goes unused because a failed save needs no further answer.
  std::string runOn(const std::string& name, bool) const override {
    ScriptedOperator op;
    App app(op);
    loadDoors(app);
    op.answerInput(name);
    if (asksToOverwrite(name)) op.answerMessage(Answer::Yes);
    saveCommand(app);
    return okTexts(op.log());
  }
};

class MakeRipWriter final : public Writer {
 public:
  const char* name() const override { return "MakeRip"; }
  std::string target() const override { return "DOORSR"; }
  std::string newBytes() const override {
    // The expected bytes come from the program's own page writers, run into memory. The comparison
    // therefore shows that the file holds the whole output, not that the pages themselves are
    // right.
    StringSink sink;
    writeMenuPages(sink, *kindInfo(kDoors), {}, "Sample BBS", kDoorEntries, [] {});
    writeClosingLine(sink);
    return sink.bytes();
  }
  std::string savedText() const override { return target() + " Created \\r\\n" + fullPathOf(target()); }
  std::string directoryText() const override { return target() + ".RIP Is invalid Path/File Name"; }
  std::string runOn(const std::string& name, bool works) const override {
    ScriptedOperator op;
    App app(op);
    loadDoors(app);
    // For the target the operator types DOORSR.RIP although the file written is DOORSR, so the
    // overwrite check below uses the name without the ending.
    op.answerInput(name == target() ? name + ".RIP" : name);
    if (asksToOverwrite(name)) op.answerMessage(Answer::Yes);
    op.answerInput("Sample BBS");
    if (!works) op.answerInput("");  // the file-name prompt again: given up
    makeRipCommand(app);
    return okTexts(op.log());
  }
};

class EditorWriter final : public Writer {
 public:
  const char* name() const override { return "EditorSave"; }
  std::string target() const override { return "NOTES.TXT"; }
  std::string newBytes() const override { return "first line\r\nsecond \xB3 line\r\n"; }
  // No OK box on success, so an empty result also shows that no error box came up.
  std::string savedText() const override { return ""; }
  std::string directoryText() const override { return "Error!!!  Path/File access error"; }
  std::string runOn(const std::string& name, bool) const override {
    ScriptedOperator op;
    App app(op);
    EditorWindowModel& editor = app.editor;
    app.windows.open(OpenWindow::fileWindow(WindowPurpose::EditText));
    app.windows.open(OpenWindow::editor());
    editor.Filename = name;
    editor.stamp = stampOf(name);  // as the file was opened: no question before replacing it
    editor.file.appendLoadedLine("first line");
    editor.file.appendLoadedLine("second \xB3 line");
    editor.file.setModified(true);
    editorSave(app);
    return okTexts(op.log());
  }
};

class ConfigWriter final : public Writer {
 public:
  const char* name() const override { return "Config"; }
  std::string target() const override { return kConfigFileName; }
  std::string newBytes() const override { return "Sample BBS\r\n"; }
  std::string savedText() const override { return ""; }
  std::string directoryText() const override { return "Error!!!  Path/File access error"; }
  bool takesAnyName() const override { return false; }
  std::string runOn(const std::string&, bool works) const override {
    ScriptedOperator op;
    App app(op);
    op.answerInput("Sample BBS");
    if (!works) op.answerInput("");  // the box again: given up
    configCommand(app);
    return okTexts(op.log());
  }
};

}  // namespace

const std::vector<const Writer*>& replacingWriters() {
  // Statics inside the function are built at its first call, so a test file can register its suite
  // whatever the order in which globals of different files are built. The pointers handed out stay
  // good for the whole test run, and callers do not own them.
  static const SaveWriter save;
  static const MakeRipWriter makeRip;
  static const EditorWriter editor;
  static const ConfigWriter config;
  static const std::vector<const Writer*> all = {&save, &makeRip, &editor, &config};
  return all;
}

}  // namespace talvor::test
