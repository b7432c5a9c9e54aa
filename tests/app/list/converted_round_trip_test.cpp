// What a reader makes of a PCBoard list comes back unchanged through Save
// and the converted-file load: the same entries, in the same places.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/list/convfile_commands.h"
#include "lists/fixtures.h"
#include "lists/readers.h"
#include "support/scripted_operator.h"
#include "support/temp_dir.h"

namespace talvor {
namespace {

using Entries = std::vector<std::string>;
using test::field;

// The list as it held the entries, and as it holds them after Save and Load.
std::pair<Entries, Entries> savedAndLoaded(ListKind kind, const Entries& entries) {
  test::TempDir dir;
  test::ChangeDirectory cd(dir.path());
  test::ScriptedOperator op;
  App app(op);
  app.state.FileType = kind;
  app.main.showListFor(kind);
  app.main.listFor(kind).assign(Entries(entries));
  op.answerInput("saved");
  saveCommand(app);

  test::ScriptedOperator op2;
  App fresh(op2);
  fresh.state.CurrentFile = "saved";
  const Entries before = app.main.listFor(kind).entries();  // de sorts them
  if (!loadConvertedFile(fresh) || fresh.state.FileType != kind) return {before, {"not loaded"}};
  return {before, fresh.main.listFor(kind).entries()};
}

TEST(ReadersThroughTheConvertedFile, ControlBytesInFieldsDoNotShiftTheEntries) {
  struct Row {
    const char* what;
    ListKind kind;
    Entries entries;
  };
  const Row rows[] = {
      {"BLT.LST", kBulletins,
       readBulletins(field("C:\\PCB\\GEN\\NEWS\rX", 30, '\0') + field("C:\\PCB\\GEN\\\x1A", 30) +
                         field("C:\\PCB\\GEN\\BLT3\n", 30) + field("BLT4", 30),
                     {})},
      {"SCRIPT.LST", kScripts, readScripts(field("..\\GEN\\Q\r\n1", 60) + field("..\\GEN\\Q2", 60), {})},
      {"DIR.LST", kDirectories,
       readDirectories(test::dirRecord("Up\rloads") + test::dirRecord("\x1A") + test::dirRecord("Games"), {})},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_GE(r.entries.size(), 2u);
    const auto [before, after] = savedAndLoaded(r.kind, r.entries);
    EXPECT_EQ(after, before);
  }
}

}  // namespace
}  // namespace talvor
