#include "app/shell_commands.h"

#include <iterator>

#include "app/app.h"
#include "base/file_errors.h"
#include "base/file_io.h"

namespace talvor {

std::string aboutInfoText() {
  static const char* const kLines[] = {
      "             T A L V O R   for   PCBOARD BBS",
      "",
      "   TALVOR will produce complete RIP Menus from your",
      "PC Board Files.  The Doors, Conferences, File Areas,",
      "Bulletins and Script files can be read in and directly",
      "Converted to RIP Files.  This takes all of the work out",
      "creating complete RIP Menus when setting up your BBS for",
      "RIP Script Processing.  Descriptions for each Menu Item",
      "can be added and/or edited at anytime.  Converted Files",
      "can be saved for each PCB file for ease of editing. This",
      "Utility will cut down hours of work into minutes for you.",
      "For more information, consult the Manual.",
      "*Note - Must have PC Board 15.0 or higher for RIP SCRIPT.",
  };
  std::string text;
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    if (i > 0) text += "\r\n";
    text += kLines[i];
  }
  return text;
}

void aboutInfo(App& app) {
  app.op.tone(Tone::Click);
  app.op.messageBox(aboutInfoText(), Buttons::Ok, Answer::Ok, kAboutInfoTitle);
  app.op.tone(Tone::Click);
}

void aboutOk(App& app) {
  app.op.tone(Tone::Click);
  app.main.itemcolour = "Normal";
  app.main.menucolour = "Normal";
}

void exitCommand(App& app) {
  app.op.tone(Tone::Click);
  if (app.state.UnsavedChanges == 1) {
    app.op.tone(Tone::Warning);
    // Enter keeps the work: No is the default.
    const Answer a = app.op.messageBox("Changes Not Saved, Exit Anyway?", Buttons::YesNo, Answer::No, "WARNING");
    app.op.tone(Tone::Click);
    if (a != Answer::Yes) {
      focusVisibleList(app);
      return;
    }
  }
  busyClose(app);
  app.quitRequested = true;
}

void loadFileCommand(App& app) {
  if (app.state.UnsavedChanges == 1) {
    app.op.tone(Tone::ShortWarning);
    const Answer a =
        app.op.messageBox("Changes Not Saved, Load New File Anyway?", Buttons::YesNo, Answer::No, "WARNING");
    app.op.tone(Tone::Click);
    if (a != Answer::Yes) {
      focusVisibleList(app);
      return;
    }
  }
  openFileWindow(app, WindowPurpose::LoadList);
}

void textEditorCommand(App& app) { openFileWindow(app, WindowPurpose::EditText); }

void configCommand(App& app) {
  const std::string stored = readFirstLine(kConfigFileName).value_or("");
  for (;;) {
    const std::string name =
        app.op.inputBox("Enter the Name of your BBS", "BBS Name", stored, InputKind::Text, kNoLengthLimit);
    if (name.empty()) return;
    try {
      AtomicFileWriter out(kConfigFileName);
      out.writeLine(name);
      out.commit();
      return;
    } catch (const FileError& e) {
      // Said, then the box again until the write works or is given up.
      reportError(app, e.description(), e.where());
    }
  }
}

const char* schemeName(int scheme) {
  static const char* const kNames[] = {"Normal", "Blue", "Green", "Cyan", "Red", "Magenta", "Brown", "Gray"};
  return (scheme >= 0 && scheme <= 7) ? kNames[scheme] : "";
}

void chooseMenuScheme(App& app, int scheme) {
  if (scheme < 0 || scheme > 6) return;
  app.state.MenuScheme = scheme;
  app.main.menucolour = schemeName(scheme);
}

void chooseItemScheme(App& app, int scheme) {
  if (scheme < 0 || scheme > 7) return;
  app.state.ItemScheme = scheme;
  app.main.itemcolour = schemeName(scheme);
}

}  // namespace talvor
