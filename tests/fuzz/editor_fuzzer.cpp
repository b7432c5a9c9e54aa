// The text editor's load and Save on any file. Properties: whatever the
// file holds (any line ends, a last line without one, control bytes), an
// edit made and taken back and a Save give the same bytes; Save asks
// nothing but the binary-data question.
#include <cstdint>
#include <cstdio>

#include "app/app.h"
#include "app/editor/editor_commands.h"
#include "app/editor/editor_model.h"
#include "fuzz_support.h"

using namespace talvor;

namespace {

// Loads path into the editor, types a letter and takes it back, and saves
// the text to the scratch file; its bytes.
std::string loadedEditedAndSaved(const std::string& path) {
  bench::SilentOperator op;
  App app(op);
  EditorWindowModel& editor = app.editor;
  app.windows.open(OpenWindow::fileWindow(WindowPurpose::EditText));
  editorLoad(app, path);  // a file with control bytes asks first: Yes
  FUZZ_CHECK(app.windows.isOpen(WindowKind::Editor), "the editor did not open");
  op.lastMessage.clear();
  const std::string target = fuzz::scratchFolder() + "/edited";
  std::remove(target.c_str());
  editor.Filename = target;
  editor.file.type(U'x');
  editor.file.key(EditKey::Backspace);
  editorSave(app);
  FUZZ_CHECK(op.lastMessage.empty(), op.lastMessage);
  FUZZ_CHECK(!app.windows.isOpen(WindowKind::Editor), "the editor stayed open after Save");
  return fuzz::readAll(target);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::MemoryFile file;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  file.set(bytes);
  const std::string saved = loadedEditedAndSaved(file.path());
  FUZZ_CHECK(saved == bytes,
             "in " + fuzz::shown(bytes.substr(0, 200)) + "\n  out " + fuzz::shown(saved.substr(0, 200)));
  return 0;
}
