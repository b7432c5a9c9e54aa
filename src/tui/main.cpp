// Talvor: makes RIP and text menus from PCBoard list files.
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "tui/full_screen.h"

int main(int argc, char* argv[]) {
  // With a command it does its job without the screen: no terminal needed.
  if (argc > 1) return talvor::runCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  return talvor::fc::runFullScreen(argv[0]);
}
