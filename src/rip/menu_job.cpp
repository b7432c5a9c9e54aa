#include "rip/menu_job.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>

#include "base/entry_list.h"
#include "base/file_errors.h"
#include "base/input_file.h"
#include "base/level_copies.h"
#include "base/output_set.h"
#include "base/path_parts.h"
#include "base/run_failures.h"
#include "base/run_inputs.h"
#include "base/run_outputs.h"
#include "base/standard_stream.h"
#include "lists/bbs_config.h"
#include "lists/menu_sources.h"
#include "rip/menu_file_names.h"

namespace talvor {
namespace {

// One output: a file of the run's set, or "-" for standard output, written
// as it goes. A failure names its file.
class Output final : public RipSink {
 public:
  Output(std::string name, std::ostream& standardOutput, OutputSet& set) : name_(std::move(name)) {
    if (isStandardStream(name_))
      stdout_ = &standardOutput;
    else
      guard([this, &set] { file_ = &set.add(name_); });
  }
  void write(std::string_view bytes) override {
    if (stdout_ != nullptr)
      *stdout_ << bytes;
    else
      guard([this, bytes] { file_->write(bytes); });
  }

 private:
  template <typename Work>
  void guard(Work&& work) {
    try {
      work();
    } catch (const FileError& e) {
      throw InputError(name_, "", e.description());
    }
  }
  std::string name_;
  AtomicFileWriter* file_ = nullptr;
  std::ostream* stdout_ = nullptr;
};

// A failure of the set, named by its file.
template <typename Work>
void guardSet(Work&& work) {
  try {
    work();
  } catch (const OutputSetError& e) {
    throw InputError(e.path(), "", e.description());
  }
}

// The BBS name of the page titles, cut as Make Rip cuts it.
std::string bbsNameOf(const MenuJob& job, const std::optional<InputFile>& config) {
  const std::string name = job.bbsText ? bbsNameOfText(*job.bbsText) : config ? storedBbsName(*config) : "";
  if (name.empty()) throw RunRefused("no BBS name: give --bbs NAME, or set it with Config (ripcfg.cfg)");
  return menuBbsName(name);
}

// The files of one menu set: the RIP menu, and the text menus when asked.
struct MenuSetNames {
  std::string rip;
  std::optional<TextMenuNames> text;
};

MenuSetNames setNames(const MenuJob& job, const KindInfo& kind, std::optional<int> level) {
  std::string rip = (job.out ? *job.out : std::string(kind.ripFileName)) + job.language;
  if (level) {
    // The command line checked a given OUT, and the kinds' own names end in R.
    std::optional<std::string> levelName = levelMenuName(rip, *level);
    if (!levelName) throw RunRefused("--levels puts each level before the final R of '" + rip + "'");
    rip = std::move(*levelName);
  }
  MenuSetNames names{rip, std::nullopt};
  if (job.textMenus) names.text = textMenuNamesFor(rip);
  return names;
}

// The outputs of one menu set (each a temporary file of the run's set).
struct MenuSetFiles {
  std::unique_ptr<Output> rip, ansi, plain;
  MenuSetFiles(const MenuSetNames& names, std::ostream& standardOutput, OutputSet& set)
      : rip(std::make_unique<Output>(names.rip, standardOutput, set)) {
    if (names.text) {
      ansi = std::make_unique<Output>(names.text->ansi, standardOutput, set);
      plain = std::make_unique<Output>(names.text->plain, standardOutput, set);
    }
  }
};

// The outputs of the run, with what each is for the messages (kept in roles).
std::vector<RunFile> outputsOf(const std::vector<MenuSource>& sets, const std::vector<MenuSetNames>& names,
                               std::deque<std::string>& roles) {
  std::vector<RunFile> outputs;
  const auto output = [&](const std::string& name, const std::string& role) {
    outputs.push_back({name, roles.emplace_back(role)});
  };
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const std::optional<int>& level = sets[i].level;
    const std::string of = level ? " of level " + std::to_string(*level) : "";
    output(names[i].rip, "the RIP menu" + of);
    if (const std::optional<TextMenuNames>& text = names[i].text) {
      output(text->ansi, "the ANSI menu" + of);
      output(text->plain, "the plain text menu" + of);
    }
  }
  return outputs;
}

// Writes one menu set into temporary files of the run's set, then closes
// them: no descriptor is held to the end.
void writeMenuSet(const MenuSource& set, const MenuSetNames& names, const KindInfo& kind, const MenuJob& job,
                  std::string_view bbsName, std::ostream& standardOutput, OutputSet& run) {
  const SetEntries held = set.entries();
  const EntryList& entries = held.entries();
  if (!hasDescriptions(kind, entries))
    throw InputError(shownInputName(job.input), set.level ? "level " + std::to_string(*set.level) : "",
                     "no descriptions entered: the menu would have no items");
  MenuSetFiles files(names, standardOutput, run);
  writeRipMenu(*files.rip, kind, job.colours, bbsName, entries, {});
  if (files.ansi)
    writeTextMenus({files.ansi.get(), files.plain.get(), job.colourCodes}, kind, job.colours, bbsName,
                   entries.strings(), {});
  guardSet([&run] { run.finishAll(); });
}

// A level's own list beside a PCBoard list of doors, opened now with the
// other inputs (CNAMES has no copies PCBoard reads).
struct LevelCopyFile {
  int level;
  InputFile file;
  std::string role;  // "the list of level 20"
};

std::vector<LevelCopyFile> openLevelCopies(const MenuJob& job, const InputFile& input) {
  std::vector<LevelCopyFile> files;
  if (job.kind == nullptr || !job.perLevel || job.kind->kind == kConferences || input.isStandardInput()) return files;
  std::vector<LevelCopy> copies;
  try {
    copies = findLevelCopies(input.path());
  } catch (const FileError& e) {
    throw InputError(shownInput(input), "", "its level copies cannot be looked for: " + e.description());
  }
  files.reserve(copies.size());
  for (const LevelCopy& copy : copies) {
    const int level = static_cast<int>(copy.level);
    // Only the levels this run makes need their copies.
    if (!job.allLevels && std::find(job.levels.begin(), job.levels.end(), level) == job.levels.end()) continue;
    files.push_back({level, openInput(copy.path), "the list of level " + std::to_string(level)});
  }
  return files;
}

}  // namespace

