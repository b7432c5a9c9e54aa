// The text editor's load and Save on any file. Properties: a file whose
// every line ends with CR LF comes back byte for byte; any other file comes
// back with each line end made CR LF and one added after a last line
// without one; and a second load and save changes nothing.
#include <cstdint>

#include "app/app.h"
#include "app/editor/editor_commands.h"
#include "app/editor/editor_model.h"
#include "fuzz_support.h"

using namespace talvor;

namespace {

// Loads path into the editor and saves it to the scratch file; its bytes.
std::string loadedAndSaved(const std::string& path) {
  bench::SilentOperator op;
  App app(op);
  EditorWindowModel& editor = app.editor;
  app.windows.open(OpenWindow::fileWindow(WindowPurpose::EditText));
  editorLoad(app, path);
  editor.Filename = fuzz::scratchFolder() + "/edited";
  editorSave(app);
  FUZZ_CHECK(op.lastMessage.empty(), op.lastMessage);
  FUZZ_CHECK(!app.windows.isOpen(WindowKind::Editor), "the editor stayed open after Save");
  return fuzz::readAll(fuzz::scratchFolder() + "/edited");
}

// The bytes with every CR LF, lone CR and lone LF made CR LF, and a CR LF
// after a last line that has none.
std::string withDosLineEnds(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      out += "\r\n";
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      out.push_back(bytes[i]);
    }
  }
  if (!out.empty() && out.back() != '\n') out += "\r\n";
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::MemoryFile file;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  file.set(bytes);
  const std::string saved = loadedAndSaved(file.path());
  const std::string dos = withDosLineEnds(bytes);
  FUZZ_CHECK(saved == dos, "in " + fuzz::shown(bytes.substr(0, 200)) + "\n  out " + fuzz::shown(saved.substr(0, 200)));
  // A CR LF file is its own DOS form: unchanged.
  file.set(saved);
  FUZZ_CHECK(loadedAndSaved(file.path()) == saved, "a CR LF file changed: " + fuzz::shown(saved.substr(0, 200)));
  return 0;
}
