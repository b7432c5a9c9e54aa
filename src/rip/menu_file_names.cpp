/*
 * Takes menu file names apart and builds the names for security levels. splitLanguage does the
 * cutting, with isLanguageExtension deciding what counts as a language; the other two functions
 * work on its stem, so a language extension never hides the final R.
 */
#include "rip/menu_file_names.h"

namespace talvor {
namespace {

bool isAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool isLanguageExtension(std::string_view extension) {
  if (extension.empty() || extension.size() > 3) return false;
  for (char c : extension)
    if (!isAsciiAlnum(c)) return false;
  return !(extension.size() == 3 && upper(extension[0]) == 'R' && upper(extension[1]) == 'I' &&
           upper(extension[2]) == 'P');
}

LanguageSplit splitLanguage(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = name.find('.', start);
  // A DOS name has one dot at most: "MENU.TAR.GZ" has no language.
  if (dot == std::string_view::npos || dot == start || name.find('.', dot + 1) != std::string_view::npos ||
      !isLanguageExtension(name.substr(dot + 1)))
    return {name, {}};
  // Both parts are views into name and are valid only as long as its characters are.
  return {name.substr(0, dot), name.substr(dot)};
}

bool endsInRipLetter(std::string_view name) {
  // "DOORSR.RIP" stays all stem and ends in P, so it gives false.
  const std::string_view stem = splitLanguage(name).stem;
  return !stem.empty() && (stem.back() == 'R' || stem.back() == 'r');
}

std::optional<std::string> levelMenuName(std::string_view ripName, int level) {
  if (!endsInRipLetter(ripName)) return std::nullopt;
  const LanguageSplit split = splitLanguage(ripName);
  // The check above guarantees a stem of at least one character, so size() - 1 cannot wrap.
  std::string name(split.stem.substr(0, split.stem.size() - 1));
  name += std::to_string(level);
  // The letter is copied from the stem, so its case is kept: "doorsr" with 20 gives "doors20r".
  name += split.stem.back();
  name += split.language;
  return name;
}

}  // namespace talvor
