/*
 * Parses DOS paths into a drive, an absolute flag and names, and does all comparing and prefix
 * matching on those parts rather than on text. Mappings enter through the two add() overloads: the
 * text form checks and normalises a value, then passes it to the one that refuses duplicates and
 * stores it. resolve() makes a path absolute, picks the mapping with the most matching names and
 * walks the disk from there one name at a time, reporting failures in the result instead of
 * throwing. dosFolderOf() goes the other way by text prefix, and guessDosPathMap() builds a
 * one-entry map from a folder found on disk.
 */
#include "base/dos_path_map.h"

#include <sys/stat.h>
#include <filesystem>

#include "base/case_variant.h"
#include "base/path_parts.h"

namespace talvor {
namespace {

// Folds ASCII letters only, whatever the locale; bytes from 0x80 up compare exactly.
char upperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upperLetter(a[i]) != upperLetter(b[i])) return false;
  return true;
}

// A DOS path in parts: "C:\PCB\GEN" is drive C, absolute, PCB and GEN.
struct DosParts {
  char drive = 0;  // upper case; 0 when the path names none
  bool absolute = false;
  std::vector<std::string> names;
};

// Empty names are dropped, so doubled and trailing separators vanish: "c:/pcb//gen/" gives drive
// C, absolute, pcb and gen. Names keep their case, and "." and ".." stay in as ordinary names for
// the caller to deal with.
DosParts partsOf(std::string_view path) {
  DosParts parts;
  if (path.size() >= 2 && isLetter(path[0]) && path[1] == ':') {
    parts.drive = upperLetter(path[0]);
    path.remove_prefix(2);
  }
  parts.absolute = !path.empty() && (path[0] == '\\' || path[0] == '/');
  while (!path.empty()) {
    const std::size_t sep = path.find_first_of("\\/");
    const std::string_view name = path.substr(0, sep);
    if (!name.empty()) parts.names.emplace_back(name);
    path.remove_prefix(sep == std::string_view::npos ? path.size() : sep + 1);
  }
  return parts;
}

// Writes the first count names after the drive. With none, the root keeps its backslash ("C:\"),
// which callers storing a mapping take off again.
std::string dosText(char drive, const std::vector<std::string>& names, std::size_t count) {
  std::string text{drive, ':'};
  for (std::size_t i = 0; i < count; ++i) text += "\\" + names[i];
  return count == 0 ? text + "\\" : text;
}

std::string dosText(const DosParts& parts) { return dosText(parts.drive, parts.names, parts.names.size()); }

