/*
 * Works out, without writing anything, which files each menu of a board goes to and which list it
 * is made from. The join menu and each conference's menus are turned into the same kind of
 * request, whose list is resolved first, then its level copies, then the file names for each
 * level, language and graphics mode. What stops a menu goes to the plan's errors with the file and
 * line that named it; what does not stop it becomes a warning. The planner remembers the converted
 * files and menu names it has met, so one planner must serve the whole run and the order of the
 * calls decides who owns a shared file.
 */
#include "rip/board_plan.h"

#include <sys/stat.h>
#include <algorithm>
#include <filesystem>

#include "base/case_pattern.h"
#include "base/file_errors.h"
#include "base/file_identity.h"
#include "base/fnv1a_hash.h"
#include "base/folder_names.h"
#include "base/level_copies.h"
#include "base/path_parts.h"
#include "base/text_helpers.h"
#include "rip/menu_file_names.h"

namespace talvor {
namespace {

// The largest unsigned value stands where menus_ keeps a conference number, so no conference may
// have it.
constexpr unsigned kJoinMenuOwner = ~0U;

// The menu as a sentence names it: "the bulletin menu".
std::string menuNoun(ListKind kind) {
  switch (kind) {
    case kDoors: return "doors menu";
    case kBulletins: return "bulletin menu";
    case kScripts: return "script menu";
    case kDirectories: return "directory menu";
    case kConferences: return "join menu";
    case kNone: break;
  }
  return "menu";
}

// Plain ASCII tests, which do not depend on the locale and take bytes above 127 without trouble.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlnum(char c) { return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A version of the display file base (name begins with base, any case):
// base, a level, G or R, a language extension, each but base optional. A
// PPE of the name is a program, not a version.
bool isVersionOf(std::string_view base, std::string_view name) {
  // The name must be at least as long as base, or substr throws.
  std::string_view rest = name.substr(base.size());
  std::size_t digits = 0;
  while (digits < rest.size() && isDigit(rest[digits])) ++digits;
  // For base BLT, "BLT30G.FRE" leaves "30G.FRE", then "G.FRE", then ".FRE", and is a version.
  // "BLTX" leaves "X", which is neither a letter taken off here nor an extension, so it is not.
  rest.remove_prefix(digits);
  if (!rest.empty() && (rest[0] == 'G' || rest[0] == 'g' || rest[0] == 'R' || rest[0] == 'r')) rest.remove_prefix(1);
  if (rest.empty()) return true;
  // The extension has one to three characters after its dot, so a bare dot fails too.
  if (rest[0] != '.' || rest.size() < 2 || rest.size() > 4 || equalIgnoringCase(rest, ".PPE")) return false;
  return std::all_of(rest.begin() + 1, rest.end(), isAlnum);
}

// The NUL for plain menus reads as false in versionName, which then adds no letter.
char graphicsLetter(MenuGraphics graphics) {
  switch (graphics) {
    case MenuGraphics::Rip: return 'R';
    case MenuGraphics::Ansi: return 'G';
    case MenuGraphics::Plain: break;
  }
  return '\0';
}

// The file name of one version, in the spelling its menu name has: the
// level before the final letter (as levelMenuName puts it), then the
// language.
std::string versionName(const std::string& base, unsigned level, MenuGraphics graphics, const std::string& language) {
  // Base MENU, level 30, Ansi and language FRE give "MENU30G.FRE"; level 0, plain and the default
  // language give "MENU".
  std::string name = base;
  if (level > 0) name += std::to_string(level);
  if (const char letter = graphicsLetter(graphics)) name += letter;
  if (!language.empty()) name += "." + language;
  return name;
}

struct FileKind {
  bool exists = false;
  bool folder = false;
  bool regular = false;
};

// Follows links, so a link to a folder counts as a folder. When stat fails all three flags are
// false.
FileKind kindOfFile(const std::string& path) {
  struct stat st = {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true, S_ISDIR(st.st_mode), S_ISREG(st.st_mode)};
}

// A path that cannot be resolved comes back as it was, so it can still serve as a key or in a file
// name.
std::string realPathOf(const std::string& path) {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(path, error);
  return error ? path : real.string();
}

}  // namespace

std::string boardProblemText(const BoardProblem& problem) {
  std::string text = problem.file + " line " + std::to_string(problem.line);
  // Tests whether a number is there, not its value, so conference 0 is named too.
  if (problem.conference) text += " (conference " + std::to_string(*problem.conference) + ")";
  return text + ": " + problem.message;
}

// The list's path becomes a folder of its own below "lists": state folder /bbs/talvor and list
// /bbs/gen/BLT.LST give /bbs/talvor/lists/bbs/gen/BLT.LST/ and then the kind's file name. No slash
// is put before the list's path, so it must be absolute.
std::string convertedFileFor(const std::string& stateFolder, const std::string& listRealPath, ListKind kind) {
  const KindInfo* info = kindInfo(kind);
  return stateFolder + "/lists" + listRealPath + "/" + std::string(info ? info->convertedFileName : "Converted");
}

// One menu of a conference as its file names it.
struct BoardPlanner::MenuAsked {
  ListKind kind;
  std::string menu;
  std::string list;
  std::size_t menuLine;
  std::size_t listLine;
  // A plain pointer: the planner sets it to string literals, which outlive every request.
  const char* file;
  // Empty for the join menu, which belongs to no conference.
  std::optional<unsigned> conference;
};

BoardPlanner::BoardPlanner(const DosPathMap& map, std::vector<BoardLanguage> languages, BoardPlanSettings settings)
    : map_(map), languages_(std::move(languages)), settings_(std::move(settings)) {
  // The default language first: its files have no extension.
  std::stable_sort(languages_.begin(), languages_.end(),
                   [](const BoardLanguage& a, const BoardLanguage& b) { return a.isDefault() && !b.isDefault(); });
  // Without a language the loop in planFiles would plan no file at all.
  if (languages_.empty()) languages_.push_back({});
}

PlannedList BoardPlanner::planList(const std::string& path, ListKind kind) {
  PlannedList list;
  list.path = path;
  // Built from the real path, so two links to one list share one converted file.
  list.converted = convertedFileFor(settings_.stateFolder, realPathOf(path), kind);
  // The insert succeeds once per converted path: when conferences 1 and 5 share a list, conference
  // 1 gets firstUse and conference 5 does not. The plans must therefore be carried out in the
  // order they are made.
  list.firstUse = converted_.insert(fnv1a(list.converted)).second;
  return list;
}

// Gives the Linux path of the menu's list, or nothing after putting the problem both in the menu
// and in errors.
std::optional<std::string> BoardPlanner::resolveList(const MenuAsked& asked, PlannedMenu& menu,
                                                     std::vector<BoardProblem>& errors) {
  const DosPathResult found = map_.resolve(asked.list, settings_.dosHome);
  std::string problem;
  if (!found.found()) {
    problem = found.message;
  } else {
    const FileKind kind = kindOfFile(found.linuxPath);
    const std::string named = asked.list + " (" + found.linuxPath + ")";
    // Tested before the regular file test, which a folder would also fail, so that the message
    // says what is wrong.
    if (kind.folder)
      problem = named + " is a folder, not a list";
    else if (!kind.regular)
      problem = named + " is not a regular file";
    else if (isSameFile(found.linuxPath, settings_.pcboardDat))
      problem = named + " is the board's PCBOARD.DAT, not a list";
  }
  if (problem.empty()) return found.linuxPath;
  menu.list.problem = problem;
  errors.push_back({asked.file, asked.listLine, asked.conference,
                    "the " + menuNoun(asked.kind) + " " + asked.menu + ": its list " + problem});
  return std::nullopt;
}

// Plans one menu from its list to its files. On a problem the menu is still returned, with what is
// known so far and no files, so the plan can show it.
PlannedMenu BoardPlanner::planMenu(const MenuAsked& asked, std::vector<BoardProblem>& errors) {
  PlannedMenu menu;
  menu.kind = asked.kind;
  menu.menu = asked.menu;
  menu.listDosPath = asked.list;
  menu.menuLine = asked.menuLine;
  menu.listLine = asked.listLine;
  if (asked.list.empty()) {
    menu.list.problem = "no list is named";
    errors.push_back({asked.file, asked.listLine, asked.conference,
                      "the " + menuNoun(asked.kind) + " " + asked.menu + " names no list"});
    return menu;
  }
  const std::optional<std::string> listPath = resolveList(asked, menu, errors);
  if (!listPath) return menu;
  // Must come before planFiles, which tells lists apart by this converted path.
  menu.list = planList(*listPath, asked.kind);
  // CNAMES itself has no level copies that PCBoard reads.
  if (asked.kind != kConferences) {
    std::vector<LevelCopy> copies;
    try {
      copies = findLevelCopies(*listPath);
    } catch (const FileError& e) {
      // Only a warning: the menu of the list itself can still be made.
      menu.warnings.push_back("the level copies of " + *listPath + " cannot be looked for: " + e.description());
    }
    for (const LevelCopy& copy : copies) {
      // For doors each copy is a list of its own, with its own converted file; for the other kinds
      // it is only mentioned and not used.
      if (asked.kind == kDoors)
        menu.levels.push_back({copy.level, planList(copy.path, asked.kind)});
      else
        menu.warnings.push_back(nameOf(copy.path) + " exists, but the " + menuNoun(asked.kind) +
                                " cannot be level-specific: level " + std::to_string(copy.level) +
                                " callers see the menu of " + nameOf(*listPath));
    }
  }
  // Needs menu.levels filled, since each level adds files. What goes wrong is already in errors,
  // so the result is not needed.
  planFiles(asked, menu, errors);
  return menu;
}

// Fills menu.files with a file for each level, language and graphics mode. Returns false when
// something could not be planned; after a clash of names differing only in case the other files
// are still there.
bool BoardPlanner::planFiles(const MenuAsked& asked, PlannedMenu& menu, std::vector<BoardProblem>& errors) {
  // Reports at the line that names the menu and gives false, so a caller can return it directly.
  const auto fail = [&](const std::string& why) {
    errors.push_back(
        {asked.file, asked.menuLine, asked.conference, "the " + menuNoun(asked.kind) + " " + asked.menu + ": " + why});
    return false;
  };
  const DosPathResult found = map_.resolve(asked.menu, settings_.dosHome);
  std::string folder;
  std::string base;
  if (found.found()) {
    if (kindOfFile(found.linuxPath).folder) return fail(found.linuxPath + " is a folder");
    folder = folderOf(found.linuxPath);
    base = nameOf(found.linuxPath);
  } else if (found.outcome == DosPathResult::Outcome::Missing && found.lastNameMissing) {
    // Only the last name is missing, as before the first run: the folder is there and the file can
    // be made in it.
    folder = found.reached;
    base = found.missing;
  } else {
    return fail(found.message);
  }
  if (base.find('.') != std::string::npos)
    return fail("a menu name has no extension: PCBoard adds the language's to it");

  // One menu file, one list: a menu named twice must be made from the same list.
  // The folder's real path: two drives or links to one folder are one folder.
  const std::uint64_t menuKey = fnv1a(lowerAscii(realPathOf(folder) + "/" + base));
  // The converted path holds both the list's real path and its kind, so equal keys mean the same
  // list used the same way.
  const std::uint64_t listKey = fnv1a(menu.list.converted);
  const unsigned owner = asked.conference.value_or(kJoinMenuOwner);
  // An existing owner is left in place and returned, so the first menu to claim a name keeps it.
  const auto [earlier, first] =
      menus_.try_emplace(menuKey, MenuOwner{listKey, owner, static_cast<std::uint32_t>(asked.menuLine)});
  if (!first) {
    // If conferences 1 and 5 name one menu and one list, conference 5 gets sameAs 1 and no files,
    // and the menu is written once. Sharing with the join menu is an error whatever the list.
    if (earlier->second.listKey == listKey && earlier->second.conference != kJoinMenuOwner) {
      menu.sameAs = earlier->second.conference;
      return true;
    }
    const std::string where = earlier->second.conference == kJoinMenuOwner
                                  ? "the join menu (PCBOARD.DAT line " + std::to_string(earlier->second.line) + ")"
                                  : "a menu of conference " + std::to_string(earlier->second.conference) +
                                        " (CNAMES line " + std::to_string(earlier->second.line) + ")";
    return fail("its files are those of " + where + ", made from another list");
  }

  std::vector<std::string> names;
  try {
    // The folder is read once here; the checks below all work on these names.
    names = namesStartingWith(folder, base);
  } catch (const FileError& e) {
    return fail(folder + ": " + e.description());
  }
  // A written name takes the case of the base file, else of an existing version.
  std::string pattern = base;
  // If CNAMES names BLT1 and the folder holds only blt1g, that name becomes the pattern for the
  // case of new files.
  const auto baseFile =
      std::find_if(names.begin(), names.end(), [&](const std::string& n) { return equalIgnoringCase(n, base); });
  if (baseFile != names.end()) {
    pattern = *baseFile;
  } else if (const auto version =
                 std::find_if(names.begin(), names.end(), [&](const std::string& n) { return isVersionOf(base, n); });
             version != names.end()) {
    pattern = *version;
  }
  // A warning only: the menu's files are planned all the same.
  for (const std::string& name : names)
    if (equalIgnoringCase(name, base + ".PPE")) {
      std::string warning = name;
      warning += " exists beside the " + menuNoun(asked.kind) + " " + base;
      warning += ": Icy Board runs it instead of the menu";
      menu.warnings.push_back(std::move(warning));
    }

  // Level 0 is the menu without a level. One level copy, two languages and text menus give 2 x 2 x
  // 3 = 12 files.
  std::vector<unsigned> levels = {0};
  for (const LevelList& level : menu.levels) levels.push_back(level.level);
  std::vector<MenuGraphics> graphics = {MenuGraphics::Rip};
  if (settings_.textMenus) graphics.insert(graphics.end(), {MenuGraphics::Ansi, MenuGraphics::Plain});
  bool allPlanned = true;
  for (const unsigned level : levels)
    for (const BoardLanguage& language : languages_)
      for (const MenuGraphics kind : graphics) {
        const std::string name = versionName(base, level, kind, language.extension);
        std::vector<std::string> existing;
        // DOS names ignore case but Linux names do not, so one version can be there in several
        // spellings.
        for (const std::string& n : names)
          if (equalIgnoringCase(n, name)) existing.push_back(n);
        if (existing.size() > 1) {
          // Skips this version alone and goes on, so each such clash is reported in one run.
          allPlanned = fail(folder + " holds " + existing[0] + " and " + existing[1] +
                            ", which differ only in case: neither is written");
          continue;
        }
        // A file already there keeps its own spelling, so it is replaced instead of getting a
        // second one beside it in another case.
        const std::string written = existing.empty() ? inCasePatternOf(pattern, name) : existing.front();
        std::string path = folder;
        path += '/';
        path += written;
        menu.files.push_back({std::move(path), level, language.extension, kind});
      }
  return allPlanned;
}

JoinMenuPlan BoardPlanner::planJoinMenu(const PcboardDat& dat) {
  JoinMenuPlan plan;
  if (dat.joinMenu.empty()) return plan;
  // 42 and 31 are the lines of PCBOARD.DAT that name the menu and its list, used in messages.
  const MenuAsked asked{kConferences, dat.joinMenu, dat.cnamesPath, 42, 31, "PCBOARD.DAT", std::nullopt};
  plan.menu = planMenu(asked, plan.errors);
  return plan;
}

// Plans the menus a conference names, in the fixed order below. A conference without a name gets a
// plan with its number and first line but no menus.
ConferencePlan BoardPlanner::plan(const BoardConference& conference) {
  ConferencePlan plan;
  plan.number = conference.number;
  plan.name = conference.name;
  plan.firstLine = cnamesRecordLine(conference.number);
  if (conference.name.empty()) return plan;
  const std::size_t at = plan.firstLine - 1;
  const struct {
    ListKind kind;
    // A reference into conference, which outlives this table.
    const ConferenceMenu& menu;
    std::size_t menuLine;
  } menus[] = {{kDoors, conference.doors, 21},
               {kBulletins, conference.bulletins, 24},
               {kScripts, conference.scripts, 27},
               {kDirectories, conference.directories, 30}};
  for (const auto& m : menus) {
    // A list without a menu is shown by no menu: nothing to write.
    if (m.menu.menu.empty()) continue;
    const MenuAsked asked{m.kind,   m.menu.menu,      m.menu.list, at + m.menuLine, at + m.menuLine + 1,
                          "CNAMES", conference.number};
    plan.menus.push_back(planMenu(asked, plan.errors));
  }
  return plan;
}

// Plans each conference as it is read and hands it on before the next. The plan is a temporary, so
// visit must not keep pointers into it after it returns.
void forEachConferencePlan(ByteSource& cnames, const PcboardDat& dat, BoardPlanner& planner,
                           const ConferencePlanVisit& visit) {
  forEachBoardConference(cnames, dat.highestConference,
                         [&](const BoardConference& conference) { visit(planner.plan(conference)); });
}

}  // namespace talvor
