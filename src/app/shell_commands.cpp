/*
 * Carries out the About window's and the main menu's commands on the App passed in, talking to the
 * operator through app.op. Exit and Load File share one pattern: with UnsavedChanges at 1 they
 * ask, and an answer other than Yes puts the focus back on the visible list and stops the command.
 * The scheme choosers keep the number in app.state and the name shown in app.main in step.
 */
#include "app/shell_commands.h"

#include <iterator>

#include "app/app.h"
#include "app/menus/menu_files.h"
#include "app/windows.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "rip/schemes.h"

namespace talvor {

std::string aboutInfoTitle() {
  std::string title = "T A L V O R ";
  // The literal ends in a space and each character brings its own, hence two spaces before the
  // release: "1.3" gives "T A L V O R  1 . 3 !".
  for (const char c : std::string_view(TALVOR_RELEASE)) title += std::string(" ") + c;
  return title + " !";
}

std::string aboutInfoText(std::string_view libraryNotice) {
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
    // The break goes before each line but the first, so 13 lines get 12 breaks and the text does
    // not end in one.
    if (i > 0) text += "\r\n";
    text += kLines[i];
  }
  if (!libraryNotice.empty()) text.append("\r\n\r\n").append(libraryNotice);
  return text;
}

void aboutInfo(App& app, std::string_view libraryNotice) {
  app.op.tone(Tone::Click);
  app.op.messageBox(aboutInfoText(libraryNotice), Buttons::Ok, Answer::Ok, aboutInfoTitle());
  app.op.tone(Tone::Click);
}

void aboutOk(App& app) {
  app.op.tone(Tone::Click);
  // Only the names shown are set; they match the scheme numbers in app.state, which start at 0.
  app.main.itemcolour = schemeName(0);
  app.main.menucolour = schemeName(0);
}

void exitCommand(App& app) {
  app.op.tone(Tone::Click);
  if (app.state.UnsavedChanges == 1) {
    app.op.tone(Tone::Warning);
    // Enter keeps the work: No is the default.
    const Answer a = app.op.messageBox(kUnsavedExitQuestion, Buttons::YesNo, Answer::No, kWarningTitle);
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
        app.op.messageBox("Changes Not Saved, Load New File Anyway?", Buttons::YesNo, Answer::No, kWarningTitle);
    app.op.tone(Tone::Click);
    // Yes only leads to the file window. The list and UnsavedChanges are not touched here, so
    // cancelling that window keeps the edits and the question.
    if (a != Answer::Yes) {
      focusVisibleList(app);
      return;
    }
  }
  openFileWindow(app, WindowPurpose::LoadList);
}

void textEditorCommand(App& app) { openFileWindow(app, WindowPurpose::EditText); }

void configCommand(App& app) {
  const std::string stored = storedBbsName();
  for (;;) {
    const std::string name = askBbsName(app, stored, kNoLengthLimit);
    // An empty answer leaves the file alone, so the stored name cannot be cleared from here.
    if (name.empty()) return;
    try {
      // The kept file is not changed before commit(), so an error while opening or writing leaves
      // the stored name as it was.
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

void chooseMenuScheme(App& app, int scheme) {
  // Checked before anything is set, so a refused number leaves both the scheme and its name as
  // they were.
  if (scheme < 0 || scheme > kHighestMenuScheme) return;
  app.state.MenuScheme = scheme;
  app.main.menucolour = schemeName(scheme);
}

void chooseItemScheme(App& app, int scheme) {
  if (scheme < 0 || scheme > kHighestItemScheme) return;
  app.state.ItemScheme = scheme;
  app.main.itemcolour = schemeName(scheme);
}

}  // namespace talvor
