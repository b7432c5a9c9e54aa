/*
 * Makes the menus of a whole board, or in a dry run only tells what would become of each file. The
 * run finds the languages and CNAMES, loads the record of written files, and takes the join menu
 * first and then one conference at a time. For each menu the list is refreshed, its menus are made
 * in memory, and each planned file is checked against the record before it joins the conference's
 * output set. Only after that set is committed are its hashes noted in the record. Problems inside
 * a conference are counted and reported, and the run goes on with the next.
 */
#include "rip/board_job.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/fnv1a_hash.h"
#include "base/input_file.h"
#include "base/output_set.h"
#include "base/run_failures.h"
#include "base/run_inputs.h"
#include "base/written_record.h"
#include "lists/bbs_config.h"
#include "lists/convfile_format.h"
#include "lists/list_inputs.h"
#include "lists/list_refresh.h"
#include "lists/pcbml_dat.h"
#include "lists/refresh_join.h"
#include "rip/board_plan.h"
#include "rip/rip_menu.h"
#include "rip/text_menu.h"

namespace talvor {
namespace {

namespace fs = std::filesystem;

// The record of the files the board wrote, kept with the converted files.
constexpr const char* kRecordName = "written-files";

// Holds a menu whole in memory: its hash is needed before a file may be touched, and one menu can
// go to several files.
struct StringSink final : public RipSink {
  std::string bytes;
  void write(std::string_view more) override { bytes.append(more); }
};

// For writeConvertedEntry: lines into a string.
struct StringLines {
  std::string bytes;
  void writeLine(std::string_view line) {
    bytes.append(line);
    bytes.append("\r\n");
  }
};

// The menus of one list: made once, whichever files take them.
struct MadeMenus {
  // The ansi and plain members stay empty without textMenus; the planner gets the same setting and
  // then plans no file that would ask for them.
  std::string rip, ansi, plain;
};

// The reference is into made, which must outlive its use.
const std::string& bytesFor(const MadeMenus& made, MenuGraphics graphics) {
  switch (graphics) {
    case MenuGraphics::Ansi: return made.ansi;
    case MenuGraphics::Plain: return made.plain;
    case MenuGraphics::Rip: break;
  }
  return made.rip;
}

// What becomes of one file.
enum class FileFate { New, Changed, Unchanged, LeftAlone };

const char* fateText(FileFate fate) {
  switch (fate) {
    case FileFate::New: return "new";
    case FileFate::Changed: return "changed";
    case FileFate::Unchanged: return "unchanged";
    case FileFate::LeftAlone: return "left alone (hand-made)";
  }
  return "";
}

// The state of one run. It keeps references to the job and both streams, so they must outlive it.
class BoardRun {
 public:
  BoardRun(const BoardJob& job, std::ostream& out, std::ostream& err)
      : job_(job), out_(out), err_(err), bbsName_(menuBbsName(job.bbsName)) {}

  BoardOutcome run();

 private:
  // Files of one conference waiting for its commit.
  struct Pending {
    std::string path;
    // The hash of the bytes the file holds once the conference is committed.
    std::uint64_t hash;
  };
  struct Conference {
    OutputSet set;
    // Also lists files whose bytes do not change, which are not in set, so the record covers them
    // too.
    std::vector<Pending> written;
  };

  void doConference(const std::string& title, const std::vector<const PlannedMenu*>& menus,
                    const std::vector<BoardProblem>& errors);
  void doMenu(const PlannedMenu& menu, Conference& conference);
  std::optional<std::vector<std::string>> refreshed(const PlannedList& list, const KindInfo& kind,
                                                    Conference& conference);
  void placeFile(const PlannedFile& file, const std::string& bytes, Conference& conference);
  void report(const std::string& file, const std::string& where, const std::string& message) {
    err_ << "talvor: " << file << ": " << (where.empty() ? "" : where + ": ") << message << '\n';
  }