// stat() follows symbolic links, so a link to a folder counts as one; any failure of the call,
// such as a denied search, reads as no.
bool isFolder(const std::string& path) {
  struct stat st = {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path) {
  struct stat st = {};
  return ::stat(path.c_str(), &st) == 0;
}

std::string joined(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string withoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

void DosPathMap::add(std::string_view value) {
  const std::string shown = "the map '" + std::string(value) + "'";
  // The first '=' splits the value, so a Linux folder may hold further ones.
  const std::size_t eq = value.find('=');
  if (eq == std::string_view::npos) throw DosMapError(shown + " has no '=': give DOS=LINUX, as in 'C:\\PCB=/srv/pcb'");
  const std::string_view dos = value.substr(0, eq);
  const std::string_view linuxSide = value.substr(eq + 1);
  if (dos.empty()) throw DosMapError(shown + " has no DOS folder before '='");
  if (linuxSide.empty()) throw DosMapError(shown + " has no Linux folder after '='");
  const DosParts parts = partsOf(dos);
  // "C:" alone passes as the drive's root, but "C:PCB" is refused: it is relative to a current
  // folder that a map has no notion of.
  if (parts.drive == 0 || (!parts.absolute && !parts.names.empty()))
    throw DosMapError(shown + ": the DOS folder starts with its drive and a '\\', as in C:\\PCB");
  // resolve() compares a mapped folder's names literally and never interprets dots in them, so
  // they are refused here.
  for (const std::string& name : parts.names)
    if (name == "." || name == "..")
      throw DosMapError(shown + (name == "." ? ": the DOS folder holds '.'" : ": the DOS folder holds '..'"));
  if (linuxSide[0] != '/')
    throw DosMapError(shown + ": the Linux folder '" + std::string(linuxSide) + "' is relative; give it from / on");
  // Rebuilding the text from its parts gives one stored form: "c:/pcb/" becomes "C:\pcb", and
  // "D:\" becomes "D:".
  std::string dosFolder = dosText(parts);
  if (dosFolder.back() == '\\') dosFolder.pop_back();
  add(DosFolderMapping{dosFolder, withoutTrailingSlashes(std::string(linuxSide))});
}

// Stores the mapping as given, so the caller must supply both folders in the form DosFolderMapping
// describes.
void DosPathMap::add(DosFolderMapping mapping) {
  for (const DosFolderMapping& m : mappings_)
    if (sameIgnoringCase(m.dosFolder, mapping.dosFolder))
      throw DosMapError("the DOS folder " + mapping.dosFolder + " is mapped twice (to " + m.linuxFolder + " and " +
                        mapping.linuxFolder + ")");
  mappings_.push_back(std::move(mapping));
}

DosPathResult DosPathMap::resolve(std::string_view dosPath, std::string_view dosHome) const {
  using Outcome = DosPathResult::Outcome;
  DosPathResult result;
  const DosParts given = partsOf(dosPath);
  const DosParts home = partsOf(dosHome);
  DosParts path;
  // With no drive in either path this stays 0, which no mapping matches.
  path.drive = given.drive != 0 ? given.drive : home.drive;
  path.absolute = true;
  // Relative: from PCBoard's own folder, when on its drive.
  if (!given.absolute && path.drive == home.drive) path.names = home.names;
  for (const std::string& name : given.names) {
    if (name == ".") continue;
    if (name != "..") {
      path.names.push_back(name);
      continue;
    }
    // An error rather than a stop at the root: from home C:\PCB, "..\GEN" gives C:\GEN, while
    // "..\..\GEN" ends here.
    if (path.names.empty()) {
      result.outcome = Outcome::ClimbsOut;
      result.dosPath = std::string(dosPath);
      result.message = std::string(dosPath) + ": '..' climbs above the root of drive " +
                       std::string{path.drive == 0 ? '?' : path.drive, ':'};
      return result;
    }
    path.names.pop_back();
  }
  result.dosPath = path.drive == 0 ? std::string(dosPath) : dosText(path);

  // The mapped folder of the longest DOS prefix.
  const DosFolderMapping* best = nullptr;
  std::size_t bestLength = 0;
  // Matching whole names keeps C:\PCB from claiming C:\PCBOLD. With C: and C:\PCB both mapped,
  // C:\PCB\GEN\BLT1 matches them with 0 and 1 names, so C:\PCB wins and the walk below starts at
  // GEN.
  for (const DosFolderMapping& m : mappings_) {
    const DosParts folder = partsOf(m.dosFolder);
    if (path.drive == 0 || folder.drive != path.drive || folder.names.size() > path.names.size()) continue;
    bool prefix = true;
    for (std::size_t i = 0; i < folder.names.size() && prefix; ++i)
      prefix = sameIgnoringCase(folder.names[i], path.names[i]);
    // The null test lets a mapped drive root in, since its 0 names never exceed the initial
    // bestLength.
    if (prefix && (best == nullptr || folder.names.size() > bestLength)) {
      best = &m;
      bestLength = folder.names.size();
    }
  }
  if (best == nullptr) {
    result.outcome = Outcome::OutsideMaps;
    std::string mapped;
    for (const DosFolderMapping& m : mappings_) mapped += (mapped.empty() ? "" : ", ") + m.dosFolder;
    result.message = result.dosPath + " is in no mapped folder (" +
                     (mapped.empty() ? std::string("none is mapped") : "mapped: " + mapped) +
                     "): map its folder with DOS=LINUX";
    return result;
  }

  std::string current = best->linuxFolder;
  // Here missing holds the mapped Linux folder itself, not a DOS name, and lastNameMissing stays
  // false.
  if (!isFolder(current)) {
    result.outcome = Outcome::Missing;
    result.reached = folderOf(current);
    result.missing = current;
    result.message =
        result.dosPath + " leads nowhere: " + best->dosFolder + " is mapped to " + current + ", which is no folder";
    return result;
  }
  // Runs not at all when the path is the mapped folder itself, which is then the answer.
  for (std::size_t i = bestLength; i < path.names.size(); ++i) {
    const std::string& name = path.names[i];
    const CaseVariants variants = findCaseVariants(joined(current, name));
    const bool last = i + 1 == path.names.size();
    if (variants.ambiguous()) {
      result.outcome = Outcome::Ambiguous;
      result.reached = current;
      result.missing = name;
      result.message = result.dosPath + ": " + caseVariantList(variants) + " in " + current +
                       " differ only in case, and DOS sees one name: rename all but one";
      return result;
    }
    // Names before the last must be folders to be walked through; the last may be anything that
    // exists. A plain file in the middle of a path is therefore reported as a missing folder.
    if (!(last ? exists(variants.path) : isFolder(variants.path))) {
      result.outcome = Outcome::Missing;
      result.reached = current;
      result.missing = name;
      result.lastNameMissing = last && !exists(variants.path);
      result.message = result.dosPath + " leads nowhere: " + current + " holds no " + (last ? "" : "folder ");
      result.message += name + " (in any case)";
      return result;
    }
    // Going on from the spelling found on disk makes linuxPath usable on a case-sensitive file
    // system.
    current = variants.path;
  }
  result.linuxPath = current;
  return result;
}

std::optional<std::string> DosPathMap::dosFolderOf(std::string_view linuxFolder) const {
  const std::string folder = withoutTrailingSlashes(std::string(linuxFolder));
  const DosFolderMapping* best = nullptr;
  for (const DosFolderMapping& m : mappings_) {
    const std::string& root = m.linuxFolder;
    // The character after the prefix must be a slash, or /srv/pcb would claim /srv/pcbold. The
    // root "/" already ends in one, so it is exempt.
    const bool holds = folder == root || (folder.size() > root.size() && folder.compare(0, root.size(), root) == 0 &&
                                          (root == "/" || folder[root.size()] == '/'));
    // The strict comparison leaves the earlier mapping in place when two DOS folders share one
    // Linux folder.
    if (holds && (best == nullptr || root.size() > best->linuxFolder.size())) best = &m;
  }
  if (best == nullptr) return std::nullopt;
  std::string dos = best->dosFolder;
  std::string_view rest = std::string_view(folder).substr(best->linuxFolder == "/" ? 1 : best->linuxFolder.size());
  if (!rest.empty() && rest[0] == '/') rest.remove_prefix(1);
  // Declaring parts in the loop header keeps the names alive while they are iterated. With C:\PCB
  // mapped to /srv/pcb, /srv/pcb/gen becomes C:\PCB\gen.
  for (const DosParts parts = partsOf(rest); const std::string& name : parts.names) dos += "\\" + name;
  // Two characters are a bare drive, "C:", which needs its backslash to name the root.
  return dos.size() == 2 ? dos + "\\" : dos;
}

std::optional<DosPathMap> guessDosPathMap(const std::string& pcboardFolder, std::string_view helpFolder) {
  const DosParts help = partsOf(helpFolder);
  if (help.drive == 0 || !help.absolute || help.names.empty()) return std::nullopt;
  for (const std::string& name : help.names)
    if (name == "." || name == "..") return std::nullopt;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(pcboardFolder, error);
  if (error) return std::nullopt;
  // Normalising is textual and can leave a slash at the end ("/srv/pcb/." gives "/srv/pcb/"),
  // which a mapping must not have.
  const std::string folder = withoutTrailingSlashes(absolute.lexically_normal().string());
  // The help folder's presence on disk is the evidence for the guess; two spellings of it leave no
  // guess.
  const CaseVariants helpOnDisk = findCaseVariants(joined(folder, help.names.back()));
  if (helpOnDisk.ambiguous() || !isFolder(helpOnDisk.path)) return std::nullopt;
  // All names but the last: C:\PCB\HELP gives C:\PCB, and C:\HELP gives "C:\", cut to "C:" below.
  std::string parent = dosText(help.drive, help.names, help.names.size() - 1);
  if (parent.back() == '\\') parent.pop_back();
  DosPathMap map;
  map.add(DosFolderMapping{parent, folder});
  return map;
}

}  // namespace talvor
