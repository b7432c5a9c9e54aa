/*
 * Gives a command's failures their message line and exit code, so that the body only has to throw.
 */
#include "cli/run_errors.h"

#include "base/file_errors.h"

namespace talvor::cli {

std::string inputErrorLine(const InputError& e) {
  std::string line = "talvor: " + e.file() + ": ";
  if (!e.where().empty()) line += e.where() + ": ";
  return line + e.description() + "\n";
}

int runGuarded(std::string_view command, std::ostream& err, const std::function<int()>& body) {
  // Handlers are tried in order, so the general std::exception one stands last. Those that do not
  // return themselves leave through kExitBadInput below.
  try {
    return body();
  } catch (const UsageError& e) {
    err << "talvor: " << command << ": " << e.what() << " (try talvor " << command << " --help)\n";
    return kExitUsage;
  } catch (const InputError& e) {
    err << inputErrorLine(e);
  } catch (const FileError& e) {
    err << "talvor: " << command << ": " << e.description() << '\n';
  } catch (const std::exception& e) {
    err << "talvor: " << command << ": " << e.what() << '\n';
  }
  return kExitBadInput;
}

}  // namespace talvor::cli