TextMenuNames textMenuNamesFor(const std::string& ripName) {
  std::optional<TextMenuNames> names = textMenuNames(ripName);
  if (!names)
    throw RunRefused(
        "--text-menus names the text menus after OUT, its final R replaced by G (ANSI) and "
        "dropped (plain): '" +
        ripName + "' does not end in R");
  return *names;
}

void makeMenus(const MenuJob& job, std::ostream& standardOutput, std::ostream& standardError) {
  const std::optional<InputFile> config = job.bbsText ? std::nullopt : openInputIfAny(kConfigFileName);
  const std::string bbsName = bbsNameOf(job, config);
  readStandardInputOnce({job.input, job.keepDescriptions.value_or("")});
  // Every input is opened now; everything later asks the open files.
  const InputFile inputFile = openInput(job.input);
  const std::optional<InputFile> oldFile = job.keepDescriptions ? openInputIfAny(*job.keepDescriptions) : std::nullopt;

  const std::vector<LevelCopyFile> copyFiles = openLevelCopies(job, inputFile);
  std::vector<LevelListInput> levelCopies;
  levelCopies.reserve(copyFiles.size());
  for (const LevelCopyFile& copy : copyFiles) levelCopies.push_back({copy.level, &copy.file});

  MenuSources sources;
  readMenuSources({job.kind, job.maxLevel, job.perLevel, job.allLevels, job.levels}, inputFile, levelCopies,
                  oldFile ? &*oldFile : nullptr, sources);
  std::vector<RunInput> inputs = {{&inputFile, "the input"}};
  if (config) inputs.push_back({&*config, "the BBS name's file"});
  if (job.kind != nullptr && oldFile) inputs.push_back({&*oldFile, "the converted file of the descriptions"});
  for (const LevelCopyFile& copy : copyFiles) inputs.push_back({&copy.file, copy.role});
  // Every name is known and checked before the first file is made.
  std::vector<MenuSetNames> names;
  names.reserve(sources.sets.size());
  for (const MenuSource& set : sources.sets) names.push_back(setNames(job, *sources.kind, set.level));
  std::deque<std::string> roles;
  refuseOutputsOverInputs(inputs, outputsOf(sources.sets, names, roles));
  for (const MenuSource& set : sources.sets)
    if (set.levelCopy != nullptr && set.level)
      standardError << "talvor: " << shownInput(inputFile) << ": level " << *set.level << ": the menu is made from "
                    << nameOf(set.levelCopy->path()) << '\n';

  // Every file of the run is written, synced and closed before the first
  // replaces its old version (OutputSet).
  OutputSet run;
  for (std::size_t i = 0; i < sources.sets.size(); ++i)
    writeMenuSet(sources.sets[i], names[i], *sources.kind, job, bbsName, standardOutput, run);
  guardSet([&run] { run.commit(); });
}

}  // namespace talvor
