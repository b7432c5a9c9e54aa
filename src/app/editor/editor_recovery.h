#pragma once
// The editor's text kept when a signal ended the program, offered back the
// next time its file is opened in the editor.
#include <string>

namespace talvor {

struct App;

// Asked with the kept file's name in front; No (the default) opens the
// file as it is on disk and leaves the kept text where it is.
inline constexpr const char* kKeptTextQuestion =
    " holds unsaved text of\r\nthis file, kept when the program was ended. Open that text instead?";

// When fileName has a recovery file (app/recovery.h), asks whether to open
// it instead. Yes opens the editor with the kept text under fileName, as
// unsaved changes to it (Save asks, as ever, before replacing a file that
// changed on disk since it was read): returns true. Otherwise returns false
// and nothing has changed. Throws FileError when the kept file cannot be
// read, the editor not opened.
bool offerKeptText(App& app, const std::string& fileName);

// After a Save of text that offerKeptText opened: the kept file, now in
// the saved file, is removed.
void keptTextSaved(App& app);

}  // namespace talvor
