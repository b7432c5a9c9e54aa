/*
 * Both commands ignore their arguments and streams and return status 2.
 */
#include "shell/cli_rip_tools.h"

namespace talvor {

int runCheckCommand(const std::vector<std::string>&, std::ostream&, std::ostream&) { return 2; }
int runPreviewCommand(const std::vector<std::string>&, std::ostream&, std::ostream&) { return 2; }

}  // namespace talvor
