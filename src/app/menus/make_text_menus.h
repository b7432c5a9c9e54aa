#pragma once
// File > Make Text Menus: writes the loaded list as the ANSI menu (name + G)
// and the plain menu, for callers without RIP (layout in text_menu.h).
namespace talvor {

struct App;

inline constexpr const char* kTextMenusPrompt = "Enter Filename of the plain Text Menu (the ANSI one adds G)";
inline constexpr const char* kTextMenusTitle = "Save Text Menus As";
inline constexpr const char* kBusyCreatingText = "Creating Text Menus...";
inline constexpr const char* kColourCodesQuestion =
    "Colour the ANSI menu with PCBoard's @X codes?\r\n"
    "Yes: @X codes, which PCBoard turns into ANSI for callers with ANSI\r\n"
    "No: ANSI escapes";
inline constexpr const char* kColourCodesTitle = "Colour Codes";

// Asks for the plain menu's name once (default: the kind's RIP menu name
// without its final R, "Doors"; a language extension stays, "Doors.SPA"
// gives "DoorsG.SPA"), asks before replacing each existing file (No keeps
// that file and writes the other), asks whether the ANSI menu takes
// PCBoard's @X colour codes (No, the default: ANSI escapes) when it is
// written, asks for the BBS name as Make Rip does, writes both files (each
// replaced only once complete) and reports them. A name that cannot be written is reported as Make Rip does
// and the name is asked again. Talks to the operator only through app.op;
// the list is never changed.
void makeTextMenusCommand(App& app);

}  // namespace talvor
