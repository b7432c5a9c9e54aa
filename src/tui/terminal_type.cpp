/*
 * Looks the value of TERM up in terminfo and turns each kind of failure into its own message for
 * the user; an empty result means the type can be used.
 */
#include "tui/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace talvor::fc {
namespace {

enum class Lookup { Known, Unknown, NoDatabase };

// With a result pointer given, setupterm reports a failure through it; with a null one it would
// print a message and exit the program.
Lookup lookUp(const char* type) {
  int result = 0;
  // -1 means no database was found; other failures, such as 0 for a missing entry, count as
  // Unknown.
  if (setupterm(type, STDOUT_FILENO, &result) != OK) return result == -1 ? Lookup::NoDatabase : Lookup::Unknown;
  del_curterm(cur_term);  // the library reads the entry itself
  // The entry was just freed, so the global must not keep pointing at it.
  cur_term = nullptr;
  return Lookup::Known;
}

}  // namespace

std::string terminalTypeProblem() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0')
    return "talvor: TERM is not set: the full-screen program needs the terminal's type; set it "
           "(TERM=xterm-256color for most terminal windows, TERM=linux on the console) and start "
           "talvor again, or give it a command (talvor --help lists them)";
  const std::string name(type);
  const Lookup result = lookUp(type);
  if (result == Lookup::Known) {
    // The library takes a plain xterm for one with 16 colours and looks
    // that type up instead.
    if ((name == "xterm" || name == "Eterm") && lookUp("xterm-16color") != Lookup::Known)
      return "talvor: the terminal type '" + name +
             "' is used as xterm-16color, which is unknown here (no terminfo entry): set TERM to "
             "xterm-256color, or install the entry (the package ncurses-term holds it)";
    // TERM=xterm gets here only after two successful lookups, xterm-256color after one.
    return {};
  }
  if (result == Lookup::NoDatabase)
    return "talvor: the terminal type '" + name +
           "' cannot be looked up: no terminfo database was found (install ncurses-base, or set TERMINFO "
           "to the folder that holds it)";
  return "talvor: the terminal type '" + name +
         "' is unknown (no terminfo entry): set TERM to the type of this terminal "
         "(xterm-256color for most terminal windows, linux on the console; toe -a lists the types known "
         "here), or install its entry (the package ncurses-term holds many)";
}

}  // namespace talvor::fc
