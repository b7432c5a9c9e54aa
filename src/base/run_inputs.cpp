/*
 * Opens the inputs of a run and turns each FileError met on the way into an InputError under the
 * name messages show. Neither opener looks for a repeated "-"; readStandardInputOnce does that
 * over the whole list of names.
 */
#include "base/run_inputs.h"

#include "base/standard_stream.h"

namespace talvor {
namespace {

// "Line 67" as the readers give it becomes "line 67".
std::string lowerFirst(std::string text) {
  // Changes one ASCII capital and leaves an empty text empty, as a failure without a place gives.
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

}  // namespace

InputError inputErrorOf(const std::string& path, const FileError& e) {
  return InputError(shownInputName(path), lowerFirst(e.where()), e.description());
}

void readStandardInputOnce(const std::vector<std::string>& names) {
  int count = 0;
  for (const std::string& name : names) count += isStandardStream(name) ? 1 : 0;
  if (count > 1) throw RunRefused("standard input (-) can be read only once");
}

InputFile openInput(const std::string& name) {
  try {
    return InputFile::open(name);
  } catch (const FileError& e) {
    throw inputErrorOf(name, e);
  }
}

std::optional<InputFile> openInputIfAny(const std::string& name) {
  try {
    return InputFile::openIfAny(name);
  } catch (const FileError& e) {
    throw inputErrorOf(name, e);
  }
}

std::string shownInput(const InputFile& input) { return shownInputName(input.path()); }

}  // namespace talvor