  const BoardJob& job_;
  std::ostream& out_;
  std::ostream& err_;
  std::string bbsName_;
  // A pointer, because its path depends on the state folder, which run prepares first.
  std::unique_ptr<WrittenRecord> record_;  // loaded when the run starts
  BoardOutcome outcome_;
};

// Gives the list's entries with the descriptions of its converted file carried over, or nothing
// when no menus can be made from them. The first menu to use a converted file also writes it;
// later ones do the same join and only take the entries. A dry run reads and joins just the same,
// so its plan rests on the real entries.
std::optional<std::vector<std::string>> BoardRun::refreshed(const PlannedList& list, const KindInfo& kind,
                                                            Conference& conference) {
  if (job_.dryRun) out_ << "  list " << list.path << " -> " << list.converted << '\n';
  const InputFile input = openInput(list.path);
  // On a first run neither the converted file nor its folder is there.
  std::error_code noFolder;
  // The error code keeps a missing folder from throwing: is_directory just gives false, and the
  // list is then joined with nothing, so its entries all count as new.
  const std::optional<InputFile> old = fs::is_directory(fs::path(list.converted).parent_path(), noFolder)
                                           ? openInputIfAny(list.converted)
                                           : std::nullopt;
  RefreshJoin join(kind);
  readPcbListInto(input, kind, 255, join.fresh());
  if (old) {
    // Kinds are compared by address, so both sides must hand out the same KindInfo object for a
    // kind. A mismatch throws, and nothing of the conference is replaced.
    const KindInfo& oldKind = readConvertedListInto(*old, join.loaded());
    if (&oldKind != &kind)
      throw InputError(list.converted, "line 1",
                       "a converted file of " + std::string(oldKind.cliName) + ", not of " + std::string(kind.cliName));
  }
  std::vector<std::string> entries;
  const RefreshResult result = join.finish([&](std::string_view entry) { entries.emplace_back(entry); });
  // Said once, by the first menu to use the converted file.
  if (list.firstUse && old && (result.added > 0 || result.dropped > 0))
    report(list.path, "", "refreshed, new items have no description: " + refreshSummary(result));
  // With firstUse the path enters an output set once, however many menus share the list.
  if (list.firstUse && !job_.dryRun) {
    StringLines lines;
    lines.writeLine(convertedKindLine(kind.kind));
    for (const std::string& entry : entries) writeConvertedEntry(lines, kind.kind, entry);
    // The folder must be there before the set opens a file in it.
    fs::create_directories(fs::path(list.converted).parent_path());
    AtomicFileWriter& file = conference.set.add(list.converted);
    file.write(lines.bytes);
  }
  // Tested after the converted file has joined the set: it is still written at the commit, so
  // there is a file to enter the descriptions in even though no menus are made.
  if (!hasDescriptions(kind, entries)) {
    report(list.path, "", "no descriptions entered in " + list.converted + ": its menus are not made");
    return std::nullopt;
  }
  return entries;
}

// Decides what becomes of one menu file and queues it; the file on disk is replaced only at the
// conference's commit. The verdict comes first, so a file that may not be replaced is never called
// new or changed.
void BoardRun::placeFile(const PlannedFile& file, const std::string& bytes, Conference& conference) {
  const std::uint64_t hash = fnv1a(bytes);
  const ReplaceVerdict verdict = record_->mayReplace(file.path, hash);
  FileFate fate = FileFate::Changed;
  if (!verdict.allowed())
    fate = FileFate::LeftAlone;
  else if (verdict.reason == ReplaceVerdict::Reason::Missing)
    fate = FileFate::New;
  else if (verdict.reason == ReplaceVerdict::Reason::SameBytes || record_->hashOf(file.path) == hash)
    fate = FileFate::Unchanged;
  if (job_.dryRun) out_ << "    " << file.path << ' ' << fateText(fate) << '\n';
  if (fate == FileFate::LeftAlone) {
    // Counted in a dry run too, so both kinds of run report the same files.
    ++outcome_.leftAlone;
    report(file.path, "", "left alone: made or edited by hand");
    return;
  }
  if (job_.dryRun) return;
  // The writer leaves a file whose bytes do not change as it is.
  if (fate != FileFate::Unchanged) conference.set.add(file.path).write(bytes);
  // Noted for unchanged files as well, but not for those left alone, which returned above.
  conference.written.push_back({file.path, hash});
}

void BoardRun::doMenu(const PlannedMenu& menu, Conference& conference) {
  // Files are missing when planning failed, when an earlier conference already makes the same
  // menu, or when the board names no join menu. The test must come before the kind is looked up.
  if (menu.files.empty() || menu.list.path.empty()) return;
  const KindInfo& kind = *kindInfo(menu.kind);
  // The menus of each list the files are made from: the list's own, and
  // each level copy's for the doors menus of its level.
  std::map<unsigned, std::optional<MadeMenus>> made;
  // Makes all the menus of one list in one go, so its files for several languages share the same
  // bytes.
  const auto makeFrom = [&](const PlannedList& list) -> std::optional<MadeMenus> {
    const std::optional<std::vector<std::string>> entries = refreshed(list, kind, conference);
    if (!entries) return std::nullopt;
    MadeMenus menus;
    StringSink rip;
    writeRipMenu(rip, kind, {}, bbsName_, *entries, {});
    menus.rip = std::move(rip.bytes);
    if (job_.textMenus) {
      StringSink ansi, plain;
      writeTextMenus({&ansi, &plain, ColourCodes::Ansi}, kind, {}, bbsName_, *entries, {});
      menus.ansi = std::move(ansi.bytes);
      menus.plain = std::move(plain.bytes);
    }
    return menus;
  };
  if (job_.dryRun) out_ << " menu " << menu.menu << '\n';
  // Level 0 stands for the menu's own list, and the level copies follow under their numbers.
  made[0] = makeFrom(menu.list);
  for (const LevelList& level : menu.levels)
    if (!level.list.path.empty()) made[level.level] = makeFrom(level.list);
  for (const PlannedFile& file : menu.files) {
    auto found = made.find(file.level);
    // A level not in the map falls back on the menu's own list. A level whose list has no
    // descriptions is in the map with no menus, so its files are skipped instead of getting the
    // menu of level 0.
    if (found == made.end()) found = made.find(0);
    const std::optional<MadeMenus>& menus = found->second;
    if (!menus) continue;
    placeFile(file, bytesFor(*menus, file.graphics), conference);
  }
}

// Makes one conference, or the join menu, as a unit. Planning errors are reported first and do not
// stop the menus that could be planned. An error while making or committing ends this unit alone:
// it is caught here, counted, and the caller goes on.
void BoardRun::doConference(const std::string& title, const std::vector<const PlannedMenu*>& menus,
                            const std::vector<BoardProblem>& errors) {
  if (job_.dryRun) out_ << title << '\n';
  for (const BoardProblem& problem : errors) {
    ++outcome_.errors;
    report(problem.file, problem.line > 0 ? "line " + std::to_string(problem.line) : "", problem.message);
  }
  Conference conference;
  try {
    for (const PlannedMenu* menu : menus) doMenu(*menu, conference);
    // Leaves before the commit and before the record is touched.
    if (job_.dryRun) return;
    try {
      conference.set.commit();
    } catch (const OutputSetError& e) {
      // Rethrown as an InputError so that the handler below counts and reports it with the path,
      // like a bad input.
      throw InputError(e.path(), "", e.description());
    }
  } catch (const InputError& e) {
    ++outcome_.errors;
    report(e.file(), e.where(), e.description() + " (" + title + ": nothing of it replaced)");
    return;
  } catch (const FileError& e) {
    ++outcome_.errors;
    report(title, "", e.description() + " (nothing of it replaced)");
    return;
  } catch (const fs::filesystem_error& e) {
    ++outcome_.errors;
    report(e.path1().string(), "", e.code().message() + " (" + title + ": nothing of it replaced)");
    return;
  }
  // Comes after the commit because a hash noted for a file that was not replaced would not match
  // what is on disk, and the next run judges files by these hashes.
  for (const Pending& file : conference.written) record_->noteWritten(file.path, file.hash);
  // Saves from time to time during a long run; the save at the end of run catches the rest.
  if (record_->saveDue()) record_->save();
}

BoardOutcome BoardRun::run() {
  // A bare name's parent_path() is empty: the folder is taken from the absolute path.
  const std::string folderOfDat = fs::weakly_canonical(fs::absolute(job_.pcboardDat).parent_path()).string();
  // The DOS folder that holds PCBOARD.DAT, against which DOS paths are resolved; the fixed one
  // serves when no mapping covers that folder.
  const std::string dosHome = job_.map.dosFolderOf(folderOfDat).value_or("C:\\PCB");
  // The board's languages; without PCBML.DAT the default language only.
  std::vector<BoardLanguage> languages;
  const DosPathResult languagesPath = job_.map.resolve(job_.dat.languagesPath, dosHome);
  if (!job_.dat.languagesPath.empty() && languagesPath.found()) {
    FileByteSource in(languagesPath.linuxPath);
    try {
      languages = readBoardLanguages(in);
    } catch (const FileError& e) {
      throw inputErrorOf(languagesPath.linuxPath, e);
    }
  } else {
    languages.push_back({"", "", 'Y', 'N'});
  }
  const DosPathResult cnames = job_.map.resolve(job_.dat.cnamesPath, dosHome);
  // Without CNAMES there are no conferences to plan, so this ends the whole run, unlike a missing
  // language file.
  if (!cnames.found()) throw InputError(job_.pcboardDat, "line 31", "CNAMES: " + cnames.message);

  if (!job_.dryRun) fs::create_directories(job_.stateFolder);
  const std::string recordPath = (fs::path(job_.stateFolder) / kRecordName).string();
  try {
    record_ = std::make_unique<WrittenRecord>(WrittenRecord::load(recordPath));
  } catch (const FileError& e) {
    // A record that cannot be read also ends the run: placeFile could not tell the board's own
    // files from hand-made ones.
    throw inputErrorOf(recordPath, e);
  }

  BoardPlanner planner(job_.map, std::move(languages),
                       {fs::weakly_canonical(job_.pcboardDat).string(), dosHome,
                        fs::weakly_canonical(job_.stateFolder).string(), job_.textMenus});
  // The join menu is planned before the conferences, so it claims its file names first; a
  // conference menu that names the same files then gets the error.
  const JoinMenuPlan join = planner.planJoinMenu(job_.dat);
  doConference("join menu", {&join.menu}, join.errors);
  FileByteSource cnamesIn(cnames.linuxPath);
  try {
    forEachConferencePlan(cnamesIn, job_.dat, planner, [&](const ConferencePlan& plan) {
      // The pointers are into plan and are used only within this call.
      std::vector<const PlannedMenu*> menus;
      menus.reserve(plan.menus.size());
      for (const PlannedMenu& menu : plan.menus) menus.push_back(&menu);
      doConference("conference " + std::to_string(plan.number) + " " + plan.name, menus, plan.errors);
    });
  } catch (const FileError& e) {
    throw inputErrorOf(cnames.linuxPath, e);
  }
  // Saved whether or not a save is due, so hashes noted since the last one are kept.
  if (!job_.dryRun) record_->save();
  return outcome_;
}

}  // namespace

// Made absolute first, so a bare name works: PCBOARD.DAT with /bbs as the current folder gives
// /bbs/talvor.
std::string defaultBoardStateFolder(const std::string& pcboardDat) {
  return (fs::absolute(pcboardDat).parent_path() / "talvor").lexically_normal().string();
}

BoardOutcome runBoardJob(const BoardJob& job, std::ostream& out, std::ostream& err) {
  return BoardRun(job, out, err).run();
}

}  // namespace talvor
