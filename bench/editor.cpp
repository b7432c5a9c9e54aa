// Opens a text file in the editor as the file window's OK does, types
// "Edited " at its start and saves it with the editor's Save (an unchanged
// text is not written at all, so the save measured is one of a change), and
// then times keystrokes and cursor moves on the saved text.
// Usage: bench_editor TEXT-FILE   (the file is saved over)
// Prints the line count and the milliseconds of the load, the save and the keys.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/app.h"
#include "app/editor/editor_commands.h"
#include "app/editor/editor_model.h"
#include "base/file_errors.h"
#include "silent_operator.h"

namespace {

using talvor::bench::SilentOperator;

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_editor TEXT-FILE\n");
    return 2;
  }
  using talvor::EditKey;
  SilentOperator op;
  talvor::App app(op);
  talvor::EditorWindowModel& editor = app.editor;
  app.windows.open(talvor::OpenWindow::fileWindow(talvor::WindowPurpose::EditText));
  try {
    auto t0 = std::chrono::steady_clock::now();
    talvor::editorLoad(app, argv[1]);
    const double loadMs = msSince(t0);
    const std::size_t lines = editor.file.buffer().lineCount();

    for (const char32_t ch : std::u32string(U"Edited ")) editor.file.type(ch);
    t0 = std::chrono::steady_clock::now();
    talvor::editorSave(app);
    const double saveMs = msSince(t0);
    if (app.windows.isOpen(talvor::WindowKind::Editor)) {
      std::fprintf(stderr, "%s: the editor's Save did not save\n", argv[1]);
      return 1;
    }

    // Keys on the whole text again: moves through the file, typing, joins
    // and splits in the middle of it, and the rows the widget would draw.
    talvor::editorLoad(app, argv[1]);
    auto& box = editor.file;
    box.setViewport(20, 77);
    long keys = 0;
    std::size_t drawn = 0;
    const auto press = [&](EditKey k) {
      box.key(k);
      ++keys;
      for (std::size_t r = 0; r < box.viewRows(); ++r) drawn += box.viewLine(r).size();
    };
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) press(EditKey::PageDown);
    for (int i = 0; i < 500; ++i) press(EditKey::Down);
    for (int i = 0; i < 20; ++i) {
      press(EditKey::End);
      for (char32_t ch : std::u32string(U"typed text é ")) {
        box.type(ch);
        ++keys;
      }
      press(EditKey::Enter);
      press(EditKey::Backspace);
      press(EditKey::Home);
      press(EditKey::Backspace);  // joins with the line above
      press(EditKey::Enter);
      press(EditKey::Delete);
      press(EditKey::Up);
    }
    press(EditKey::TextEnd);
    for (int i = 0; i < 500; ++i) press(EditKey::Up);
    for (int i = 0; i < 500; ++i) press(EditKey::Right);
    press(EditKey::TextHome);
    for (int i = 0; i < 200; ++i) box.scrollLines(3), ++keys;
    const double keysMs = msSince(t0);

    std::printf("lines %zu  load %.1f ms  save %.1f ms  busy frames %ld  %ld keys %.1f ms (%.2f us each)\n", lines,
                loadMs, saveMs, op.frames, keys, keysMs, keysMs * 1000 / static_cast<double>(keys));
    return drawn > 0 ? 0 : 1;
  } catch (const talvor::FileError& e) {
    std::fprintf(stderr, "Error!!!  %s\n", e.description().c_str());
    return 1;
  }
}
